/*
 * Drives the frame loop over a node tree and swaps scenes in it. A frame moves the clock, brings
 * in new components, takes the due physics steps, runs the Frame, Animate and Layout handlers with
 * waiting sequences resumed in between, draws, and only at its end frees what was doomed and loads
 * a requested scene. New components wait in uncreated_ and unstarted_, then join the phase lists
 * when started. Component callbacks run through guarded, so one that throws is logged and the
 * frame goes on.
 */
#include "engine/scene/stage.h"

#include <stdexcept>

#include "engine/audio/mixdown.h"
#include "engine/core/log.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/sequence/scheduler.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"

namespace kitchen {

Stage::Stage(StageDef def)
    : store(def.store),
      host(def.host),
      appId(std::move(def.appId)),
      screen(def.screen),
      now(std::move(def.now)),
      input(def.screen),
      random(def.seed),
      cosmeticRandom(~def.seed),
      scenes_(std::move(def.scenes)),
      physics_(std::make_unique<Physics>(def.screen)),
      audio_(std::make_unique<Mixdown>(def.audible)),
      renderer_(std::make_unique<Renderer>(*this, def.display)),
      pointer_(std::make_unique<PointerRouter>(*this)),
      root_(std::make_unique<Node>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)) {
    // The order matters: sceneRoot is child 0, which replaceScene empties, and survivors is child
    // 1, which it leaves alone.
    root_->addChild({.size = screen.canvasSize()});
    root_->addChild({.size = screen.canvasSize()});
    camera_ = sceneRoot().addChild({.name = "Main Camera"});
}

Stage::~Stage() = default;

size_t Stage::newRecordSlot() {
    static size_t slots = 0;
    return slots++;
}

void Stage::runFrame(const Action& draw) {
    using enum Component::Phase;
    clock.advance();
    input.beginFrame();
    createAdded();
    startNew();
    // Takes as many fixed steps as game time has reached, perhaps none. The 1e-6 keeps rounding
    // from pushing a due step into the next frame.
    for (; physicsTime_ + physicsStepSeconds <= clock.gameTime + 1e-6; physicsTime_ += physicsStepSeconds) {
        runPhase(PhysicsStep, &Component::onPhysicsStep);
        physics_->step();
        scheduler_->resumeAfterPhysicsStep();
    }
    pointer_->dispatch();
    runPhase(Frame, &Component::onFrame);
    scheduler_->resumeDue();
    runPhase(Animate, &Component::onAnimate);
    physics_->placeNodes();
    runPhase(Layout, &Component::onLayout);
    if (draw) draw();
    scheduler_->resumeAtEndOfFrame();
    destroyDoomed();
    // The counter is tested before it drops: 0 loads at the end of this frame, while 2 lets two
    // frame ends pass and loads at the third.
    if (!requestedScene_.empty() && framesUntilLoad_-- == 0) replaceScene();
}

void Stage::report(const Component& owner, const std::exception& failure) {
    log::error("{} in {}: {}", owner.node().path(), sceneName_, failure.what());
}

void Stage::createAdded() {
    if (building_) return;
    // The raised depth keeps guarded callbacks that finish during this loop from calling
    // createAdded again and clearing the list under it.
    ++callDepth_;
    // By index, since a component may add others as it is created.
    for (size_t i = 0; i < uncreated_.size(); ++i)
        if (Component* component = uncreated_[i].get()) component->refresh();
    uncreated_.clear();
    --callDepth_;
}

void Stage::startNew() {
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->live_ || component->started_) continue;
        // Marked before onStart, so a start that throws is not repeated. The component joins every
        // phase here, and runPhase drops it from those it does not want.
        component->started_ = true;
        for (auto& members : phases_) members.push_back(component);
        guarded(*component, [&] { component->onStart(); });
    }
    unstarted_.clear();
}

void Stage::runPhase(Component::Phase phase, void (Component::*handler)()) {
    // What was switched on earlier in this frame starts now, so that it is never drawn before it is set up.
    startNew();
    auto& members = phases_[size_t(phase)];
    bool anySignedOff = false;
    for (Component* component : members) {
        if (component->live_) guarded(*component, [&] { (component->*handler)(); });
        // Asked after the handler, so a component that gives up the phase during its call leaves
        // in this same pass, once the loop is over.
        anySignedOff |= !component->wants(phase);
    }
    if (anySignedOff) std::erase_if(members, [&](Component* component) { return !component->wants(phase); });
}

