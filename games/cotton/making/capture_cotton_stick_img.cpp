/*
 * Copies the decorated cotton, and then the toys, onto the rig's canvas and shares a picture of
 * each. Both shots use the same canvas: Screenshot1 switches it on and fills it, and Screenshot2
 * hides what the first one showed before it adds the toys, so it has to come second.
 */
#include "games/cotton/making/capture_cotton_stick_img.h"

#include "games/cotton/finished_cotton.h"

namespace kitchen::Whirlby {

void CaptureCottonStickImg::Screenshot1() {
    rig.canvas2->setActive(true);
    const Node& cotton = RTDecorationHolder->child("StickHolder/Cotton");
    Cotton->image().setSprite(cotton.image().sprite());
    Cotton->image().color = cotton.image().color;
    mirror(cotton, *Cotton);
    copyDecorations(*RTDecorationHolder, *DecorationsHolder);
    stage().shared<FinishedCotton>().cottonStickFinished = rig.whole();
}

void CaptureCottonStickImg::Screenshot2() {
    Cotton->setActive(false);
    DecorationsHolder->setActive(false);
    copyDecorations(RTDecorationHolder->child("ToysHolder"), *ToysHolder);
    stage().shared<FinishedCotton>().cottonStickToys = rig.whole();
}

void CaptureCottonStickImg::mirror(const Node& original, Node& copy) const {
    // The canvas has its own place in the world: with the canvas at (50, 0), an original at (0,
    // -2) is copied to (50, -2).
    copy.setWorldPosition(original.worldPosition() + rig.canvas2->worldPosition());
}

void CaptureCottonStickImg::copyDecorations(const Node& from, Node& to) const {
    mirror(from, to);
    for (const Ref<Node> placed : from.children())
        if (placed->name.starts_with(decorationPrefix))
            to.addChild({.name = placed->name,
                         .art = placed->image().sprite(),
                         .at = placed->position,
                         .size = placed->size,
                         .rotation = placed->rotation,
                         .keepAspect = true});
}

} // namespace kitchen::Whirlby
