#pragma once

#include <deque>

#include "engine/animation/clip.h"

namespace kitchen {

/// Leads to the state `to` when a trigger has fired or a bool has a value.
struct Transition {
    /// Empty: from any other state.
    std::string from;
    std::string to;
    /// The name of a trigger or of a bool.
    std::string when;
    /// For a bool: the value that leads here. Bools start false.
    bool is = true;
    /// Seconds of cross-fade.
    float fade = 0;
};

/// Plays named states. The first one added is the default: the animator starts in it, and goes back to it whenever
/// its node is switched off. A state writes only what it has keys for, and nothing once it has ended. Disabling the
/// animator holds it where it is. An unknown state or parameter is logged as an error.
class Animator final : public Component {
public:
    float speed = 1;
    /// Runs on while the time scale is 0, as pop-ups must.
    bool realTime = false;

    Animator& state(std::string name, Clip clip = {});
    Animator& transition(Transition transition);

    /// Jumps to the state, at the given share of its length.
    void play(std::string_view name, float normalizedTime = 0);
    /// Plays the state from its start, blending in from the present pose.
    void crossFade(std::string_view name, float seconds);
    void setBool(std::string_view name, bool value) { setParameter(name, value, false); }
    void setTrigger(std::string_view name) { setParameter(name, true, true); }
    void resetTrigger(std::string_view name) { setParameter(name, false, true); }

    bool getBool(std::string_view name) const;
    std::string_view currentState() const { return states_.at(current_).name; }
    /// The present state has played to its end and does not loop.
    bool finished() const { return finished_; }

private:
    struct State {
        std::string name;
        Clip clip;
    };
    struct Parameter {
        std::string name;
        bool value = false, isTrigger = false;
    };

    void onStart() override { pose(); }
    void onAnimate() override;
    void onSwitchedOff() override;

    void setParameter(std::string_view name, bool value, bool isTrigger);
    void enter(size_t state, float time, float fade);
    void enter(std::string_view name, float normalizedTime, float fade);
    void followTransitions();
    void pose();
    /// False if an event sent the animator elsewhere.
    bool fireEvents(float until);

    std::deque<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Parameter> parameters_;
    std::vector<Track::Value> fadeFrom_;
    size_t current_ = 0, nextEvent_ = 0;
    float time_ = 0, fadeLeft_ = 0, fadeSeconds_ = 0;
    /// Counts state changes, to notice those made by an event.
    int visit_ = 0;
    bool finished_ = false, mayTransition_ = true;
};

} // namespace kitchen
