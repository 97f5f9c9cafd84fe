/*
 * Builds the scene in which the slush is stamped, closed with a lid and given a straw. The cup in
 * play has a copy on the capture rig's canvas, from which the finished slush is printed. The
 * animators made here hold the movements that the scene plays by name, and their times are matched
 * by the waits in the scene's sequences. Stamps, menu and straws are built by separate helpers
 * that all fill in the same scene component.
 */
#include "baked/art/slushy/slush.h"
#include "baked/art/slushy/straws.h"
#include "common/stamping/decoration_sets.h"
#include "common/strips/strips.h"
#include "engine/physics/collider.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/cup/cup_layout.h"
#include "games/slushy/decoration/slush_decoration_scene.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace straws = art::slushy::straws;

/// The scale of the cup and the straws when it has made room for them, and its scale before.
constexpr float sideBySide = 0.85f, alone = 1.18f;
// The cup's height when it stands aside is worked out from the pot's: y + cupFoot * sideBySide =
// potRest.y, so that cup and pot stand on one line although their origins differ.
constexpr Vec2 cupRest{0, -50}, potRest{-196, -560}, cupAside{192, potRest.y - cupFoot*sideBySide};

// Each state begins where the one before it ends, in place and in scale, or the cup would jump. In
// "CupClose" the lid lands at 0.9 s and the cup moves aside only from 1.2 s to 2 s, so the scene
// can swap the slush under a closed lid at 1 s.
Animator& animateCup(Node& cup, Node& lid) {
    constexpr Vec2 parked{-860, cupRest.y}, shown{0, -250};
    cup.position = parked;
    lid.setActive(false);
    return cup.add<Animator>()
        .state("Waiting")
        .state("ShowCup2", {{keys::position(cup, {{0, parked}, {0.9f, cupRest, Ease::Back}}),
                             keys::rotation(cup, {{0, 8}, {0.65f, -3}, {1, 0}})}})
        .state("CupClose", {{keys::active(lid, {{0, true}}), keys::y(lid, {{0, 520}, {0.9f, 0, Ease::Bounce}}),
                             keys::position(cup, {{1.2f, cupRest}, {2, cupAside}}),
                             keys::scale(cup, {{1.2f, alone}, {2, sideBySide}})}})
        .state("CupFinishDecorating", {{keys::position(cup, {{0, cupAside}, {0.9f, shown, Ease::Back}}),
                                        keys::scale(cup, {{0, sideBySide}, {0.9f, 1.1f, Ease::Back}}),
                                        keys::rotation(cup, {{1, 0}, {1.4f, 4}, {2, -4}, {2.6f, 0}})}});
}

void addStamping(Node& root, const Cup& cup, SlushDecorationScene& scene) {
    // Far enough within the cup's wall and its lid for a stamp to show nearly whole.
    scene.CupCollider2D = cup.root.addChild({.name = "CupCollider2D"});
    // The shape widens from 250 at the foot to 344 at height 290, then closes in a dome at 390, so
    // stamps may also land on the heap above the rim.
    scene.CupCollider2D->add<Collider>(Shape::polygon(
        {{-125, -225}, {125, -225}, {172, 290}, {130, 355}, {50, 390}, {-50, 390}, {-130, 355}, {-172, 290}}));

    scene.capture = scene.node().add<CaptureImage>();
    scene.capture->rig = CaptureRig::addTo(root);
    Node& canvas = *scene.capture->rig.canvas2;
    Node& copy = canvas.addChild({.name = "SC_Cup"});
    scene.SlushImageCapture = addSlush(copy, pouredSlushSize);
    // The print is taller than the poured slush. Its centre lies half its own height above the
    // slush's floor, so the extra room is all at the top, where the heap is.
    const float floor = scene.SlushImageCapture->node().parent()->position.y;
    scene.capture->SC_CupImageRect =
        canvas.addChild({.name = "SC_CupImageRect", .at = {0, floor + toppedSlushSize.y / 2}, .size = toppedSlushSize});

    scene.stamper = scene.node().add<Stamper>();
    scene.stamper->decorationMaxCount = 50;
    // Over the cup's wall, or a sticker would hide the answer to a tap. They sink into the slush as the lid shuts.
    scene.stamper->decorationsHolder = cup.root.addChild({.name = "Decorations"});
    scene.stamper->decorationsHolderCapture = copy.addChild({.name = "Decorations"});
}

void addMenu(const SceneFrame& frame, SlushDecorationScene& scene) {
    Node& bar = layer(frame.menus, "BottomMenu");
    Node& tabs = decorationTabs(
        bar, 2, [&scene](int page) { page == 0 ? scene.ButtonDecorateFruit() : scene.ButtonDecorateCandy(); });
    // The sets stand in the order of the tabs, fruits and then candies, because the scene uses the
    // page number as an index into them.
    scene.decorationsMenu = decorationMenu(bar, {.color = rgb(0x4FC3F7)}, {decorationSets[0], decorationSets[1]});
    scene.decorationsMenu->rewinds = false;
    scene.decorationsMenu->inertia = 1;

    // The order matters: `up` keeps the place the tabs were built at before the second declarator
    // lowers them to -80, where they wait for "Show".
    const float up = tabs.position.y, down = tabs.position.y = -80;
    scene.animBottomMenu = bar.add<Animator>()
                               .state("Hidden")
                               .state("Show", {{keys::y(tabs, {{0, down}, {0.6f, up, Ease::Back}})}})
                               .state("Hide", {{keys::y(tabs, {{0, up}, {0.5f, down, Ease::In}})}});
}

