/*
 * Builds the node trees of the hose, the blower and the peeler and leaves a reference to each on
 * the scene. The hose and the blower come out of one template, which ties them to the scene and to
 * the point that RubbingTool tests against the potato; the peeler is a DragItem and is set up by
 * itself. Each root starts inactive and carries the behaviour, while a child picture takes the
 * touches and, for the peeler, the animation.
 */
#include "games/chips/peel/tools_layout.h"

#include "baked/art/chips/peeling.h"
#include "framework/widgets/widgets.h"

namespace kitchen::Crunchley {
namespace {

namespace peeling = art::chips::peeling;

constexpr Vec2 toolPlace{240, -470};

// The picture is a child, so it can be animated without moving the tool's root. The margin of 40
// lets a finger land a little beside the art.
Node& addPicture(Node& tool, Art art) {
    Node& picture = tool.addChild({.name = "Picture", .art = art, .touchable = true});
    picture.image().touchMargin = 40;
    return picture;
}

// The test point hangs under the tool and travels with it, while the movement limit hangs under
// the parent and stays put. For the hose, {-125, 197} from a root at {240, -470} puts the test
// point at {115, -273} in the parent until the tool is moved.
template <class Tool>
Tool& addRubbingTool(Node& parent, std::string name, PeelPotatoScene& scene, Vec2 testPoint) {
    Node& root = parent.addChild({.name = std::move(name), .at = toolPlace, .active = false});
    auto& tool = root.add<Tool>();
    tool.pps = scene;
    // One marker serves both fields, so moving it shifts the spot that works on the potato and the
    // spot held to the limit together.
    tool.TestPoint = tool.TestTopMovementLimit = marker(root, testPoint, "TestPoint");
    tool.TopMovementLimit = marker(parent, {0, 440}, "TopMovementLimit");
    return tool;
}

WaterHose& addHose(Node& parent, PeelPotatoScene& scene) {
    auto& hose = addRubbingTool<WaterHose>(parent, "WaterHose", scene, {-125, 197});
    Node& root = hose.node();
    root.addChild({.name = "Tube", .art = peeling::tube});
    addPicture(root, peeling::sprayer);

    // The spray leaves at 76 to 104 degrees, about 90, and this node turns it by another 45. That
    // sends it up and to the left, along the line from {-62, 134} to the test point at {-125,
    // 197}. Moving either point means turning this node to match.
    Node& water = root.addChild({.name = "Water", .at = {-62, 134}, .rotation = 45});
    Node& spray = water.addChild({.name = "Spray", .art = peeling::spray, .active = false});
    spray.add<Particles>(ParticlesDef{.art = {peeling::droplet},
                                      .rate = 60,
                                      .area = {90, 4},
                                      .life = {0.25f, 0.4f},
                                      .speed = {520, 700},
                                      .direction = {76, 104},
                                      .gravity = 900,
                                      .scale = {0.5f, 0.9f},
                                      .alongFlight = true,
                                      .followNode = true,
                                      .autoPlay = true});
    // The animator sits on the water node because it has to switch the spray below it on and off.
    // The stretch ends at 0.16 s on the value it began with, so the loop shows no jump.
    hose.animWater =
        water.add<Animator>()
            .state("default", {{keys::active(spray, {{0, false}})}})
            .state("clean",
                   {.tracks = {keys::active(spray, {{0, true}}),
                               keys::stretch(spray, {{0, {1, 0.9f}}, {0.08f, {0.95f, 1}}, {0.16f, {1, 0.9f}}})},
                    .loop = true});

    // The jets hang under the test point, so they splash where the potato is hit. They have no
    // autoPlay, unlike the spray: hitPotato starts them, and they stop on a miss or when the hose
    // is put down.
    hose.psWaterDrops = {marker(*hose.TestPoint, {-30, 30}, "Splashes")
                             .add<Particles>(ParticlesDef{.art = {peeling::droplet},
                                                          .rate = 44,
                                                          .area = {90, 90},
                                                          .life = {0.5f, 0.8f},
                                                          .speed = {200, 520},
                                                          .gravity = 1700,
                                                          .scale = {0.6f, 1.2f},
                                                          .alongFlight = true}),
                         marker(*hose.TestPoint, {-20, 20}, "Foam")
                             .add<Particles>(ParticlesDef{.art = {peeling::foam},
                                                          .rate = 18,
                                                          .area = {130, 130},
                                                          .life = {0.6f, 1},
                                                          .speed = {10, 60},
                                                          .gravity = 160,
                                                          .scale = {0.5f, 1.2f}})};
    return hose;
}

AirBlower& addBlower(Node& parent, PeelPotatoScene& scene) {
    auto& blower = addRubbingTool<AirBlower>(parent, "AirBlower", scene, {-160, 176});
    // Here the gusts leave around 0 degrees, not 90 as in the hose, so the whole aim is in the
    // rotation: 145 points from {-124, 151} towards the test point at {-160, 176}.
    blower.animAir = blower.node().addChild({.name = "Air", .at = {-124, 151}, .rotation = 145, .active = false});
    blower.animAir->add<Particles>(ParticlesDef{.art = {peeling::gust},
                                                .rate = 26,
                                                .burst = 3,
                                                .area = {4, 80},
                                                .life = {0.4f, 0.6f},
                                                .speed = {420, 620},
                                                .direction = {-18, 18},
                                                .scale = {0.6f, 0.9f},
                                                .endScale = 1.7f,
                                                .alongFlight = true,
                                                .followNode = true,
                                                .autoPlay = true});
    addPicture(blower.node(), peeling::blower);
    return blower;
}

// The stroke runs from 1 s to 1 + strokeSeconds, which is 1.55 s, and the scale keys repeat that
// moment as a plain 1.55. Changing strokeSeconds means changing that key too, and the stroke must
// still end before the return at 1.95 s.
DragItem& addPeeler(Node& parent) {
    marker(parent, toolPlace, "PeelerStartPosition");
    Node& root = parent.addChild({.name = "Peeler", .at = toolPlace, .active = false});
    marker(root, {0, 160}, "TestPoint");
    Node& picture = addPicture(root, peeling::peeler);

    auto& peeler = root.add<DragItem>();
    // The scene's allowDragging writes this same number to OneItemEnabledNo, or 0 to forbid
    // dragging, so the two must stay equal.
    peeler.ItemNo = PeelPotatoScene::itemNo;
    peeler.animationType = DragItem::Arrival::Peeler;
    // Brought to the potato, or pulled down it, it sets to work without being let go.
    peeler.bTestOnlyOnEndDrag = false;
    peeler.testDistance = 2;
    // It nicks the skin, and strokes when the scene takes the strip off, a second in.
    peeler.animator = picture.add<Animator>().state("Rest").state(
        "peel", {{keys::y(picture, {{0, 0},
                                    {0.45f, 30},
                                    {0.6f, -24},
                                    {0.72f, 4},
                                    {0.86f, -24},
                                    {1, 0},
                                    {1 + strokeSeconds, -strokeLength},
                                    {1.95f, 0}}),
                  keys::scale(picture, {{0, 1}, {0.3f, 1.1f}, {0.55f, 1}, {1.55f, 1}, {1.75f, 1.12f}, {1.95f, 1}})}});
    return peeler;
}

} // namespace

void addPeelingTools(Node& parent, PeelPotatoScene& scene) {
    scene.waterHose = addHose(parent, scene);
    scene.airBlower = addBlower(parent, scene);
    scene.potatoPeeler = addPeeler(parent);
}

} // namespace kitchen::Crunchley
