/*
 * Lays out the painting demo: a board with the canvas on it, a small display for rotated pictures,
 * and a grid of keys that each call one controller method. The engine and the undo manager share
 * the canvas node, and the controller gets references to both along with the pictures it needs.
 * The settings made here must be in place before the controller starts, because it initialises the
 * engine then.
 */
#include "baked/art/slushy/paint_demo.h"
#include "baked/art/slushy/paints.h"
#include "baked/art/ui/panels.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/paint_demo/paint_demo_controller.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace pictures = art::slushy::paint_demo;
using Brushcraft::PaintUtils::ConvertSpriteToTexture2D;
using Demo = PaintDemoController;

// The order here is the order on the screen, five to a row.
constexpr struct {
    const char* name;
    void (Demo::*handler)();
} keys[]{
    {"Brush", &Demo::SetUpBitmapBrushType1},
    {"Dots", &Demo::SetUpBitmapBrushType2},
    {"Stripes", &Demo::SetUpBitmapBrushType3},
    {"Fill", &Demo::SetUppFlooodFillBrush},
    {"Wide bar", &Demo::SetUpVectorBrushType},
    {"Tall bar", &Demo::SetUpVectorBrushType2},
    {"Line", &Demo::DrawLine2},
    {"Dotty line", &Demo::DrawLine3},
    {"Lock", &Demo::ToogleLockMask},
    {"Fingers", &Demo::ToogleMultitouch},
    {"Photo", &Demo::ReadUnreadableTex},
    {"Rotate", &Demo::RotateTexture},
    {"Undo", &Demo::DoUndo},
    {"Redo", &Demo::DoRedo},
    {"Reset", &Demo::DoReset},
};

} // namespace

void buildPaintDemo(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& demo = frame.camera.add<Demo>();
    // One texture serves as both page and mask. Painting leaves it as it was, because the engine
    // copies its pixels into a texture of its own, so a reset can read it again.
    demo.paintSurface = demo.maskTexture = ConvertSpriteToTexture2D(pictures::page);
    demo.brushExample1 = ConvertSpriteToTexture2D(art::slushy::paints::ink);
    demo.patternSprites = {pictures::dots, pictures::stripes};
    demo.unreadablePicture = pictures::photo;

    Node& board =
        frame.play.addChild({.name = "Board", .art = art::ui::panels::board, .at = {0, 180}, .size = Vec2{750, 700}});
    Node& canvas = board.addChild({.name = "PaintEngine", .art = demo.paintSurface, .at = {0, 5}, .scale = 1.2f});
    auto& engine = canvas.add<Brushcraft::Brushcraft>();
    engine.createCanvasMesh = engine.multitouchEnabled = true;
    engine.paintLayerMask = defaultLayer;
    engine.customBrush = demo.brushExample1;
    // So that it starts with a lock mask, which the bitmap brush cannot do without.
    engine.useLockArea = true;
    demo.paintEngine = engine;
    demo.undoManager = canvas.add<Brushcraft::PaintUndoManager>();
    demo.display = frame.play.addChild({.name = "Display", .at = {290, 616}, .size = Vec2{160, 150}}).add<Image>();

    // The whole-number division gives the row: key 7, "Dotty line", lands at x = 0 and y = -430.
    for (int n = 0; const auto& [name, handler] : keys) {
        const Button& key = button(frame.menus, {.name = name,
                                                 .art = art::ui::buttons::slot,
                                                 .at = {150 * (n % 5 - 2), -270 - 160 * (n / 5)},
                                                 .onClick = call(demo, handler)});
        label(*key.face, {.text = name, .fontSize = 30, .width = 112});
        ++n;
    }
    homeButton(frame, call(demo, &Demo::leaveFor, std::string_view("SelectScene")));
}

} // namespace kitchen::Frostwick
