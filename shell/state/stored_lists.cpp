/*
 * Turns lists of numbers into separated text in the store and back, and reads bad text as lower
 * values instead of failing.
 */
#include "shell/state/stored_lists.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/store/store.h"

namespace kitchen {
namespace {

/// The first `most` parts that are not empty.
std::vector<std::string> split(const std::string& text, char separator, size_t most) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // Skipped parts leave no gap: "1,,3" gives two parts, and the 3 moves to the second slot.
    for (std::string part; parts.size() < most && std::getline(stream, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

/// Anything but digits reads as empty, and too much as full.
int toLevel(const std::string& part) {
    int level = 0;
    for (char digit : part) {
        if (digit < '0' || digit > '9') return 0;
        // Capping after each digit also prevents overflow, however long the number: 120 goes 1,
        // 12, 99.
        level = std::min(level * 10 + (digit - '0'), 99);
    }
    return level;
}

} // namespace

void loadFlags(const Store& store, std::string_view key, std::span<int> flags) {
    const auto text = store.text(key);
    // The split stops at the span's size, so first() stays in range. "1,0," opens two slots and
    // leaves the others as they were.
    std::ranges::fill(flags.first(text ? split(*text, ',', flags.size()).size() : flags.size()), 1);
}

void loadLevels(const Store& store, std::string_view key, std::span<int> levels) {
    if (const auto text = store.text(key))
        std::ranges::transform(split(*text, ';', levels.size()), levels.begin(), toLevel);
    else
        std::ranges::fill(levels, 0);
}

void storeList(Store& store, std::string_view key, std::span<const int> values, char separator) {
    std::string text;
    for (int value : values) text += std::to_string(value) + separator;
    store.set(key, text);
}

} // namespace kitchen
