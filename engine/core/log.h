#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace kitchen::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below `level` are dropped before they are formatted. Starts at Info.
void setLevel(Level level);
void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

/// While it lives, lines go to `listener` and not to the terminal. The youngest one listens.
class Redirect final {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Redirect(Listener listener);
    Redirect(const Redirect&) = delete;
    ~Redirect();

private:
    Listener listener_;
};

} // namespace kitchen::log
