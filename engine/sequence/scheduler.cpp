/*
 * Resumes coroutines and timed calls on behalf of the components that own them. A co_await on a
 * Wait records in the Task what it waits for and since when; the three resume methods, called at
 * fixed points of the frame, then pick the tasks that are due. Stopping and finishing only set
 * ended, and the entry stays in its list until sweep.
 */
#include "engine/sequence/scheduler.h"

#include "engine/scene/stage.h"

namespace kitchen {
namespace {

/// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double tolerance = 1e-5;

struct Entry {
    Component* owner;
    std::string name;
    bool ended = false;

    bool matches(const Component& component, Scheduler::Filter filter) const {
        return !ended && owner == &component && (!filter || name == *filter);
    }
};

} // namespace

/// A started sequence together with those it awaits.
struct Task : Entry {
    Scheduler& scheduler;
    Sequence root;
    // The innermost suspended coroutine. Resuming the root instead would skip past a sequence that
    // it is still awaiting.
    std::coroutine_handle<> waiter;
    Wait::For waitsFor{};
    double until = 0;
    int64_t sinceFrame = 0, sinceRound = 0;
};

struct Scheduler::Call : Entry {
    double due;
    float period;
    Action action;
};

void Wait::await_suspend(Sequence::Handle waiter) const {
    Task& task = *waiter.promise().task;
    const Clock& clock = task.scheduler.stage_.clock;
    task.waiter = waiter;
    task.waitsFor = what;
    // Asked for 0.5 seconds at time 2, this gives 2.49999, so a clock that rounds to just under
    // 2.5 still counts.
    task.until = (what == For::GameTime ? clock.gameTime : clock.realTime) + duration - tolerance;
    task.sinceFrame = clock.frame;
    task.sinceRound = task.scheduler.round_;
}

bool FrameTime::await_suspend(Sequence::Handle asker) {
    value = asker.promise().task->scheduler.stage_.clock.frameTime;
    // False means the coroutine is not suspended and goes on at once with the value.
    return false;
}

Scheduler::Scheduler(Stage& stage) : stage_(stage) {}
Scheduler::~Scheduler() = default;

void Scheduler::start(Component& owner, std::string_view name, Sequence sequence) {
    const Sequence::Handle handle = sequence.handle_;
    // Each Task has its own allocation, so this reference holds even if the sequence starts others
    // and tasks_ grows. The first stretch, up to the first wait, runs inside start.
    Task& task = *tasks_.emplace_back(new Task{{&owner, std::string(name)}, *this, std::move(sequence), handle});
    handle.promise().task = &task;
    resume(task);
}

void Scheduler::resume(Task& task) {
    stage_.guarded(*task.owner, [&] {
        task.waiter.resume();
        if (!task.root.handle_.done()) return;
        // Set before await_resume, which rethrows a stored failure for guarded to log; a finished
        // coroutine must not be resumed again.
        task.ended = true;
        task.root.await_resume();
    });
}

void Scheduler::stop(const Component& owner, Filter name) {
    for (auto& task : tasks_) task->ended |= task->matches(owner, name);
}

bool Scheduler::isRunning(const Component& owner, Filter name) const {
    return std::ranges::any_of(tasks_, [&](auto& task) { return task->matches(owner, name); });
}

void Scheduler::schedule(Component& owner, std::string_view name, float delay, float period, Action action) {
    calls_.emplace_back(
        new Call{{&owner, std::string(name)}, stage_.clock.gameTime + delay - tolerance, period, std::move(action)});
}

void Scheduler::cancel(const Component& owner, Filter name) {
    for (auto& call : calls_) call->ended |= call->matches(owner, name);
}

template <class IsDue>
void Scheduler::resumeWhere(IsDue isDue) {
    ++round_;
    // By index, since a sequence may start others.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        // A task that began its wait in this round is passed over, so one that awaits endOfFrame
        // again in a loop runs once per frame.
        if (!task.ended && task.sinceRound != round_ && isDue(task)) resume(task);
    }
}

void Scheduler::resumeAfterPhysicsStep() {
    resumeWhere([](const Task& task) { return task.waitsFor == Wait::For::PhysicsStep; });
}

void Scheduler::resumeAtEndOfFrame() {
    resumeWhere([](const Task& task) { return task.waitsFor == Wait::For::EndOfFrame; });
}

void Scheduler::resumeDue() {
    const Clock& clock = stage_.clock;
    resumeWhere([&](const Task& task) {
        // A nextFrame wait has a duration of 0 and would otherwise be due in the very frame that
        // asked for it.
        if (task.sinceFrame == clock.frame) return false;
        if (task.waitsFor == Wait::For::GameTime) return clock.gameTime >= task.until;
        return task.waitsFor == Wait::For::RealTime && clock.realTime >= task.until;
    });

    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = *calls_[i];
        if (call.ended || clock.gameTime < call.due) continue;
        // Counted from the due time, not from now, so late frames add no drift: period 0.5 gives
        // 1, 1.5, 2. Both fields are set before the action, so a cancel from within it is not
        // overwritten.
        call.due += call.period;
        call.ended = call.period <= 0;
        stage_.guarded(*call.owner, call.action);
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](auto& task) { return task->ended; });
    std::erase_if(calls_, [](auto& call) { return call->ended; });
}

} // namespace kitchen
