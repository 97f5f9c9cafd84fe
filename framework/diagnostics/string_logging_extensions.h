/*
 * Wraps a message in an opening and a closing rich-text tag and returns a new string, so calls can
 * be nested for several effects. The message goes in as it is, including tags it already holds.
 */
#pragma once

#include <fmt/core.h>

#include <string>

/// Marks up a log text for viewers that show rich text.
namespace kitchen::StringLoggingExtensions {

// clang-format off
enum class Colors {
    aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta, maroon, navy, olive,
    purple, red, silver, teal, white, yellow};
// Must keep the order of `Colors`, since `Colored` uses the enum's value as an index: `black` is 1
// and picks the second name.
inline constexpr std::string_view colorNames[]{
    "aqua", "black", "blue", "brown", "cyan", "darkblue", "fuchsia", "green", "grey", "lightblue", "lime", "magenta",
    "maroon", "navy", "olive", "purple", "red", "silver", "teal", "white", "yellow"};
// clang-format on

inline std::string Colored(std::string_view message, std::string_view colorCode) {
    return fmt::format("<color={0}>{1}</color>", colorCode, message);
}
inline std::string Colored(std::string_view message, Colors color) { return Colored(message, colorNames[int(color)]); }
inline std::string Sized(std::string_view message, int size) {
    return fmt::format("<size={0}>{1}</size>", size, message);
}
inline std::string Bold(std::string_view message) { return fmt::format("<b>{0}</b>", message); }
inline std::string Italics(std::string_view message) { return fmt::format("<i>{0}</i>", message); }

} // namespace kitchen::StringLoggingExtensions
