#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kitchen {

class Graphic;
class Image;

/// Ties a node to its parent's rectangle, in shares of it. Where the two differ the node stretches with the parent.
struct Anchor {
    Vec2 low, high = low;
};

namespace anchor {
inline constexpr Anchor topLeft{{0, 1}}, top{{0.5f, 1}}, topRight{{1, 1}};
inline constexpr Anchor left{{0, 0.5f}}, centre{{0.5f, 0.5f}}, right{{1, 0.5f}};
inline constexpr Anchor bottomLeft{{0, 0}}, bottom{{0.5f, 0}}, bottomRight{{1, 0}};
inline constexpr Anchor fill{{0, 0}, {1, 1}};
} // namespace anchor

/// What limits a node's children on the screen. Touches reach them only within the node's rectangle.
enum class Clipping {
    None,
    Rectangle,  ///< the node's rectangle, taken upright
    Mask,       ///< the alpha of the node's picture, which is drawn too; masks nest two deep
    HiddenMask, ///< the same, without drawing the picture
};

/// A node as a layout writes it, in canvas units. With `art` or `touchable` the node gets an `Image`.
struct NodeDef {
    std::string name;
    /// Without a `size` the picture keeps its own, and the origin of its drawing is the node's pivot.
    Sprite art;
    Vec2 at{};
    std::optional<Anchor> anchor;
    std::optional<Vec2> size;
    std::optional<Vec2> pivot;
    float scale = 1;
    float rotation = 0;
    Color tint;
    float alpha = 1;
    bool keepAspect = false;
    bool touchable = false;
    Clipping clip = Clipping::None;
    bool active = true;
};

/// An object of the scene: a rectangle in its parent's space, with components and children.
class Node final : public Referable {
public:
    explicit Node(Stage& stage) : stage_(stage) {}

    std::string name;
    std::string_view tag;

    /// From the anchor, or with none from the parent's pivot, to this node's pivot; canvas units.
    Vec2 position{};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Added to the size that a stretching anchor gives.
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    std::optional<Anchor> anchor;
    /// Orders the hits of physics queries, lowest first. Drawing goes by sibling order alone.
    float depth = 0;
    Clipping clip = Clipping::None;

    // Every node is a group: these three hold for it and for everything below it.
    float alpha = 1;
    /// Off, touches pass through.
    bool catchesTouches = true;
    /// Off, buttons ignore the touches that they catch.
    bool interactable = true;

    Stage& stage() const { return stage_; }

    bool active() const { return active_; }
    /// Switched on, and so is every node above.
    bool activeInScene() const { return active_ && (!parent_ || parent_->activeInScene()); }
    void setActive(bool active);
    /// Removes the node and everything below it at the end of the frame.
    void destroy();
    /// Moves the node to where scene loads leave it alone. Such nodes are drawn over the scene.
    void keepAcrossScenes();

    // The tree.
    Node& addChild(NodeDef def = {});
    Node* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    Node& child(int index) const { return *children_.at(size_t(index)); }
    /// A snapshot, so the loop over it may re-parent them.
    std::vector<Ref<Node>> children() const;
    /// The descendant at "A/B/C", switched on or not. `child` throws where `findChild` gives null.
    Node* findChild(std::string_view path) const;
    Node& child(std::string_view path) const;
    /// The first node below this one that is switched on and at which `path` starts.
    Node* findActive(std::string_view path) const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->isWithin(ancestor)); }
    /// Becomes the last child of `parent`, keeping its world position, rotation and scale.
    void setParent(Node& parent);
    int siblingIndex() const;
    /// `index` is clamped to the places there are.
    void setSiblingIndex(int index);
    void moveToFront() { setSiblingIndex(parent_->childCount()); }
    std::string path() const;

    // Geometry.
    /// The node's rectangle in its own space.
    Rect rect() const;
    Affine toParent() const;
    Affine toCanvas() const;
    Vec2 canvasPosition() const { return toCanvas().origin; }
    Vec2 worldPosition() const { return canvasPosition() / canvasPerWorld; }
    void setWorldPosition(Vec2 world);
    float worldRotation() const { return rotation + (parent_ ? parent_->worldRotation() : 0); }
    void setWorldRotation(float degrees) { rotation += degrees - worldRotation(); }
    Vec2 worldScale() const { return parent_ ? scale * parent_->worldScale() : scale; }
    void setScale(float uniform) { scale = {uniform, uniform}; }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// `get` throws where `find` gives null.
    template <class T>
    T* find() const {
        for (auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& get() const {
        T* found = find<T>();
        if (!found) throwMissing(typeid(T).name());
        return *found;
    }
    /// On this node or below it, depth first, switched on or not.
    template <class T>
    std::vector<Ref<T>> findAllBelow() const {
        std::vector<Ref<T>> found;
        visit([&](const Node& node) {
            if (T* component = node.find<T>()) found.push_back(component);
        });
        return found;
    }
    /// The node's picture; throws if it has none.
    Image& image() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    /// Calls `visitor` for this node and everything below it, parents first.
    void visit(const std::function<void(const Node&)>& visitor) const;

    /// Delivers a named message to every component at once. Logs an error if none receives it.
    void send(std::string_view message, const Argument& argument = {});
    /// The same without the error; tells whether anyone received it.
    bool offer(std::string_view message, const Argument& argument = {});

private:
    friend class Stage;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    Vec2 anchorPoint() const;
    void refreshBranch(bool wasActive);
    [[noreturn]] void throwMissing(std::string_view what) const;

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    bool active_ = true;
};

} // namespace kitchen
