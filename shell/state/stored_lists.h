#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kitchen {

class Store;

/// Availability by item, 1 or 0. Every second item is available until the list is loaded.
template <size_t count>
constexpr std::array<int, count> alternatingFlags() {
    std::array<int, count> flags{};
    for (size_t i = 0; i < count; i += 2) flags[i] = 1;
    return flags;
}

/// Makes every slot available that the stored comma list covers, whatever its digits say; all, if there is none.
void loadFlags(const Store& store, std::string_view key, std::span<int> flags);
/// Reads a semicolon list of levels from 0 to 99; all 0, if there is none. Slots past its end keep their values.
void loadLevels(const Store& store, std::string_view key, std::span<int> levels);
/// Writes each value followed by the separator.
void storeList(Store& store, std::string_view key, std::span<const int> values, char separator);

} // namespace kitchen
