/*
 * Makes the four things that are poured into the bowl from one table, so that they share their
 * dragging, their beckoning and their target. Each is built around its spout as the origin, which
 * lets a single marker over the bowl serve as the target for them all. Their clips differ in tilt,
 * timing and stream, and the pitcher has a drawing and a clip of its own.
 */
#include "games/icecream/mix_fill/ingredients_layout.h"

#include "baked/art/icecream/mixing.h"
#include "common/pouring/pour_layout.h"
#include "framework/widgets/effects.h"
#include "games/icecream/mix_fill/turn_cue.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::mixing;

constexpr float rowY = -664;

struct Ingredient {
    // Kind and state are kept apart because they are not always the same word: the sugar is of the
    // kind "Sugar" but plays the state "Flour".
    const char *name, *kind, *state;
    /// None for the pitcher.
    Sprite art;
    /// Where it stands, and the way from its spout to there.
    float x;
    Vec2 foot;
    PourDef pour;
};

/// Its origin is its spout.
void addIngredient(Node& parent, const Ingredient& def, int number, Node& target) {
    // Subtracting the foot puts the foot, and not the spout, on the row. The milk's spout is at
    // -294 - 96 = -390 across and -664 + 246 = -418 up.
    Node& root = parent.addChild({.name = def.name, .at = Vec2{def.x, rowY} - def.foot});
    Node& shadow = groundShadow(root, def.foot, 150);
    Node& holder = root.addChild({.name = "AnimationHolder"});
    Node& vessel =
        def.art ? holder.addChild({.name = "Vessel", .art = def.art, .touchable = true}) : addPitcher(holder);
    if (def.art) vessel.image().touchMargin = 16;

    auto& item = root.add<DragItem>();
    item.ItemNo = number;
    item.animationType = def.kind;
    item.TargetPoint = {target};
    item.testDistance = 2;
    item.bTestOnlyOnEndDrag = false;
    item.Shadow = shadow.image();
    // The hop takes from 0.3 to 1.1 seconds of a loop of 1.5, which leaves a pause between hops.
    // It moves the holder and not the root, so the shadow stays on the ground.
    item.animator =
        holder.add<Animator>()
            .state("Rest", {{keys::y(holder, {{0, 0}})}})
            .state("Beckon", {.tracks = {keys::y(holder, {{0.3f, 0}, {0.55f, 34, Ease::Out}, {1.1f, 0, Ease::Bounce}})},
                              .seconds = 1.5f,
                              .loop = true})
            .state(def.state, def.art ? pouring(vessel, def.pour) : pitcherPouring(vessel, def.pour))
            .transition({.from = "Rest", .to = "Beckon", .when = "bDue"})
            .transition({.from = "Beckon", .to = "Rest", .when = "bDue", .is = false, .fade = 0.1f});
    root.add<TurnCue>();
}

} // namespace

Node& addIngredients(Node& parent, Node& spout, float drop) {
    constexpr Color syrup = rgb(0xF2A02E);
    const Ingredient row[]{
        {"Milk",
         "Milk",
         "Milk",
         parts::milk,
         -294,
         {96, -246},
         {.tilt = 84, .from = 0.85f, .until = 4.2f, .settle = 0.6f, .drop = drop + 24, .width = 34, .color = white}},
        {"Sugar",
         "Sugar",
         "Flour",
         parts::sugar,
         -108,
         {80, -214},
         {.tilt = 98, .from = 0.9f, .until = 2.9f, .drop = drop, .width = 40, .color = white}},
        {"Water", "Cream", "Cream", {}, 84, {106, -230}, {.from = 0.45f, .until = 2.1f, .drop = drop, .width = 30}},
        {"Sirup",
         "Sirup",
         "Sirup",
         parts::syrup,
         312,
         {0, -256},
         {.tilt = 125, .from = 0.7f, .until = 2.4f, .drop = drop, .width = 22, .color = syrup}},
    };
    // Numbers follow the order of the table, from 1 for the milk to 4 for the syrup, so moving a
    // row changes the item numbers.
    for (int number = 1; const Ingredient& ingredient : row) addIngredient(parent, ingredient, number++, spout);
    return marker(parent, {row[0].x, rowY + 110});
}

} // namespace kitchen::Icecream
