/*
 * Builds the layered cup, its lid and its slush from pictures. Children added later lie in front,
 * so the slush stands between the back and the front wall, and a lid, added to the finished cup,
 * comes before them all.
 */
#include "games/slushy/cup/cup_layout.h"

#include "baked/art/slushy/cup.h"
#include "baked/art/slushy/slush.h"
#include "framework/widgets/widgets.h"

namespace kitchen::Frostwick {

namespace pictures = art::slushy::cup;

Cup addCup(Node& parent, Vec2 at, float scale, Vec2 slushSize) {
    Node& root = parent.addChild({.name = "Cup", .at = at, .scale = scale});
    groundShadow(root, {0, cupFoot}, 330);
    root.addChild({.name = "Back", .art = pictures::back});
    Node& inSlush = root.addChild({.name = "InSlush"});
    Node& mask = root.addChild({.name = "SlushMask", .art = pictures::inside, .clip = Clipping::HiddenMask});
    Image& slush = addSlush(mask, slushSize);
    Node& onSlush = root.addChild({.name = "OnSlush"});
    Node& front = root.addChild({.name = "CupFront", .art = pictures::front, .size = cupFrontSize});
    return {root, inSlush, slush, onSlush, front.image()};
}

Node& addLid(const Cup& cup) { return cup.root.addChild({.name = "Lid", .art = pictures::lid}); }

Image& addSlush(Node& parent, Vec2 size) {
    // The picture's lowest rows are never painted, so it begins a little under the foot.
    Node& floor = marker(parent, {0, cupFoot - 4}, "Floor");
    // With its pivot at the bottom, the slush rises by its height alone. From -260, the topped
    // size of 710 reaches 450, which is `cupHole`.
    return floor.addChild({.name = "Slush", .size = size, .pivot = Vec2{0.5f, 0}}).add<Image>();
}

Image& slushMass(Node& parent, NodeDef def) {
    def.art = art::slushy::slush::mass;
    Node& mass = parent.addChild(def);
    // The frost fills the mass and so follows it when its height changes, as it does in the
    // blender.
    mass.addChild({.name = "Frost",
                   .art = art::slushy::slush::frost,
                   .anchor = anchor::fill,
                   .size = Vec2{},
                   .pivot = Vec2{0.5f, 0.5f}});
    return mass.image();
}

} // namespace kitchen::Frostwick
