/*
 * Answers which pointing gesture belongs to a scene's nth hint, from a table built at compile
 * time. The lookup compares scene names row by row, so a name must match exactly.
 */
#include "framework/tutorial/hints.h"

namespace kitchen {
namespace {

using enum Hint::Kind;

// Five slots fit the longest row, "FryChips". Shorter rows leave the rest empty, and a longer one
// does not compile until the array grows.
struct SceneHints {
    std::string_view scene;
    std::optional<Hint> hints[5];
};

constexpr Hint tap(int marker, float delay = 0) { return {Tap, marker, delay}; }
constexpr Hint slide(int marker, float delay = 0) { return {Slide, marker, delay}; }

constexpr SceneHints table[]{
    // Ice creams and popsicles.
    {"CupDecoration", {tap(0, 1)}},
    {"CutFruit", {tap(0, 1), slide(1, 1)}},
    {"MakePopsicle", {tap(0, 1), tap(1, 1)}},
    {"FreezeIceCream", {slide(0, 1), slide(1, 1), slide(2, 1)}},
    {"FreezePopsicle", {slide(0, 1), slide(1, 1)}},
    {"IceCreamDecoration", {tap(0, 1), tap(1, 1)}},
    {"MakeAndFreezePopsicle", {tap(0, 2), tap(1, 2), slide(2, 2)}},
    {"MeltChocolate", {tap(0, 2), tap(1, 2), slide(2, 2)}},
    {"MixFill", {slide(0, 1), tap(1, 3), slide(2, 1)}},
    // Slushies.
    {"CupDecoration1", {tap(0, 1)}},
    {"CutFruit1", {slide(0)}},
    {"DrinkSlush1", {tap(0)}},
    {"MakeIce1", {tap(0, 1), slide(1, 1), slide(2, 1)}},
    {"MixSlush1", {slide(0), slide(1)}},
    {"SlushDecoration1", {tap(0), tap(1), slide(2)}},
    // Potato chips.
    {"Garden", {slide(0, 2)}},
    {"PeelPotato", {slide(0), slide(1), slide(2)}},
    {"CutPotato", {slide(0)}},
    {"FryChips", {tap(0, 1), tap(1, 1), tap(1), slide(2, 3), slide(3, 2)}},
    {"AddSpices", {tap(0, 3), tap(0, 8)}},
    {"PackingMachine", {tap(0, 3), tap(0, 8)}},
    {"ShelvesScene", {slide(0)}},
};

} // namespace

// The place in the row is the hint number, which may differ from the marker: "AddSpices" with n =
// 1 gives a tap on marker 0 after 8 s.
std::optional<Hint> findHint(std::string_view scene, int n) {
    for (const SceneHints& row : table)
        if (row.scene == scene && n >= 0 && n < int(std::size(row.hints))) return row.hints[n];
    // Reached for an unknown scene and for an n outside 0 to 4.
    return {};
}

} // namespace kitchen
