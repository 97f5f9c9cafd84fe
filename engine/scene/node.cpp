/*
 * Keeps the tree of nodes, passes switching and messages to their components, and works out where
 * each node lies. A node owns its children and components, while its place is computed through the
 * parents on each request, so nothing needs updating when one moves. Switching runs down
 * refreshBranch into Component::refresh. Removal and the creation of components are only queued on
 * the stage. Anchors, sibling order and world positioning read the parent, so they need a node
 * that has one.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"

namespace kitchen {
namespace {

/// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == path.npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// A parent scale of 0 has no ratio, so the old scale is kept.
float ratio(float wanted, float parent, float otherwise) { return parent == 0 ? otherwise : wanted / parent; }

} // namespace

void Node::setActive(bool active) {
    const bool wasActive = activeInScene();
    active_ = active;
    // Below a parent that is off, the switch is stored but changes nothing in the scene, so no
    // callbacks run.
    if (wasActive != activeInScene()) refreshBranch(wasActive);
}

void Node::refreshBranch(bool wasActive) {
    // By index and from a snapshot, since the callbacks may add components and move children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Sequences are stopped before onDisable runs, and onSwitchedOff comes last, also for a
        // created component that was disabled.
        if (wasActive) component.stopAllSequences();
        component.refresh();
        if (wasActive && component.created_) stage_.guarded(component, [&] { component.onSwitchedOff(); });
    }
    for (Ref<Node> below : children())
        if (below->active_) below->refreshBranch(wasActive);
}

void Node::destroy() { stage_.doomedNodes_.push_back(this); }
void Node::keepAcrossScenes() { setParent(stage_.survivors()); }

Node& Node::addChild(NodeDef def) {
    Node& made = *children_.emplace_back(std::make_unique<Node>(stage_));
    made.parent_ = this;
    made.name = std::move(def.name);
    made.position = def.at;
    made.anchor = def.anchor;
    made.size = def.size.value_or(Vec2{});
    made.setScale(def.scale);
    made.rotation = def.rotation;
    made.alpha = def.alpha;
    made.clip = def.clip;
    made.active_ = def.active;
    if (def.art || def.touchable) {
        Image& image = made.add<Image>();
        image.color = def.tint;
        image.keepAspect = def.keepAspect;
        image.touchable = def.touchable;
        // The picture sets the size only if nothing else does: true for topLeft without a size,
        // false for fill, which stretches.
        image.sizesNode = !def.size && !(def.anchor && def.anchor->low != def.anchor->high);
        image.setSprite(std::move(def.art));
    }
    // Comes after setSprite, so a pivot given in the layout has the last word.
    if (def.pivot) made.pivot = *def.pivot;
    return made;
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children_.size());
    for (auto& below : children_) snapshot.emplace_back(*below);
    return snapshot;
}

Node* Node::findChild(std::string_view path) const {
    const auto [first, rest] = splitPath(path);
    for (auto& below : children_) {
        if (below->name != first) continue;
        // Names may repeat: if the first A has no B below it, the next A is tried.
        if (Node* found = rest.empty() ? below.get() : below->findChild(rest)) return found;
    }
    return nullptr;
}

Node& Node::child(std::string_view path) const {
    Node* found = findChild(path);
    if (!found) throwMissing(path);
    return *found;
}

Node* Node::findActive(std::string_view path) const {
    if (Node* found = findChild(path); found && found->activeInScene()) return found;
    for (auto& below : children_)
        if (Node* found = below->active_ ? below->findActive(path) : nullptr) return found;
    return nullptr;
}

// Hands over ownership but leaves parent_ as it was. The caller must put the node into a list
// again, or it dies with the pointer.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::setParent(Node& parent) {
    if (&parent == parent_) return moveToFront();
    if (parent.isWithin(*this)) throw std::logic_error(path() + " cannot go below itself");
    const bool wasActive = activeInScene();
    // The old place is read through parent_, so it must be taken before the move.
    const Vec2 oldPosition = worldPosition(), oldScale = worldScale(), parentScale = parent.worldScale();
    const float oldRotation = worldRotation();

    parent.children_.push_back(detach());
    parent_ = &parent;
    setWorldPosition(oldPosition);
    setWorldRotation(oldRotation);
    // A world scale of 2 below a parent of 4 becomes 0.5.
    scale = {ratio(oldScale.x, parentScale.x, scale.x), ratio(oldScale.y, parentScale.y, scale.y)};
    if (wasActive != activeInScene()) refreshBranch(wasActive);
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    std::unique_ptr<Node> self = detach();
    auto& siblings = parent_->children_;
    // The node is already out of the list, so moveToFront among four passes 4 and is clamped to 3,
    // the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

std::string Node::path() const { return parent_ && !parent_->name.empty() ? parent_->path() + "/" + name : name; }

Rect Node::rect() const {
    Vec2 extent = size;
    // With fill, a size of -20 in a parent 200 wide gives 180, from -90 to 90 around a centred
    // pivot.
    if (anchor && anchor->low != anchor->high) extent += parent_->rect().size() * (anchor->high - anchor->low);
    return Rect::between(-extent * pivot, extent * (1.0f - pivot));
}

Vec2 Node::anchorPoint() const {
    return anchor ? parent_->rect().at(anchor->low + (anchor->high - anchor->low) * pivot) : Vec2{};
}

Affine Node::toParent() const { return Affine::of(anchorPoint() + position, rotation, scale); }
Affine Node::toCanvas() const { return parent_ ? parent_->toCanvas() * toParent() : toParent(); }

void Node::setWorldPosition(Vec2 world) {
    // Goes from world to canvas units, then into the parent's space, and takes off the anchor
    // point that position is counted from.
    position = parent_->toCanvas().inverse()(world * canvasPerWorld) - anchorPoint();
}

Component& Node::attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    component->stage_ = &stage_;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics_.push_back(graphic);
    // Must come before the move below, which empties the pointer.
    stage_.uncreated_.push_back(*component);
    return *components_.emplace_back(std::move(component));
}

Image& Node::image() const { return get<Image>(); }

void Node::visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (auto& below : children_) below->visit(visitor);
}

void Node::send(std::string_view message, const Argument& argument) {
    if (!offer(message, argument)) log::error("{} has no receiver for the message {}", path(), message);
}

bool Node::offer(std::string_view message, const Argument& argument) {
    bool received = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        for (const auto& receiver : component.receivers_) {
            if (receiver.message != message) continue;
            bool fits = true;
            // A receiver returns false when the argument has another type, and then does not count
            // as having received the message.
            stage_.guarded(component, [&] { fits = receiver.deliver(argument); });
            received |= fits;
        }
    }
    return received;
}

void Node::throwMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), what));
}

} // namespace kitchen
