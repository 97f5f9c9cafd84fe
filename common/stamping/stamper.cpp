/*
 * Turns a press on a collider into two equal stamps, one on show and one for capture, while
 * stamping is on, the limit is not reached and no menu is open.
 */
#include "common/stamping/stamper.h"

#include "engine/physics/physics.h"

namespace kitchen {

void Stamper::SetCreateDecoration(Sprite decoration) {
    bEnableCreateDec = true;
    sNewDecoration = std::move(decoration);
}

void Stamper::onFrame() {
    if (!input().pointerWentDown() || !bEnableCreateDec) return;
    if (decCounter >= decorationMaxCount || !menus().activeMenu.empty()) return;
    const Vec2 point = input().pointerWorld();
    if (stage().physics().overlapPoint(point).empty()) return;

    // The world point goes to canvas units and then into the holder's own space. The twin reuses
    // these local values, random angle included, so both holders must be laid out alike to match.
    const NodeDef stamp{.name = fmt::format("dec{:02}", decCounter++),
                        .art = sNewDecoration,
                        .at = decorationsHolder->toCanvas().inverse()(point * canvasPerWorld),
                        .size = Vec2{100, 100},
                        .rotation = turnsStamps ? float(stage().random.range(0, 360)) : 0,
                        .keepAspect = true};
    decorationsHolder->addChild(stamp);
    decorationsHolderCapture->addChild(stamp);
    tutorial().StopTutorial();
    sounds().StopAndPlay_Sound(Sound::Decoration);
}

} // namespace kitchen
