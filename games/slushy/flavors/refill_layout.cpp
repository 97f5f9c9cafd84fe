/*
 * Builds the refill of an empty container: the machine comes nearer, the cover lifts, a jug pours,
 * the cover shuts and the machine moves back. Clip events chain the steps: the end of the zoom in
 * calls FillSlushContainer(), which plays OpenCover on the chosen container, and the last events
 * of that clip start the zoom out. One jug serves all the containers, so two OpenCover clips must
 * not play at once.
 */
#include "games/slushy/flavors/refill_layout.h"

#include "baked/art/slushy/blender.h"
#include "baked/art/slushy/slush.h"
#include "games/slushy/cup/cup_layout.h"

namespace kitchen::Frostwick {
namespace {

namespace blender = art::slushy::blender;

constexpr float tankHeight = SlushyFlavorsSlider::tankHeight, tankTop = tankHeight / 2;
constexpr Vec2 jugParked{680, 760}, jugPouring{10, tankY + tankTop + 110};
// Seconds into the refill.
constexpr float pourFrom = 1.3f, pourUntil = 3.6f, refilled = 4.9f;

/// The jug turns about its spout. `level` turns the other way about it, so that the slush keeps flat.
struct Jug {
    Node &root, &level;
    Image &fill, &stream;
};

Jug addJug(Node& station) {
    constexpr Vec2 spout{-206, 440};
    // The stream hangs from the station and not from the jug, so it stays upright while the jug
    // tilts. Without a size it can't be seen before the pour.
    Node& stream = station.addChild({.name = "BlenderSplash",
                                     .art = art::slushy::slush::stream,
                                     .at = jugPouring + Vec2{8, 10},
                                     .size = Vec2{},
                                     .pivot = Vec2{0.5f, 1}});
    Node& root = station.addChild({.name = "Jug", .at = jugParked, .scale = 0.6f});
    // Moving the pictures by -spout puts the spout at the root's origin. The level adds `spout`
    // again, (206, -440) + (-206, 440) = (0, 0), so it turns about the same point.
    root.addChild({.name = "Back", .art = blender::jugBack, .at = -spout});
    Node& level = root.addChild({.name = "Mask", .art = blender::jugInside, .at = -spout, .clip = Clipping::HiddenMask})
                      .addChild({.name = "Level", .at = spout});
    // The pivot is on the top edge, so the y of the fill is the height of the slush's surface.
    Image& fill =
        slushMass(level, {.name = "BlenderFill", .at = {280, 0}, .size = Vec2{620, 520}, .pivot = Vec2{0.5f, 1}});
    root.addChild({.name = "Front", .art = blender::jugFront, .at = -spout});
    return {root, level, fill, stream.image()};
}

// Jug and level get the same keys with opposite signs, so their turns cancel: at 3.6 s, 104 - 104
// = 0.
Track tilting(Node& node, float sign) {
    return keys::rotation(node, {{0.7f, 0}, {pourFrom, 45 * sign}, {pourUntil, 104 * sign, Ease::Out}, {4.2f, 0}});
}

// The times depend on one another. The cover is aside at 0.6 s, before the jug arrives at 0.9 s,
// and is shut again at 4.7 s, before the closing events at 4.9 s. The stream's top is 120 units
// above the tank's: a length of 110 + tankHeight ends 10 units above the tank's floor, and 160
// ends 40 units below its brim, which follows the rising slush.
Clip refilling(const FlavorContainer& container, const Jug& jug, SelectFlavorScene& scene) {
    constexpr Vec2 shut{0, tankTop}, aside{-190, tankTop + 130};
    Node& cover = container.Top->node();
    return {
        .tracks = {keys::position(cover, {{0, shut}, {0.6f, aside, Ease::Back}, {4.2f, aside}, {4.7f, shut, Ease::In}}),
                   keys::rotation(cover, {{0, 0}, {0.6f, 28}, {4.2f, 28}, {4.7f, 0}}),
                   keys::position(jug.root, {{0.1f, jugParked},
                                             {0.9f, jugPouring, Ease::Out},
                                             {pourUntil + 0.2f, jugPouring},
                                             {4.5f, jugParked, Ease::In}}),
                   tilting(jug.root, 1), tilting(jug.level, -1),
                   keys::y(jug.fill.node(), {{0.7f, -50}, {pourFrom, 70}, {3.3f, 60}, {pourUntil, 0}, {3.8f, -500}}),
                   keys::size(jug.stream.node(), {{pourFrom, {40, 0}},
                                                  {pourFrom + 0.25f, {64, 110 + tankHeight}, Ease::In},
                                                  {pourUntil - 0.2f, {56, 160}, Ease::Linear},
                                                  {pourUntil, {0, 130}}}),
                   keys::y(container.Slushy->node(), {{pourFrom + 0.2f, -tankHeight}, {pourUntil, 0, Ease::Linear}})},
        .events = {{pourFrom, call(scene, &SelectFlavorScene::FlavorContainerStartFilling)},
                   {pourUntil, call(scene, &SelectFlavorScene::FlavorContainerEndFilling)},
                   {refilled, call(*scene.animBG, &Animator::play, "SelectFlavorBGZoomOut", 0.0f)},
                   {refilled, call(scene, &SelectFlavorScene::FillSlushContainerFinished)}}};
}

/// The machine comes nearer and sinks, which makes room for the jug above it.
Clip zoom(const SceneFrame& frame, Node& station, float from, float to, Action then) {
    // `from` and `to` are shares of nearness: 0 to 1 takes the scale from 1 to 1.2 and the height
    // from 0 to -400, and 1 to 0 runs the same way back. `then` fires at 0.9 s, together with the
    // last keys.
    const auto between = [&](float far, float near) { return std::array{lerp(far, near, from), lerp(far, near, to)}; };
    const auto size = between(1, 1.2f), height = between(0, -400), roomSize = between(1, 1.1f);
    return {
        {keys::scale(station, {{0, size[0]}, {0.9f, size[1]}}), keys::y(station, {{0, height[0]}, {0.9f, height[1]}}),
         keys::scale(frame.background, {{0, roomSize[0]}, {0.9f, roomSize[1]}})},
        {{0.9f, std::move(then)}}};
}

} // namespace

void addRefill(const SceneFrame& frame, Node& station, SelectFlavorScene& scene, FillCup& filler) {
    // Has to be set before the loop below, since refilling() dereferences animBG to bind the zoom
    // out.
    scene.animBG =
        station.add<Animator>()
            .state("Far")
            .state("SelectFlavorBGZoomIn",
                   zoom(frame, station, 0, 1, call(scene, &SelectFlavorScene::FillSlushContainer)))
            .state("SelectFlavorBGZoomOut",
                   zoom(frame, station, 1, 0, call(scene, &SelectFlavorScene::SelectFlavorBGZoomOutFinished)));

    const Jug jug = addJug(station);
    filler.BlenderFill = jug.fill;
    filler.BlenderSplash = jug.stream;
    for (const FlavorContainer& container : scene.SlushSlider->containers)
        container.root->add<Animator>().state("Shut").state("OpenCover", refilling(container, jug, scene));
}

} // namespace kitchen::Frostwick
