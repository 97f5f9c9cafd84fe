#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace kitchen {

/// What a button, an animation event or a delayed call does.
using Action = std::function<void()>;

/// `call(hub, &HomeScene::btnBack)`: binds a handler and its arguments. Does nothing once `target` is destroyed.
template <class T, class Method, class... Args>
Action call(T& target, Method method, Args... args) {
    return [target = Ref<T>(target), method, args...] {
        if (target) (target.get()->*method)(args...);
    };
}

/// Handlers that are called in the order in which they were added.
class Event final {
public:
    /// Returns a ticket for `remove`. An empty action is ignored.
    int add(Action action) {
        if (action) handlers_.push_back({++tickets_, std::move(action)});
        return tickets_;
    }
    void remove(int ticket) {
        std::erase_if(handlers_, [&](const Handler& handler) { return handler.ticket == ticket; });
    }
    void clear() { handlers_.clear(); }

    void operator()() const {
        // A handler may add or remove handlers.
        for (const Handler& handler : std::vector(handlers_)) handler.action();
    }

private:
    struct Handler {
        int ticket;
        Action action;
    };
    std::vector<Handler> handlers_;
    int tickets_ = 0;
};

} // namespace kitchen
