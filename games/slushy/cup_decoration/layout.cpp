/*
 * Builds the cup painting scene: the cup in play, a second one on the capture rig's canvas, and a
 * pop-up with an easel and ten colours. One function makes both cups, so what is captured has the
 * same layers, order and scale as what is seen. The builder then hands the nodes to the scene, the
 * capturer and the dresser, which act on them once the scene runs; the buttons call back into the
 * scene.
 */
#include "baked/art/slushy/cup.h"
#include "baked/art/slushy/paints.h"
#include "common/cup/dressing_layout.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/cup/cup_layout.h"
#include "games/slushy/cup_decoration/cup_decoration_scene.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace cup = art::slushy::cup;
namespace paints = art::slushy::paints;

// Shared by both cups, the shadow and the captured rectangle, so that a print comes out at the
// size of the cup on show.
constexpr float zoom = 1.3f;
// The canvas's collider carries this layer and the engine's mask names it; the two must agree.
constexpr Layers paintLayer = 1 << 10;
/// In the order of `paints::blob`.
constexpr Color colors[]{rgb(0xF5425D), rgb(0xFF9F2E), rgb(0xFFD93B), rgb(0x6FD44B), rgb(0x22C7B0),
                         rgb(0x4FC3F7), rgb(0x3F6FE8), rgb(0xAE7BEA), rgb(0xFF8FB5), rgb(0x9A5B34)};

// References to nodes that the parent owns; they hold only as long as that cup's tree does.
struct PaintedCup {
    Image& wall;
    CupLayers layers;
    Image& paint;
};

/// The cup's near wall, with the paint over the pattern and under the stickers.
PaintedCup addPaintedCup(Node& parent) {
    Image& wall = parent.addChild({.name = "CupMask2", .art = cup::clearWall, .scale = zoom}).image();
    const CupLayers layers =
        addCupLayers(parent, {.body = cup::body, .outline = cup::outline, .zoom = zoom, .seeThrough = true});
    Node& paint = layers.CupMask.addChild({.name = "PaintedTex", .size = layers.CupMask.size});
    // A new child comes last, over the stickers. Taking the index of the stickers' mask slips the
    // paint in just before it.
    paint.setSiblingIndex(layers.StickersHolderMask.siblingIndex());
    return {wall, layers, paint.add<Image>()};
}

// The order of the children is the order of drawing: the canvas goes between wall and outline, so
// that strokes never cover the cup's edge.
void addEasel(Node& content, CupDecorationScene& scene) {
    Node& easel = content.addChild({.name = "Easel", .at = {0, 184}, .scale = 1.17f});
    groundShadow(easel, {0, cupFoot}, 330);
    easel.addChild({.name = "Back", .art = cup::back});
    easel.addChild({.name = "Wall", .art = paints::paintedWall});
    Node& canvas = easel.addChild({.name = "PaintEngine", .size = cup::body.bounds.size(), .active = false});
    easel.addChild({.name = "Outline", .art = cup::outline});

    canvas.add<Image>();
    // The whole rectangle takes the finger, the corners outside the cup too; there the mask keeps
    // paint from showing.
    auto& collider = canvas.add<Collider>(Shape::nodeRect());
    collider.layer = paintLayer;
    collider.trigger = true;
    auto& engine = canvas.add<Brushcraft::Brushcraft>();
    engine.paintLayerMask = paintLayer;
    engine.brushSize = 18;

    scene.paintEngine = engine;
    scene.inkBrush = Brushcraft::PaintUtils::ConvertSpriteToTexture2D(paints::ink);
    scene.maskTexture = Brushcraft::PaintUtils::ConvertSpriteToTexture2D(paints::bodyMask);
}

