/*
 * Lays out what the machine scenes share and builds two clips for it: the turn, and the arrival of
 * the next things on the belt. addMachine makes the nodes, fills in the scene's references and
 * returns a Machine, to which the caller adds its own tracks and events before calling finish.
 * addBelt has to run before the casing is added, since it assigns the clips' track lists instead
 * of adding to them. After a turn the animator goes on to "Arrive" by itself, while the badge has
 * an animator of its own that calls ChangeTask.
 */
#include "games/chips/machines/machine_layout.h"

#include "baked/art/chips/factory.h"
#include "baked/art/chips/flavours.h"
#include "games/chips/corner_menu/layout.h"

namespace kitchen::Crunchley {
namespace {

namespace pictures = art::chips::factory;
namespace flavours = art::chips::flavours;

constexpr float beltY = -230, screenY = 400;
/// Between two things on the belt, and the seconds that the belt takes for it.
constexpr float pitch = 350, stepSeconds = 0.7f;

/// Moves the things along, and turns the rollers to match.
void addBelt(const SceneFrame& frame, Node& belt, Machine& machine, const MachineDef& def) {
    // A step of 350 units turns a roller by 350 * -1.2 = -420 degrees.
    constexpr float degreesPerUnit = -1.2f;
    Track turn = keys::x(belt, {{0, 0}});
    // With four loads, a period of 2.2 and a turn of 10 seconds, the belt rests at 0 until 1.5,
    // reaches 350 at 2.2, 700 at 4.4 and 1050 at 6.6. From 8.5 to 9.9 it covers two steps to 1750,
    // which carries the last load, laid at -1050, out to 700.
    for (int i = 0; i < def.loads; ++i) {
        machine.loads.push_back(marker(belt, {-pitch * float(i), 0}, "Load"));
        // After the last one the belt runs on until it is empty.
        const bool last = i == def.loads - 1;
        const float arrives = last ? def.seconds - 0.1f : def.period * float(i + 1);
        turn.keys.push_back({arrives - stepSeconds * (last ? 2 : 1), {pitch * float(i)}});
        turn.keys.push_back({arrives, {pitch * float(last ? i + 2 : i + 1)}});
    }
    machine.turn.tracks = {turn};
    // The first load lies at the belt's origin, so ending at 0 puts it under the head, where the
    // turn's first key expects it.
    machine.arrival.tracks = {keys::x(belt, {{0, -2 * pitch}, {stepSeconds, 0, Ease::Out}})};

    for (float x = -480; x <= 480; x += 96) {
        Node& roller = frame.play.addChild({.name = "Roller", .art = pictures::roller, .at = {x, beltY - 41}});
        for (Clip* clip : {&machine.turn, &machine.arrival}) {
            Track spin = keys::rotation(roller, {});
            // The belt's own track must still be the first of the clip here, because the rollers
            // copy its keys and scale the values.
            spin.keys = clip->tracks.front().keys;
            for (auto& key : spin.keys) key.value[0] *= degreesPerUnit;
            clip->tracks.push_back(spin);
        }
    }
}

/// The casing, which chugs while its gears turn and its lamps blink.
Node& addCasing(const SceneFrame& frame, Clip& turn, const MachineDef& def) {
    for (float side : {-1.0f, 1.0f}) {
        const auto gear = [&](Vec2 at, float scale, float degrees) {
            Node& made = frame.play.addChild({.name = "Gear", .art = pictures::gear, .at = at, .scale = scale});
            // Both amounts are whole turns, 3 and 5, so a gear ends at the angle it starts from
            // and the next turn begins without a jump. The sign of side mirrors the two halves,
            // and the small gears turn against the large ones.
            turn.tracks.push_back(keys::rotation(made, {{0, 0}, {def.seconds, side * degrees, Ease::Linear}}));
        };
        gear({side * 250, screenY + 50}, 0.95f, 1080);
        gear({side * 334, screenY - 46}, 0.58f, -1800);
    }
    Node& casing = frame.play.addChild({.name = "Machine", .art = def.casing, .at = {0, screenY}});
    turn.tracks.push_back(swinging(keys::y(casing, {{0, screenY}}), 4, 0.25f, def.seconds));

    Node& pointer = casing.addChild({.name = "Pointer", .art = pictures::pointer, .at = {-182, -66}});
    turn.tracks.push_back(swinging(keys::rotation(pointer, {{0, 0}}), 65, 0.9f, def.seconds));
    // start grows by 0.2 before each use, so the lamps begin at 0.2, 0.4 and 0.6 seconds, a third
    // of their period apart, and swing between alpha 0 and 1.
    for (float start = 0; float y : {58.0f, 0.0f, -58.0f}) {
        Node& lamp = casing.addChild({.name = "Lamp", .art = pictures::lamp, .at = {184, y}, .alpha = 0.5f});
        turn.tracks.push_back(swinging(keys::alpha(lamp, {{start += 0.2f, 0.5f}}), 0.5f, 0.6f, def.seconds));
    }
    return casing;
}

/// The task's badge covers a tick, and flips away to show it when the turn's work is done.
void addTask(Node& casing, MachineScene& scene, const MachineDef& def) {
    constexpr float zoom = 1.6f;
    Node& panel = casing.addChild({.name = "Task", .at = {0, 4}, .scale = zoom});
    Node& badge = panel.addChild({.name = "Badge", .art = flavours::saltBadge});
    Particles& sparkles = sparkleBurst(casing, {});
    scene.SpritesTask = flavours::badges;
    scene.ImageCurrentTask = badge.image();
    // For a turn of 10 seconds finished at 6.9, ChangeTask falls 3.1 seconds into "message". The
    // badge has been squeezed to no width since 1.25, so its sprite changes unseen before "Show"
    // opens it again.
    scene.animTask =
        panel.add<Animator>()
            .state("Ask", {.tracks = {keys::scale(badge, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}})}, .loop = true})
            // It ends as the machine stops, so that a new task is never shown while its button is still refused.
            .state("message", {.tracks = {keys::stretch(badge, {{1, {1, 1}}, {1.25f, {0, 1}, Ease::In}})},
                               .events = {{1.2f, call(sparkles, &Particles::play)},
                                          {def.seconds - def.finishedAt, call(scene, &MachineScene::ChangeTask)}},
                               .next = "Show"})
            .state("Show",
                   {.tracks = {keys::stretch(badge, {{0, {0, 1}}, {0.35f, {1, 1}, Ease::Back}})}, .next = "Ask"});
}

