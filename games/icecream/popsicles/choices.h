#pragma once

#include "baked/art/common/decorations.h"
#include "baked/art/common/dishes.h"
#include "baked/art/icecream/chocolate.h"
#include "baked/art/icecream/popsicles.h"
#include "engine/core/color.h"

// What a popsicle can be made with, in the order of the strips' pictures.

namespace kitchen::Icecream {

struct Juice {
    Art label;
    Color color;
};

inline constexpr auto juices = [] {
    using namespace art::common::decorations;
    return std::to_array<Juice>({
        {strawberry, rgb(0xFF5C7A)},
        {orange, rgb(0xFFA033)},
        {lemon, rgb(0xFFE44D)},
        {kiwi, rgb(0x8EDB4F)},
        {blueberries, rgb(0x5BA4FF)},
        {grapes, rgb(0xB774F5)},
        {raspberry, rgb(0xFF96CC)},
        {mint, rgb(0x5FE0C0)},
        {cherries, rgb(0xDB3550)},
        {coconut, rgb(0xFFF4E0)},
    });
}();

struct Chocolate {
    /// Once melted.
    Color color;
    Art piece, dishBack, dishFront;
};

inline constexpr auto chocolates = [] {
    using namespace art::icecream::chocolate;
    using namespace art::common::dishes;
    return std::to_array<Chocolate>({
        {rgb(0xA0603A), piece_milk, back_blue, front_blue},
        {rgb(0xFFF0D2), piece_white, back_pink, front_pink},
        {rgb(0xFF9CC0), piece_pink, back_purple, front_purple},
        {rgb(0x5E3320), piece_dark, back_yellow, front_yellow},
    });
}();

/// The entry for a choice of the record, which counts from 1; the first while none is made.
constexpr const auto& chosen(const auto& table, int number) { return table.at(size_t(std::max(number, 1) - 1)); }

} // namespace kitchen::Icecream
