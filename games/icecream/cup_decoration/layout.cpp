/*
 * Lays out the cup-dressing scene with two cups built from one definition: the one the child sees,
 * and a copy on the capture rig's canvas. The dresser is given both, while the capture gets the
 * two sticker holders and copies from one to the other when Next is pressed. The scene controller
 * ties them together and answers the buttons.
 */
#include "baked/art/icecream/servings.h"
#include "baked/art/ui/rooms.h"
#include "common/cup/dressing_layout.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/cup_decoration/cup_decoration_scene.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {

void buildCupDecoration(Node& root) {
    namespace parts = art::icecream::servings;
    // Both cups use this zoom, so sticker places carry over unchanged.
    constexpr CupDef cup{.body = parts::cupBody, .outline = parts::cupOutline, .zoom = 1.5f};
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::ui::rooms::parlour});
    auto& scene = frame.camera.add<CupDecorationScene>();

    Node& place = frame.play.addChild({.name = "Cup", .at = {0, -120}});
    groundShadow(place, {0, -200}, 520);
    // Only the visible cup gets a back, so the captured picture has none.
    place.addChild({.name = "CupBack", .art = parts::cupBack, .scale = cup.zoom});
    const CupLayers shown = addCupLayers(place, cup);

    auto& capture = frame.camera.add<CaptureImage>();
    capture.rig = CaptureRig::addTo(root);
    // The rectangle grows with the cup: at zoom 1.5, art 400 wide needs 600.
    capture.SC_CupImageRect =
        capture.rig.canvas2->addChild({.name = "SC_CupImageRect", .size = parts::cup.bounds.size() * cup.zoom});
    const CupLayers copy = addCupLayers(*capture.SC_CupImageRect, cup);
    capture.StickersHolder = shown.StickersHolder;
    capture.SC_StickersHolder = copy.StickersHolder;
    scene.capture = capture;

    // The fence narrows downwards like the cup, from 670 wide at y 200 to 600 at y -235.
    scene.dresser = cupDresser(frame, {.shown = shown,
                                       .copy = copy,
                                       .fence = Shape::polygon({{-335, 200}, {335, 200}, {300, -235}, {-300, -235}}),
                                       .patternsX = -140,
                                       .stickersX = 140});

    homeButton(frame, call(scene, &CupDecorationScene::ButtonHomeClicked));
    nextButton(frame, call(scene, &CupDecorationScene::ButtonNextClicked)).setActive(true);
    replayButton(frame, call(scene, &CupDecorationScene::ButtonReplayClicked));
    scene.PopupAreYouSure = leaveQuestion(frame, call(scene, &CupDecorationScene::ButtonHomeYesClicked),
                                          call(scene, &CupDecorationScene::ButtonHomeNoClicked));
}

} // namespace kitchen::Icecream
