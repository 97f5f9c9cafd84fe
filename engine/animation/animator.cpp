/*
 * Runs a state machine over clips. Each frame it follows at most one transition, moves the time
 * on, writes the pose and fires the events that are due. Writes and events can change the state
 * midway, so the loops compare visit_ with the value they began with and stop once it differs. The
 * states live in a deque because references to their clips must survive when another state is
 * added.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace kitchen {

Animator& Animator::state(std::string name, Clip clip) {
    // Entering a state searches the events by time, so they must be sorted. Stable, so that events
    // at the same time fire in the order given.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    // Each track needs at least one key, with the latest last. A clip given 1 second with a key at
    // 1.5 lasts 1.5.
    for (const Track& track : clip.tracks) clip.seconds = std::max(clip.seconds, track.keys.back().time);
    if (!clip.events.empty()) clip.seconds = std::max(clip.seconds, clip.events.back().time);
    // A loop of no length would keep onAnimate subtracting 0 for ever.
    clip.loop &= clip.seconds > 0;
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::transition(Transition transition) {
    // followTransitions looks the parameter up without a check and relies on this entry.
    if (std::ranges::count(parameters_, transition.when, &Parameter::name) == 0)
        parameters_.push_back({transition.when});
    transitions_.push_back(std::move(transition));
    return *this;
}

void Animator::play(std::string_view name, float normalizedTime) { enter(name, normalizedTime, 0); }
void Animator::crossFade(std::string_view name, float seconds) { enter(name, 0, seconds); }

void Animator::setParameter(std::string_view name, bool value, bool isTrigger) {
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter == parameters_.end()) return log::error("{} has no animator parameter {}", node().path(), name);
    parameter->value = value;
    parameter->isTrigger = isTrigger;
    // The change takes effect in the next onAnimate, not here.
    mayTransition_ = true;
}

bool Animator::getBool(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    return parameter != parameters_.end() && parameter->value;
}

void Animator::enter(std::string_view name, float normalizedTime, float fade) {
    const auto state = std::ranges::find(states_, name, &State::name);
    if (state == states_.end()) return log::error("{} has no animator state {}", node().path(), name);
    // A share of 0.5 in a clip of 2 seconds starts at 1 second.
    enter(size_t(state - states_.begin()), clamp01(normalizedTime) * state->clip.seconds, fade);
    if (live()) pose();
}

void Animator::enter(size_t state, float time, float fade) {
    const Clip& clip = states_[state].clip;
    current_ = state;
    time_ = time;
    // Events before the starting time are skipped; one exactly at it still fires.
    nextEvent_ = size_t(std::ranges::lower_bound(clip.events, time, {}, &ClipEvent::time) - clip.events.begin());
    finished_ = false;
    mayTransition_ = true;
    ++visit_;

    fadeLeft_ = fadeSeconds_ = fade;
    fadeFrom_.clear();
    if (fade <= 0) return;
    // Tracks that cannot be read get an entry too, since pose() finds the old value by the track's
    // index.
    for (const Track& track : clip.tracks)
        fadeFrom_.push_back(track.target && track.read ? track.read(*track.target) : Track::Value{});
}

void Animator::onSwitchedOff() {
    if (!states_.empty()) enter(size_t(0), 0, 0);
    // Triggers that were not used are dropped, while bools keep their values.
    for (Parameter& parameter : parameters_) parameter.value &= !parameter.isTrigger;
}

void Animator::followTransitions() {
    mayTransition_ = false;
    // The first match wins, so the order of adding is the order of priority.
    for (const Transition& transition : transitions_) {
        Parameter& parameter = *std::ranges::find(parameters_, transition.when, &Parameter::name);
        // A trigger may restart the present state; a bool would do so for ever.
        const bool applies = transition.from.empty() ? parameter.isTrigger || transition.to != currentState()
                                                     : transition.from == currentState();
        if (!applies || parameter.value != transition.is) continue;
        // Used up by this one transition, or it would fire again next frame.
        if (parameter.isTrigger) parameter.value = false;
        return enter(transition.to, 0, transition.fade);
    }
}

void Animator::pose() {
    if (states_.empty()) return;
    const std::vector<Track>& tracks = states_[current_].clip.tracks;
    const int visit = visit_;
    for (size_t i = 0; i < tracks.size() && visit == visit_; ++i) {
        const Track& track = tracks[i];
        if (!track.target) continue;
        Track::Value value = track.at(time_);
        // With 0.1 of 0.4 seconds left, the value is a quarter old pose and three quarters new.
        if (fadeLeft_ > 0 && track.read)
            for (size_t c = 0; c < value.size(); ++c)
                value[c] = lerp(value[c], fadeFrom_[i][c], fadeLeft_ / fadeSeconds_);
        track.write(*track.target, value);
    }
}

bool Animator::fireEvents(float until) {
    const std::vector<ClipEvent>& events = states_[current_].clip.events;
    const int visit = visit_;
    // The index moves on before the action runs, so a state change made by the action keeps the
    // index it sets.
    while (visit == visit_ && nextEvent_ < events.size() && events[nextEvent_].time <= until)
        stage().guarded(*this, events[nextEvent_++].action);
    return visit == visit_;
}

void Animator::onAnimate() {
    if (mayTransition_) followTransitions();
    if (finished_ || states_.empty()) return;

    const Clip& clip = states_[current_].clip;
    const float elapsed = (realTime ? frameSeconds : frameTime()) * speed;
    time_ += elapsed;
    fadeLeft_ -= elapsed;
    // At 2.3 seconds a 1 second loop fires its remaining events, then a whole round, and goes on
    // from 0.3.
    while (clip.loop && time_ >= clip.seconds) {
        if (!fireEvents(clip.seconds)) return;
        time_ -= clip.seconds;
        nextEvent_ = 0;
    }
    // A clip shorter than its fade does not end until the fade is over.
    const bool ended = !clip.loop && time_ >= clip.seconds && fadeLeft_ <= 0;
    const int visit = visit_;
    pose();
    if (visit != visit_ || !fireEvents(time_) || !ended) return;
    // Set before play(), which clears it again for the next state.
    finished_ = true;
    if (!clip.next.empty()) play(clip.next);
}

} // namespace kitchen
