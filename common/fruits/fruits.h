#pragma once

#include <span>

#include "baked/art/common/fruits.h"
#include "engine/core/color.h"

namespace kitchen {

/// Something to cut up for its flavour.
struct FruitKind {
    /// 200 units square, for buttons and labels.
    Art whole;
    /// 72 units square: what lies in a dish or tumbles into a bowl.
    Art piece;
    /// Of its juice, its slush and its ice cream.
    Color color;
};

/// The fruits, then the two chocolates. The records' fruit and flavour numbers count these from 1.
inline constexpr auto fruitKinds = [] {
    using namespace art::common::fruits;
    return std::to_array<FruitKind>({
        {strawberry, strawberryPiece, rgb(0xFF7FA3)},
        {banana, bananaPiece, rgb(0xFFEB8F)},
        {orange, orangePiece, rgb(0xFF9A3C)},
        {blueberry, blueberryPiece, rgb(0x8486F0)},
        {kiwi, kiwiPiece, rgb(0x74CC4B)},
        {cherry, cherryPiece, rgb(0xDE3558)},
        {watermelon, watermelonPiece, rgb(0xFF7070)},
        {pineapple, pineapplePiece, rgb(0xFFD93F)},
        {apple, applePiece, rgb(0xBFEB74)},
        {mango, mangoPiece, rgb(0xFFBB45)},
        {whiteChocolate, whiteChocolatePiece, rgb(0xFFF1D6)},
        {chocolate, chocolatePiece, rgb(0xA3633F)},
    });
}();

/// Without the chocolates.
inline constexpr std::span<const FruitKind, 10> trueFruits = std::span(fruitKinds).first<10>();

} // namespace kitchen
