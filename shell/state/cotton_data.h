/*
 * Holds the choices for one cotton candy and the lists of usable items; loading opens every item
 * and leaves the store untouched.
 */
#pragma once

#include <algorithm>

#include "shell/state/stored_lists.h"

namespace kitchen::Whirlby {

/// The cotton-candy choices: `stage().shared<GameData>()`.
struct GameData {
    /// From 1; 0 is "none yet".
    int SelectedShape = 0, SelectedStick = 0, SelectedFlavor = 0;

    // The four lists after UnlockedPearls copy it, so it has to be declared before them.
    std::array<int, 16> UnlockedPearls = alternatingFlags<16>(), UnlockedFruitsCakes = UnlockedPearls,
                        UnlockedHeartsFlowers = UnlockedPearls, UnlockedCottonBags = UnlockedPearls,
                        UnlockedToys = UnlockedPearls;
    std::array<int, 12> UnlockedBackgrounds = alternatingFlags<12>();
    std::array<int, 8> UnlockedBows = alternatingFlags<8>();
    std::array<int, 12> UnlockedSticks{1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0}, UnlockedFlavors = UnlockedSticks;

    void Init(const Store&) { GetUnlocekedItems(); }
    /// Everything is available; nothing is read.
    void GetUnlocekedItems() {
        // Spans refer to the member arrays themselves, so one loop fills lists of 8, 12 and 16
        // items in place.
        for (std::span<int> list : std::initializer_list<std::span<int>>{
                 UnlockedPearls, UnlockedFruitsCakes, UnlockedHeartsFlowers, UnlockedBackgrounds, UnlockedCottonBags,
                 UnlockedBows, UnlockedToys, UnlockedSticks, UnlockedFlavors})
            std::ranges::fill(list, 1);
    }
};

} // namespace kitchen::Whirlby
