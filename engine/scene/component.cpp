/*
 * Keeps a component in step with its switches and hands its sequences and timed calls to the
 * stage's scheduler. Its own switch and its node's both lead to refresh, which creates the
 * component once and then calls onEnable or onDisable only when the live state changes. Destroying
 * merely queues it on the stage.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"
#include "engine/sequence/scheduler.h"

namespace kitchen {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) refresh();
}

void Component::refresh() {
    if (stage_->building_) return;
    if (!created_ && !dead_ && node_->activeInScene()) {
        // Set before onCreate, so a refresh from inside that callback does not create it twice.
        created_ = true;
        stage_->components_.push_back(this);
        stage_->guarded(*this, [&] { onCreate(); });
    }
    // Worked out after onCreate, which may have changed the switches.
    const bool live = created_ && enabled_ && !dead_ && node_->activeInScene();
    if (live == live_) return;
    live_ = live;
    if (live && !started_) stage_->unstarted_.push_back(this);
    stage_->guarded(*this, [&] { live ? onEnable() : onDisable(); });
}

void Component::destroy() { stage_->doomedComponents_.push_back(this); }

void Component::start(std::string_view name, Sequence sequence) {
    if (!dead_ && node_->activeInScene()) stage_->scheduler_->start(*this, name, std::move(sequence));
}

void Component::restart(std::string_view name, Sequence sequence) {
    stop(name);
    start(name, std::move(sequence));
}

void Component::stop(std::string_view name) { stage_->scheduler_->stop(*this, name); }
void Component::stopAllSequences() { stage_->scheduler_->stop(*this, {}); }
bool Component::isRunning(std::string_view name) const { return stage_->scheduler_->isRunning(*this, name); }

void Component::callEvery(std::string_view name, float firstDelay, float period, Action action) {
    // Unlike a sequence, a call can be set up while the node is off.
    if (!dead_) stage_->scheduler_->schedule(*this, name, firstDelay, period, std::move(action));
}

void Component::cancelCall(std::string_view name) { stage_->scheduler_->cancel(*this, name); }

float Component::frameTime() const { return stage_->clock.frameTime; }

} // namespace kitchen
