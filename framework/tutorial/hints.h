#pragma once

#include <optional>
#include <string_view>

namespace kitchen {

struct Hint {
    enum class Kind { Tap, Slide };

    Kind kind;
    int marker;
    /// Game seconds before the hand shows up.
    float delay = 0;
};

/// Hint number `n` of a scene, if it has one.
std::optional<Hint> findHint(std::string_view scene, int n);

} // namespace kitchen