void addButtons(const SceneFrame& frame, MachineScene& scene) {
    Node& desk = frame.play.addChild({.name = "MachineButtons", .at = {0, -526}});
    // The arrays count from 0, while the click passes i + 1. The four columns lie at -273, -91, 91
    // and 273, and the fifth button starts the second row.
    for (int i = 0; i < MachineScene::flavours; ++i)
        scene.buttons[size_t(i)] = button(desk, {.name = fmt::format("Button0{}", i + 1),
                                                 .art = flavours::badges[size_t(i)],
                                                 .at = {(float(i % 4) - 1.5f) * 182, i < 4 ? 82 : -82},
                                                 .onClick = call(scene, &MachineScene::ButtonSpiceClicked, i + 1)})
                                       .node();
    frame.addHint(marker(desk, {}));
}

} // namespace

SceneFrame beginMachineScene(Node& root) {
    return beginScene(root, {.game = Game::Crunchley, .background = pictures::hall});
}

Machine addMachine(const SceneFrame& frame, MachineScene& scene, const MachineDef& def) {
    // What pours falls behind the things on the belt, and so into them.
    scene.psSpice =
        frame.play.addChild({.name = "Stream", .at = {0, headY}, .active = false}).add<Particles>(def.stream);
    Node& belt = frame.play.addChild({.name = "Belt", .at = {0, beltY}});
    Machine machine{.head = frame.play.addChild({.name = "Head", .art = def.head, .at = {0, headY}})};
    addBelt(frame, belt, machine, def);
    addTask(addCasing(frame, machine.turn, def), scene, def);
    addButtons(frame, scene);
    addCornerButtons(frame, scene);
    machine.turn.next = "Arrive";
    return machine;
}

void Machine::finish(MachineScene& scene, const MachineDef& def) const {
    scene.animMachine = head.add<Animator>().state("Arrive", arrival).state(def.state, turn);
}

// The track needs at least one key, whose time and value give the start and the rest position. The
// first peak comes a quarter period later, and the next ones every half period with the sign
// reversed. From 0.3 to 1.3 with a period of 0.3 and a reach of 2.5, keys fall at 0.375 (+2.5),
// 0.525 (-2.5) and so on to 1.125, then the track rests at 1.3.
Track swinging(Track track, float reach, float period, float until) {
    const auto [from, rest, ease] = track.keys.back();
    for (float time = from + period / 4; time < until - period / 4; time += period / 2, reach = -reach)
        track.keys.push_back({time, {rest[0] + reach}});
    track.keys.push_back({until, rest});
    return track;
}

} // namespace kitchen::Crunchley