void addPaintingPopUp(const SceneFrame& frame, CupDecorationScene& scene) {
    const auto [root, content] =
        popUp(frame, "PopUpFingerPainting",
              {.title = "Paint",
               .size = {712, 1280},
               .onClose = call(scene, &CupDecorationScene::ButtonClosePopUpFingerPaintingClicked)});
    scene.PopUpFingerPainting = root;
    addEasel(content, scene);

    // A span only views the array, which works because `colors` has static storage and outlives
    // the scene.
    scene.paintingColors = colors;
    // Added before the buttons, to lie behind whichever one it marks.
    scene.ColorButtonBG = content.addChild({.name = "ColorButtonBG", .art = paints::chosen});
    // Two rows of five. For n = 7 the column is 7 % 5 - 2 = 0 and the row 1, so the button stands
    // at (0, -338). The callback gets n from 0, though the names count from 1, and `paints::blob`
    // needs an entry for each colour.
    for (int n = 0; n < std::ssize(colors); ++n)
        scene.colorButtons.push_back(
            button(content, {.name = "ButtonColor" + std::to_string(n + 1),
                             .art = paints::blob[n],
                             .at = {132 * (n % 5 - 2), -208 - 130 * (n / 5)},
                             .onClick = call(scene, &CupDecorationScene::ButtonChangeColorClicked, n)})
                .node());
    button(content, {.name = "ButtonAccept",
                     .art = art::ui::buttons::yes,
                     .at = {0, -492},
                     .scale = 1.2f,
                     .onClick = call(scene, &CupDecorationScene::ButtonAcceptFingerPaintingClicked)});
}

} // namespace

void buildCupDecoration(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& scene = frame.camera.add<CupDecorationScene>();

    Node& place = frame.play.addChild({.name = "Cup", .at = {0, -60}});
    groundShadow(place, {0, cupFoot * zoom}, 330 * zoom);
    place.addChild({.name = "Back", .art = cup::back, .scale = zoom});
    const PaintedCup shown = addPaintedCup(place);

    auto& capture = frame.camera.add<CaptureImage>();
    capture.rig = CaptureRig::addTo(root);
    capture.SC_CupImageRect = capture.rig.canvas2->addChild({.name = "SC_CupImageRect", .size = cupFrontSize * zoom});
    const PaintedCup copy = addPaintedCup(*capture.SC_CupImageRect);
    // The captured wall lies over the slush, whose layers and level must show through the print.
    copy.layers.CupPattern.node().alpha = 0.42f;
    // The cup on show has no slush behind its pattern, so it can be far less transparent than the
    // copy.
    shown.layers.CupPattern.node().alpha = 0.8f;
    capture.StickersHolder = shown.layers.StickersHolder;
    capture.StickersHolderMask = shown.layers.StickersHolderMask;
    capture.SC_StickersHolderMask = copy.layers.StickersHolderMask;
    scene.capture = capture;

    // The first must be the wall that addPaintedCup puts on, for that is how the cup starts out.
    scene.CupMaskSprites = {cup::clearWall, paints::paintedWall};
    scene.CupMask2 = shown.wall;
    scene.paintedTex = shown.paint;
    scene.SC_CupMask2 = copy.wall;
    scene.SC_paintedTex = copy.paint;

    // The dresser gets the layers of both cups, so that a pattern or sticker can reach the
    // captured one too. The fence narrows from 600 at the top to 480 at the bottom, as the cup
    // does.
    scene.dresser = cupDresser(frame, {.shown = shown.layers,
                                       .copy = copy.layers,
                                       .fence = Shape::polygon({{-300, 350}, {300, 350}, {240, -360}, {-240, -360}}),
                                       .patternsX = 0,
                                       .stickersX = 250});
    // Completes the row of three buttons: paint at -250, patterns at 0, stickers at 250.
    dressingButton(frame, "ButtonPaint", paints::emblem, -250,
                   call(scene, &CupDecorationScene::ButtonShowPopUpFingerPaintingClicked));
    addPaintingPopUp(frame, scene);

    addWayHome(frame, scene);
    // On from the start, so the child can press it before painting anything.
    nextButton(frame, call(scene, &CupDecorationScene::ButtonNextClicked)).setActive(true);
    replayButton(frame, call(scene, &CupDecorationScene::ButtonReplayClicked));
}

} // namespace kitchen::Frostwick
