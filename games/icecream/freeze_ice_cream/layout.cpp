/*
 * Builds the scene in which a bowl is frozen and its ice cream is scooped into servings. The nodes
 * are made here, and references to them go to the FreezeIceCream controller, the draggable bowl
 * and the scoop, which do the moving. The shelf marker has to exist before addBowl, which takes it
 * as the bowl's target, and the scoop's points have to be set before the hints that lead to and
 * from them.
 */
#include "baked/art/icecream/mixing.h"
#include "baked/art/icecream/scooping.h"
#include "common/freezer/freezer_layout.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/freeze_ice_cream/freeze_ice_cream.h"
#include "games/icecream/scenes.h"

namespace kitchen::Icecream {
namespace {

namespace parts = art::icecream::scooping;

// The depth is already scaled, 290 * 0.86 = 249.4, because the scale sits on the child "Bowl" and
// not on the holder. The shadow and the shelf marker both measure with it.
constexpr float bowlScale = 0.86f, bowlDepth = 290 * bowlScale;

/// Its origin is the middle of its rim.
void addBowl(const SceneFrame& frame, FreezeIceCream& scene, Vec2 at, Node& shelf) {
    Node& holder = frame.play.addChild({.name = "IceCreamBowlHolder", .at = at});
    Node& shadow = groundShadow(holder, {0, 6 - bowlDepth}, 330);
    Node& bowl = holder.addChild({.name = "Bowl", .scale = bowlScale});
    // Children are drawn in the order of adding, so the filling and the rime lie between the back
    // and the front of the bowl.
    bowl.addChild({.name = "BowlBack", .art = art::icecream::mixing::bowlBack, .touchable = true});
    scene.imageFIll = bowl.addChild({.name = "Fill", .art = parts::base}).image();
    scene.frozenFill = parts::frozenBase;
    scene.rime = bowl.addChild({.name = "Rime", .art = parts::rime, .active = false});
    bowl.addChild({.name = "BowlFront", .art = art::icecream::mixing::bowlFront, .touchable = true});

    auto& item = holder.add<DragItem>();
    item.animationType = "IceCramBowl";
    item.TargetPoint = {shelf};
    item.bTestOnlyOnEndDrag = false;
    item.Shadow = shadow.image();
    item.setEnabled(false);
    scene.IceCreamBowlHolder = item;
}

/// Fills the worktop that the bowl has left, and is back as the door opens.
Clip comingCloser(Node& holder) {
    // The holder scales about its own origin, and the shift makes up for that: a point at the
    // freezer's {-20, 60} goes to {-20 * 1.36 + 27, 60 * 1.36 - 230}, about {0, -148}, the middle
    // of the screen's width. Equal keys at 1.2 and 5 hold it there.
    constexpr float scale = 1.36f;
    constexpr Vec2 near{27, -230};
    return {{keys::position(holder, {{0.4f, Vec2{}}, {1.2f, near}, {5, near}, {5.7f, Vec2{}}}),
             keys::scale(holder, {{0.4f, 1}, {1.2f, scale}, {5, scale}, {5.7f, 1}})}};
}

/// The holder's origin is on the worktop.
Serving addStandingServing(Node& holder, int balls) {
    const bool cone = balls < 3;
    const float scale = balls == 1 ? 1.2f : balls == 2 ? 1 : 1.05f;
    Node& stand = holder.addChild({.name = "Stand"});
    groundShadow(stand, {}, cone ? 190 : 400);
    const Serving serving = addServing(stand, balls, {}, scale);
    // Takes the scaled lower edge off, so that servings of different heights stand on one level.
    // With a lower edge of -200 and a scale of 1.2 a cone's root goes to 44 + 240 = 284, and its
    // tip is at 44.
    serving.root->position.y = (cone ? 44 : -16) - serving.bounds.y * scale;
    if (cone) stand.addChild({.name = "Holder", .art = art::icecream::servings::stand, .scale = 0.8f});
    marker(*serving.root, {0, serving.bounds.high().y + 30}, "ScoopSnapPos");
    return serving;
}

/// Its origin is the middle of its head.
IceCreamScoop& addScoop(Node& parent) {
    Node& root = parent.addChild({.name = "IceCreamScoop", .art = parts::scoop, .touchable = true, .active = false});
    auto& scoop = root.add<IceCreamScoop>();
    scoop.TestPoint = marker(root, {}, "TestPoint");
    // It leans by as much as the scoop tips, and so lands upright.
    scoop.imgIceCreamBall = scoop.TestPoint
                                ->addChild({.name = "IceCreamBall",
                                            .art = ballPictures[0],
                                            .at = {-8, -6},
                                            .size = ballPictures[0].bounds.size() * 0.74f,
                                            .rotation = -50})
                                .image();
    scoop.TestTopMovementLimit = root;
    scoop.TopMovementLimit = marker(parent, {0, 580}, "TopMovementLimit");
    return scoop;
}

} // namespace

void buildFreezeIceCream(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::icecream::mixing::room});
    auto& scene = frame.camera.add<FreezeIceCream>();

    scene.iceCreamPos = {marker(frame.play, {-820, -240}), marker(frame.play, {0, -240})};
    scene.iceCreamHolder = frame.play.addChild({.name = "IceCreamHolder", .active = false});
    // The place in the array decides the number of balls: the first entry gets one, the next two,
    // and so on. addStandingServing picks cone or cup and the scale from that number.
    for (int balls = 1; Serving & serving : scene.IceCream)
        serving = addStandingServing(*scene.iceCreamHolder, balls++);

    constexpr Vec2 freezerAt{-20, 60}, bowlAt{0, -400}, frozenBowlAt{-144, -410};
    // The holder stays at the origin and the freezer is placed inside it, so the "Closer" clip can
    // begin and end at zero without knowing where the freezer stands.
    Node& holder = frame.play.addChild({.name = "FreezerHolder"});
    scene.freezer = addFreezer(holder, freezerAt);
    scene.animFreezerHolder = holder.add<Animator>().state("Rest").state("Closer", comingCloser(holder));
    scene.FreezerEndPosition = marker(frame.play, {920, freezerAt.y}, "FreezerEndPosition");
    // The bowl's origin is at its rim, so the target lies above the shelf. Half the depth, 124.7,
    // puts the foot on the shelf for a bowl at half its size.
    Node& shelf = marker(frame.play, freezerAt + Vec2{0, freezerShelf + bowlDepth / 2}, "FreezerShelf");
    scene.FrozenBowlEndPos = marker(frame.play, frozenBowlAt, "FrozenBowlEndPos");
    addBowl(frame, scene, bowlAt, shelf);

    IceCreamScoop& scoop = addScoop(frame.play);
    scene.iceCreamScoop = scoop;
    scene.scoopPos = {marker(frame.play, {700, -400}), marker(frame.play, {188, -420}, "ScoopP1")};
    scoop.ScoopP1 = scene.scoopPos[1];
    // The same spot as FrozenBowlEndPos; change both together, or balls would be gathered beside
    // the bowl.
    scoop.TargetPoint1 = marker(frame.play, frozenBowlAt, "TargetPoint1");

    frame.addHint(marker(frame.play, bowlAt - Vec2{0, 120}), shelf);
    frame.addHint(*scoop.ScoopP1, *scoop.TargetPoint1);
    // This marker is the scoop's child, so the hint starts from wherever the scoop is.
    frame.addHint(marker(scoop.node(), {}), marker(frame.play, {0, 170}));

    addWayHome(frame, scene);
    scene.animButtonNext = nextButton(frame, call(scene, &FreezeIceCream::ButtonNextClicked)).get<Animator>();
    scene.animButtonMixNewFlawor = poppingButton(frame.menus,
                                                 {.name = "ButtonMixNewFlawor",
                                                  .art = art::ui::buttons::plain_purple,
                                                  .icon = parts::newFlavor,
                                                  .at = {-cornerInset - 16, -cornerInset - cornerStep - 16},
                                                  .anchor = anchor::topRight,
                                                  .scale = 1.25f,
                                                  .onClick = call(scene, &FreezeIceCream::ButtonMixNewFlaworClicked),
                                                  .active = false},
                                                 true)
                                       .get<Animator>();
}

} // namespace kitchen::Icecream