template <class... Args>
void Stage::tellAll(void (Component::*handler)(Args...), Args... args) {
    // The count is taken first, so components added by these callbacks are not told.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i];
        if (component->live_) guarded(*component, [&] { (component->*handler)(args...); });
    }
}

void Stage::retire(Component& component) {
    if (std::exchange(component.dead_, true)) return;
    component.refresh();
    if (component.created_) guarded(component, [&] { component.onDestroy(); });
    scheduler_->stop(component, {});
    scheduler_->cancel(component, {});
}

void Stage::destroyDoomed() {
    if (doomedNodes_.empty() && doomedComponents_.empty()) return scheduler_->sweep();

    // All callbacks run, and may doom more, before anything is freed.
    for (size_t nodes = 0, components = 0; nodes < doomedNodes_.size() || components < doomedComponents_.size();) {
        if (components < doomedComponents_.size()) {
            if (Component* component = doomedComponents_[components++].get()) retire(*component);
        } else if (Node* node = doomedNodes_[nodes++].get()) {
            node->visit([&](const Node& below) {
                for (auto& component : below.components()) component->destroy();
            });
        }
    }
    // Ended sequences and calls go while their owners still exist. The raw pointers in components_
    // and phases_ go next, before the nodes are detached.
    scheduler_->sweep();
    const auto isDead = [](const auto& component) { return component->dead_; };
    std::erase_if(components_, isDead);
    for (auto& members : phases_) std::erase_if(members, isDead);

    for (Ref<Node> node : std::exchange(doomedNodes_, {}))
        if (node) node->detach();
    for (Ref<Component> component : std::exchange(doomedComponents_, {})) {
        if (!component) continue;
        Node& node = component->node();
        std::erase_if(node.graphics_, isDead);
        std::erase_if(node.components_, isDead);
    }
}

void Stage::requestScene(std::string_view name, int frames) {
    if (!scenes_.contains(name)) return log::error("there is no scene named \"{}\"", name);
    requestedScene_ = name;
    framesUntilLoad_ = frames;
}

float Stage::loadProgress() const {
    // A background load reads 0, 0.5 and 1 as the counter goes 2, 1, 0.
    return requestedScene_.empty() ? 0 : 1 - float(framesUntilLoad_) / backgroundLoadFrames;
}

void Stage::replaceScene() {
    // Taken out first, so a request made from onSceneLeaving is kept for a later frame.
    std::string name = std::exchange(requestedScene_, {});
    tellAll(&Component::onSceneLeaving);
    for (Ref<Node> node : sceneRoot().children()) node->destroy();
    destroyDoomed();
    // Follows destroyDoomed, so that values set in onDestroy are written too.
    store.save();
    pointer_->reset();
    renderer_->releaseUnused();
    audio_->releaseUnused();

    sceneName_ = std::move(name);
    ++sceneSerial_;
    log::debug("scene {}", sceneName_);
    camera_ = sceneRoot().addChild({.name = "Main Camera"});
    // While this is set createAdded returns at once, so components are created only after the
    // layout has run. If it throws, what it had built stays.
    building_ = true;
    try {
        scenes_.at(sceneName_)(sceneRoot());
    } catch (const std::exception& failure) {
        log::error("building {}: {}", sceneName_, failure.what());
    }
    building_ = false;
    createAdded();
    tellAll(&Component::onSceneLoaded);
}

Node& Stage::get(std::string_view path) const {
    Node* found = find(path);
    if (!found) throw std::logic_error(fmt::format("nothing named {} is switched on", path));
    return *found;
}

void Stage::setFocus(bool focused) { tellAll(&Component::onFocus, focused); }

void Stage::setBackground(bool hidden) {
    // Components hear first, so that what they store in reply is part of the save.
    tellAll(&Component::onBackground, hidden);
    audio_->setPaused(hidden);
    if (hidden) store.save();
}

void Stage::keepScreenAwake() { Display::keepAwake(); }

void Stage::shutDown() {
    tellAll(&Component::onQuit);
    store.save();
}

} // namespace kitchen