/// They stand at three heights, the lowest in front, so that each has a head of its own to be taken by.
Node& addStrawOnOffer(Node& pot, size_t index) {
    // Two columns and a new row for every second straw. Index 3 is row 1, column 1: it stands at x
    // = 84 and height 840, with its stem reaching down 480. Height and stem add up to 360 for each
    // straw, so all the colliders end at the same level in the pot.
    const float row = float(index / 2), column = float(index % 2), height = 990 - 150 * row, stem = 360 - height;
    Node& straw = pot.addChild({.name = fmt::format("Straw{}", index + 1),
                                .art = straws::all[index],
                                .at = {-140 + 56 * row + 168 * column, height}});
    // Must stay the first child: the straw tool finds the tip as child(0).
    marker(straw, {}, "Tip");
    // A narrow stem, 56 wide, under a head 144 wide.
    straw.add<Collider>(
        Shape::polygon({{-28, stem}, {28, stem}, {28, 60}, {72, 60}, {72, 230}, {-72, 230}, {-72, 60}, {-28, 60}}));
    return straw;
}

// The animator sits on the lid but squeezes the slush, to 96% of its height and back within half a
// second, while the drops fly from the hole.
Animator& addSplash(const Cup& cup, Node& lid) {
    Particles& drops = lid.addChild({.name = "Splash", .at = {0, cupHole}})
                           .add<Particles>(ParticlesDef{.art = {art::slushy::slush::lump},
                                                        .colors = {white, rgb(0xBFEBFF)},
                                                        .burst = 16,
                                                        .life = {0.5f, 0.8f},
                                                        .speed = {300, 520},
                                                        .direction = {30, 150},
                                                        .gravity = 1200,
                                                        .scale = {0.4f, 0.9f}});
    const Action StartParticles = call(drops, &Particles::play);
    return lid.add<Animator>().state("Rest").state(
        "splash", {{keys::stretch(cup.slush.node(), {{0, {1, 1}}, {0.12f, {1, 0.96f}}, {0.5f, {1, 1}, Ease::Back}})},
                   {{0, StartParticles}}});
}

void addStraws(const SceneFrame& frame, const Cup& cup, Node& lid, SlushDecorationScene& scene) {
    constexpr float parked = -760;
    // Stands in for whichever straw is taken. The art given here is only a placeholder that is
    // replaced at each pick, so the image stays off until then.
    Node& carried = frame.activeItems.addChild({.name = "StrawTool", .art = straws::all[0], .scale = sideBySide});
    carried.image().setEnabled(false);
    auto& tool = carried.add<Straw>();
    tool.setEnabled(false);
    tool.testPoint = marker(carried, {}, "TestPoint");
    limitRise(frame, tool, {0, 250});
    // A child of the cup, so that it travels along in the last animation. Its position and size
    // are what the drinking scene later restores.
    tool.strawCup = cup.inSlush.addChild({.name = "StrawCup", .art = straws::all[0]});
    tool.strawCup->image().setEnabled(false);
    // Hangs on the cup's root, so the target follows when the cup moves aside.
    tool.TargetPoint = marker(cup.root, {0, cupHole}, "Hole");
    tool.animSplashCup = addSplash(cup, lid);
    tool.ButtonNext = nextButton(frame, call(scene, &SlushDecorationScene::ButtonNextClicked));
    scene.straw = tool;

    Node& pot = frame.play.addChild({.name = "Straws", .at = potRest, .scale = sideBySide, .active = false});
    groundShadow(pot, {}, 340);
    // The place in this list is recorded as the chosen straw's index, and the drinking scene picks
    // its sprite by it. Both lists must keep the same order.
    for (size_t i = 0; i < straws::all.size(); ++i) tool.straws.push_back(addStrawOnOffer(pot, i));
    // Added after the straws, to cover their lower ends.
    pot.addChild({.name = "Pot", .art = straws::pot});
    scene.animStrawCup = pot.add<Animator>()
                             .state("Show", {{keys::x(pot, {{0, parked}, {0.8f, potRest.x, Ease::Back}})}})
                             .state("Hide", {{keys::x(pot, {{0, potRest.x}, {0.7f, parked, Ease::In}})}});
}

} // namespace

void buildSlushDecoration(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& scene = frame.camera.add<SlushDecorationScene>();

    const Cup cup = addCup(frame.play, cupRest, alone, pouredSlushSize);
    scene.CupImage = cup.front;
    scene.SlushImage = cup.slush;
    addStamping(root, cup, scene);
    // The lid has to exist before the cup's animator and the splash, since both are built on it.
    Node& lid = addLid(cup);
    scene.animCup = animateCup(cup.root, lid);
    addMenu(frame, scene);
    addStraws(frame, cup, lid, scene);

    // The scene calls the hints by number in this order: 0 points at the menu, 1 at the cup, 2
    // leads from a straw to the hole. The last needs the straws to have been built.
    frame.addHint(marker(frame.play, {0, -596}));
    frame.addHint(marker(cup.root, {0, 320}));
    frame.addHint(marker(*scene.straw->straws[3], {0, 130}), marker(cup.root, {0, cupHole + 130}));
    scene.psLevelCompleted = celebration(frame.menus);
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick
