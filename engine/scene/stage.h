#pragma once

#include <array>
#include <map>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace kitchen {

class Display;
class Host;
class Mixdown;
class Physics;
class PointerRouter;
class Renderer;
class Scheduler;
class Store;

/// Builds a scene's nodes below `root`. The main camera's node is there already.
using Layout = std::function<void(Node& root)>;
using SceneList = std::map<std::string, Layout, std::less<>>;

/// Everything that a run depends on. What is handed in by reference must outlive the stage.
struct StageDef {
    Store& store;
    Host& host;
    SceneList scenes;
    std::string appId;
    Screen screen;
    uint64_t seed = 0;
    std::function<LocalTime()> now = LocalTime::now;
    /// With none, the first capture opens a hidden one.
    Display* display = nullptr;
    bool audible = false;
};

/// The running app: the scene tree, the frame loop and the services that components reach through `stage()`.
class Stage final {
public:
    explicit Stage(StageDef def);
    ~Stage();

    Store& store;
    Host& host;
    const std::string appId;
    const Screen screen;
    const std::function<LocalTime()> now;
    Clock clock;
    Input input;
    Random random;
    /// For what is only seen, so that redrawing an effect never changes how a seed plays.
    Random cosmeticRandom;

    Physics& physics() { return *physics_; }
    PointerRouter& pointer() { return *pointer_; }
    Mixdown& audio() { return *audio_; }
    Renderer& renderer() { return *renderer_; }

    /// The app's one record of type T, made on first use. What outlives scenes lives here, never in a global.
    template <class T>
    T& shared() {
        static const size_t slot = newRecordSlot();
        if (slot >= records_.size()) records_.resize(slot + 1);
        if (!records_[slot]) records_[slot] = std::make_shared<T>();
        return *static_cast<T*>(records_[slot].get());
    }

    /// Runs one sixtieth of a second. `draw`, if given, is called when the frame is ready to be seen.
    void runFrame(const Action& draw = {});

    /// Replaces the scene at the end of the frame. An unknown name is logged as an error.
    void loadScene(std::string_view name) { requestScene(name, 0); }
    /// The same, but the present scene plays on while `loadProgress` climbs.
    void loadSceneInBackground(std::string_view name) { requestScene(name, backgroundLoadFrames); }
    /// 0 to 1 while a load is under way, 0 otherwise.
    float loadProgress() const;
    const std::string& sceneName() const { return sceneName_; }
    /// Counts loads, so that a reload can be told from the visit before it.
    int sceneSerial() const { return sceneSerial_; }

    Node& sceneRoot() const { return root_->child(0); }
    Node& survivors() const { return root_->child(1); }
    Node& root() const { return *root_; }
    /// Carries the scene's controller, and so receives most named messages.
    Node& camera() const { return *camera_; }
    /// The node of that name or path among those that are switched on. `get` throws where `find` gives null.
    Node* find(std::string_view path) const { return root_->findActive(path); }
    Node& get(std::string_view path) const;

    void setFocus(bool focused);
    /// Going to the background saves the store and silences the sound.
    void setBackground(bool hidden);
    void keepScreenAwake();
    /// Asks whoever runs the frames to stop and call `shutDown`.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Tells the components, then saves the store.
    void shutDown();

    /// Runs a callback of `owner`. An exception ends that callback alone, and is logged as an error.
    template <class Callback>
    void guarded(const Component& owner, Callback&& callback) {
        ++callDepth_;
        try {
            callback();
        } catch (const std::exception& failure) {
            report(owner, failure);
        }
        if (--callDepth_ == 0 && !uncreated_.empty()) createAdded();
    }

private:
    friend class Component;
    friend class Node;
    static constexpr int backgroundLoadFrames = 2;

    static size_t newRecordSlot();
    void report(const Component& owner, const std::exception& failure);
    void createAdded();
    void startNew();
    void runPhase(Component::Phase phase, void (Component::*handler)());
    template <class... Args>
    void tellAll(void (Component::*handler)(Args...), Args... args);
    void retire(Component& component);
    void destroyDoomed();
    void requestScene(std::string_view name, int frames);
    void replaceScene();

    SceneList scenes_;
    std::vector<std::shared_ptr<void>> records_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Mixdown> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Scheduler> scheduler_;
    Ref<Node> camera_;

    /// Every created component, and per phase those that take part in it.
    std::vector<Component*> components_;
    std::array<std::vector<Component*>, 4> phases_;
    std::vector<Ref<Component>> uncreated_, unstarted_, doomedComponents_;
    std::vector<Ref<Node>> doomedNodes_;

    std::string sceneName_, requestedScene_;
    int framesUntilLoad_ = 0, sceneSerial_ = 0, callDepth_ = 0;
    double physicsTime_ = 0;
    bool building_ = false, quitRequested_ = false;
};

} // namespace kitchen
