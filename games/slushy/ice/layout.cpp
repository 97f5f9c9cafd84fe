/*
 * Builds the ice scene: a shelf of moulds, a pitcher, a freezer waiting at the left, and the
 * markers between which they travel. The controller is made first and put on the camera, then the
 * nodes are hung and the references that its sequences use later are stored in it. A touch on a
 * mould reaches the controller through the callback bound here, and the pitcher's animation calls
 * back into its item. The hints are added in the order in which the controller shows them by
 * number.
 */
#include "baked/art/slushy/bar.h"
#include "baked/art/slushy/moulds.h"
#include "common/freezer/freezer_layout.h"
#include "common/pouring/pour_layout.h"
#include "common/strips/strips.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/ice/make_ice_scene.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace faces = art::ui::buttons;
namespace moulds = art::slushy::moulds;

constexpr float moldY = 396;
constexpr Vec2 onCounter{-76, -394}, freezerRest{-50, 216}, pitcherRest{-10, -14};

// The touchable inner node is the one that leaves the shelf when chosen. Its children must all be
// cells, since the scene later hands the whole list to the pitcher as targets and looks up "Water"
// and "Ice" in each by name.
void addMold(Node& content, size_t index, float x, MakeIceScene& scene) {
    // The square trays and the round ones take turns.
    static constexpr Vec2 square[]{{-62, 62}, {62, 62}, {-62, -62}, {62, -62}}, round[]{{0, 72}, {-62, -36}, {62, -36}};
    const int number = int(index) + 1;
    Node& mold = content.addChild({.name = fmt::format("Mold{:02}", number), .at = {x, 0}})
                     .addChild({.name = "Mold", .art = moulds::trays[index], .touchable = true});
    // An even index gets four cells and an odd one three, so tray 0 takes four pours.
    for (Vec2 at : index % 2 == 0 ? std::span<const Vec2>(square) : round) {
        Node& cell = mold.addChild({.name = "Cell", .art = moulds::hollows[index], .at = at});
        cell.addChild({.name = "Water", .art = moulds::waters[index], .active = false});
        cell.addChild({.name = "Ice", .art = moulds::ices[index], .active = false});
    }
    mold.add<TappardButton2>().onUp.add(call(scene, &MakeIceScene::ScrollRectSelectMold_ButtonUp, Ref(mold), number));
}

void addShelf(const SceneFrame& frame, MakeIceScene& scene) {
    constexpr float pitch = 330, boardY = moldY - 160;
    Node& root = layer(frame.play, "Shelf");
    for (float x : {-230.0f, 230.0f}) root.addChild({.name = "Rope", .art = moulds::rope, .at = {x, boardY - 46}});
    root.addChild({.name = "Board", .art = moulds::shelf, .at = {0, boardY}});
    Node& view = root.addChild({.name = "View",
                                .at = {0, moldY},
                                .anchor = Anchor{{0, 0.5f}, {1, 0.5f}},
                                .size = Vec2{0, 440},
                                .touchable = true});
    const float width = pitch * float(moulds::trays.size());
    Node& content = view.addChild({.name = "Content", .size = Vec2{width, pitch}});
    // Centres the row on the content: four trays would make it 1320 wide, with centres at -495,
    // -165, 165 and 495.
    for (size_t i = 0; i < moulds::trays.size(); ++i) addMold(content, i, (float(i) + 0.5f) * pitch - width / 2, scene);

    // The scroller sits on the root, so fading or switching off its node takes the ropes, the
    // board and the arrows along.
    scene.shelf = root.add<ShelfScroller>();
    scene.shelf->scrollRect = view.add<ScrollView>();
    scene.shelf->scrollRect->content = content;
    TappardButton& previous = holdButton(root, {.name = "ButtonPrev", .art = faces::left, .at = {-326, boardY - 50}});
    TappardButton& next = holdButton(root, {.name = "ButtonMore", .art = faces::right, .at = {326, boardY - 50}});
    bindArrows(*scene.shelf, previous, next);
    scene.ButtonScrollPrev = previous.node();
    scene.ButtonScrollNext = next.node();
    // Over the second mould, when the shelf has come to rest.
    frame.addHint(view.addChild({.name = "Hint", .at = {1.5f * pitch, 0}, .anchor = anchor::left}));
}

/// The item's origin is where its water lands.
DragItem& addWater(const SceneFrame& frame) {
    constexpr float drop = 170;
    Node& root = frame.play.addChild({.name = "PitcherHolder", .at = pitcherRest, .scale = 1.17f});
    auto& item = root.add<DragItem>();
    item.Shadow = groundShadow(root, {108, drop - 232}, 170).image();
    Node& holder = root.addChild({.name = "AnimationHolder"});
    // The stream runs from 0.5 to 1.45 seconds into the clip. The sound in `DragItem::actAt`
    // starts at 0.5 as well, so the two timings have to change together.
    Clip pour = pitcherPouring(addPitcher(holder, {0, drop}), {.from = 0.5f, .until = 1.45f, .drop = drop});
    pour.events.push_back({0.65f, call(item, &DragItem::PitcherFillMold)});
    pour.events.push_back({1.9f, call(item, &DragItem::AnimationFinished)});
    item.animator = holder.add<Animator>().state("Rest").state("PitcherFillMold", std::move(pour));
    item.animationType = "PitcherFillMold";
    // Dragging waits until the scene shares this number, after the mould has landed.
    item.ItemNo = MakeIceScene::pitcherNo;
    item.bTestOnlyOnEndDrag = false;
    item.testDistance = 1.2f;
    item.TestPoint = marker(root, {50, 20}, "TestPoint");
    limitRise(frame, item, {0, drop});
    return item;
}

} // namespace

void buildMakeIce(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Frostwick, .background = art::slushy::bar::deepCounter});
    // The items send "NextPhase" to the camera, so the controller that receives it lives there.
    auto& scene = frame.camera.add<MakeIceScene>();
    scene.homeStopsTime = true;

    frame.play.addChild({.name = "Mat", .art = moulds::mat, .at = onCounter, .scale = 1.1f});
    addShelf(frame, scene);
    scene.freezer = addFreezer(frame.play, {-950, freezerRest.y});
    scene.FreezerEndPosition = marker(frame.play, freezerRest, "FreezerEndPosition");
    scene.MoldEndPosition = marker(frame.play, onCounter + Vec2{0, 10}, "MoldEndPosition");
    // The chosen mould becomes this marker's child and grows to 1.5, which makes 1.725 in all.
    scene.MoldEndPosition->setScale(1.15f);
    scene.MoldEndPosition2 = marker(frame.play, freezerRest + Vec2{0, freezerShelf + 54}, "MoldEndPosition2");
    scene.MoldEndPosition3 = marker(frame.play, onCounter + Vec2{0, 14}, "MoldEndPosition3");
    scene.PitcherDragItem = addWater(frame);
    scene.PitcherEndPosition = marker(frame.play, {700, pitcherRest.y}, "PitcherEndPosition");

    frame.addHint(marker(frame.play, pitcherRest + Vec2{116, 54}), marker(frame.play, onCounter + Vec2{60, 40}));
    frame.addHint(*scene.MoldEndPosition, *scene.MoldEndPosition2);
    scene.psLevelCompleted = celebration(frame.menus);
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick
