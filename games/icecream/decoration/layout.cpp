/*
 * Lays out the decorating scene and its hidden twin for the capture. Each treat is built twice,
 * once in play and once on the rig's canvas, where it is stripped of tableware, centred and given
 * the rectangle to cut out. Which recipe is kept is settled only when the scene starts, so all the
 * copies are prepared here.
 */
#include "baked/art/icecream/eating.h"
#include "common/stamping/decoration_sets.h"
#include "common/strips/strips.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/captures/capture_image.h"
#include "games/icecream/decoration/icecream_decoration.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

/// Leaves only what is eaten and can be seen, in the middle of the capture, and gives it its rectangle.
void prepareForCapture(const Treat& copy) {
    for (Ref<Node> part : copy.tableware) part->setActive(false);
    Node& root = *copy.root;
    const Node& holder = *copy.DecorationsHolder;
    // The holder's offset from the root. If it sits 150 above, the root moves down 150, which
    // brings the holder to where the root's origin would be at position zero.
    const Vec2 middle = holder.canvasPosition() - root.canvasPosition();
    root.position = -middle;
    // Placed over the holder, since `at` is relative to the root. It must be child 0, because
    // `ScreenshotIceCreamToEat` finds it by position.
    root.addChild({.name = "SCRect", .at = middle, .size = holder.size}).setSiblingIndex(0);

    const auto* serving = std::get_if<Serving>(&copy.model);
    // Treats of another model, and servings without a cup front, have nothing to hide.
    if (!serving || !serving->CupFront) return;
    // The cup's front is not eaten, so this image serves as a mask that keeps just the part of the
    // serving above the cup.
    auto& mask = serving->root->add<Image>();
    mask.sizesNode = true;
    mask.setSprite(art::icecream::eating::aboveCup);
    serving->root->clip = Clipping::HiddenMask;
}

void addCapture(Node& root, const SceneFrame& frame, IcecreamDecoration& scene) {
    auto& capture = frame.camera.add<CaptureImage>();
    capture.rig = CaptureRig::addTo(root);
    capture.savedImg = root.addChild({.name = "SavedImage", .active = false}).add<Image>();
    scene.SC_Icecreams = addTreats(*capture.rig.canvas2);
    for (const Treat& copy : scene.SC_Icecreams) prepareForCapture(copy);
}

} // namespace

void buildIceCreamDecoration(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::icecream::eating::table});
    auto& scene = frame.camera.add<IcecreamDecoration>();
    scene.stamper = frame.camera.add<Stamper>();
    scene.stamper->decorationMaxCount = 1000;
    scene.stamper->turnsStamps = true;

    twinkles(frame.play, {0, 100}, {680, 620});
    scene.Icecreams = addTreats(frame.play);
    addCapture(root, frame, scene);

    // Tabs and menu are built from the same `decorationSets`, so a tab's number is always a valid
    // set in the menu.
    decorationTabs(frame.menus, int(std::size(decorationSets)),
                   std::bind_front(&IcecreamDecoration::ButtonSelectDecorationMenu, &scene));
    scene.decorationsMenu = decorationMenu(frame.menus, {.name = "DecorationsMenu"},
                                           {std::begin(decorationSets), std::end(decorationSets)});

    // Order matters: hint 0 points at the menu on arrival, and hint 1 at the treat once a
    // decoration is chosen.
    frame.addHint(secondSlot(*scene.decorationsMenu));
    frame.addHint(marker(frame.play, {0, 130}));

    addWayHome(frame, scene);
    nextButton(frame, call(scene, &IcecreamDecoration::ButtonNextClicked)).setActive(true);
    replayButton(frame, call(scene, &IcecreamDecoration::ButtonReplayClicked)).setActive(true);
}

} // namespace kitchen::Icecream
