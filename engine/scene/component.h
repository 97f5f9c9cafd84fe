#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/sequence/sequence.h"

namespace kitchen {

class Node;
class Stage;

/// What a named message may carry.
using Argument = std::variant<std::monostate, int, float, std::string>;

/// A behaviour on a node. Its public fields are set by the layout before any callback runs. The node is not known
/// yet in the constructor, which only declares the messages that the component receives.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    Stage& stage() const { return *stage_; }

    bool enabled() const { return enabled_; }
    /// A disabled component gets no frames, steps or pointer events; its sequences, calls and messages go on.
    void setEnabled(bool enabled);
    /// Created, enabled, and on a node that is switched on.
    bool live() const { return live_; }
    /// Takes the component off its node at the end of the frame.
    void destroy();

    /// Runs `sequence` up to its first wait. It ends when it is stopped or the node is switched off; on a node that
    /// is off it does not run at all. The name is only needed to stop it or ask for it.
    void start(Sequence sequence) { start({}, std::move(sequence)); }
    void start(std::string_view name, Sequence sequence);
    /// Stops the sequences of that name first.
    void restart(std::string_view name, Sequence sequence);
    void stop(std::string_view name);
    /// A sequence that stops itself runs on to its next wait.
    void stopAllSequences();
    bool isRunning(std::string_view name) const;

    /// Delayed and repeating calls run on game time, apart from the sequences, until cancelled or destroyed.
    void callAfter(std::string_view name, float delay, Action action) { callEvery(name, delay, 0, std::move(action)); }
    void callEvery(std::string_view name, float firstDelay, float period, Action action);
    void cancelCall(std::string_view name);

protected:
    /// Once, when the node is first switched on, even if the component is disabled. One that is added during play is
    /// created as soon as the running callback has ended.
    virtual void onCreate() {}
    /// Once, before the component's first frame.
    virtual void onStart() {}
    /// Whenever `live()` changes.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// The node or one above it was switched off.
    virtual void onSwitchedOff() {}
    virtual void onDestroy() {}

    // The parts of a frame, in order. Overrides must not call these: the defaults sign the component off.
    virtual void onPhysicsStep() { signOff(Phase::PhysicsStep); }
    virtual void onFrame() { signOff(Phase::Frame); }
    virtual void onAnimate() { signOff(Phase::Animate); }
    virtual void onLayout() { signOff(Phase::Layout); }

    virtual void onSceneLeaving() {}
    /// After the new scene's components are created, before they start.
    virtual void onSceneLoaded() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onBackground(bool /*hidden*/) {}
    virtual void onQuit() {}

    /// Makes `method`, which takes one argument or none, the receiver of a named message. One that returns a
    /// sequence is started under the message's name.
    template <class T, class Result, class... Arg>
    void receive(std::string_view message, Result (T::*method)(Arg...)) {
        receivers_.push_back({message, [this, message, method]([[maybe_unused]] const Argument& argument) {
                                  if (!(std::holds_alternative<std::decay_t<Arg>>(argument) && ...)) return false;
                                  T& self = static_cast<T&>(*this);
                                  if constexpr (std::is_same_v<Result, Sequence>)
                                      start(message, (self.*method)(std::get<std::decay_t<Arg>>(argument)...));
                                  else
                                      (self.*method)(std::get<std::decay_t<Arg>>(argument)...);
                                  return true;
                              }});
    }

    /// The game seconds of this frame.
    float frameTime() const;

private:
    friend class Node;
    friend class Stage;

    enum class Phase { PhysicsStep, Frame, Animate, Layout };
    struct Receiver {
        std::string_view message;
        std::function<bool(const Argument&)> deliver;
    };

    void signOff(Phase phase) { signedOff_ |= 1 << int(phase); }
    bool wants(Phase phase) const { return !(signedOff_ >> int(phase) & 1); }
    /// Brings the component in line with its own and its node's switches.
    void refresh();

    Node* node_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<Receiver> receivers_;
    uint8_t signedOff_ = 0;
    bool enabled_ = true, created_ = false, started_ = false, live_ = false, dead_ = false;
};

} // namespace kitchen
