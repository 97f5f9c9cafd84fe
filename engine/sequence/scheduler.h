#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/sequence/sequence.h"

namespace kitchen {

class Component;
class Stage;

/// Runs every component's sequences and its delayed and repeating calls. Game code reaches it through `Component`.
///
/// Stopping only marks an entry; `sweep` frees it when nothing is running, so a sequence can safely stop itself.
class Scheduler final {
public:
    /// Picks the entries of that name, or all of them.
    using Filter = std::optional<std::string_view>;

    explicit Scheduler(Stage& stage);
    ~Scheduler();

    void start(Component& owner, std::string_view name, Sequence sequence);
    void stop(const Component& owner, Filter name);
    bool isRunning(const Component& owner, Filter name) const;

    /// A `period` of 0 calls once.
    void schedule(Component& owner, std::string_view name, float delay, float period, Action action);
    void cancel(const Component& owner, Filter name);

    void resumeAfterPhysicsStep();
    void resumeDue();
    void resumeAtEndOfFrame();
    void sweep();

private:
    friend struct Wait;
    friend struct FrameTime;
    struct Call;

    void resume(Task& task);
    template <class IsDue>
    void resumeWhere(IsDue isDue);

    Stage& stage_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<Call>> calls_;
    int64_t round_ = 0;
};

} // namespace kitchen
