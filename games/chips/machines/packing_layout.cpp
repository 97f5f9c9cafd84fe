/*
 * Builds the packing machine: three bags on the shared belt, each swelling, filling and being
 * pressed shut, and a press that drops once per bag. Keys and events are set from the same bag
 * times, so the pouring, the bag's shape, the press and the scene's callbacks stay in step. The
 * bags hang on the loads that addMachine makes, so it runs before addBag, and finish comes last,
 * once the clips are complete.
 */
#include "baked/art/chips/factory.h"
#include "baked/art/chips/flavours.h"
#include "baked/art/chips/frying.h"
#include "games/chips/machines/machine_layout.h"
#include "games/chips/machines/packing_machine_scene.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {
namespace {

namespace pictures = art::chips::factory;

// Seconds: from bag to bag, and from a bag's stop until it is full and until the press has closed it.
constexpr float period = 3.8f, full = 1.9f, sealed = 2.55f;

/// A flat, open bag that swells as it fills, and is then pressed shut.
void addBag(Machine& machine, PackingMachineScene& scene, int i) {
    constexpr float top = 296;
    constexpr Vec2 flat{0.8f, 0.94f};
    Node& bag = machine.loads[size_t(i)]->addChild({.name = "Bag"});
    Node& mouth = bag.addChild({.name = "Mouth", .art = pictures::bagMouth, .at = {0, top}});
    Node& chips = bag.addChild({.name = "Chips", .art = pictures::bagTopping});
    scene.ImageBags[size_t(i)] =
        bag.addChild({.name = "Print", .art = art::chips::flavours::saltBag, .at = {0, 150}}).image();

    // Bag 1 stops at 3.8 seconds, is full at 5.7 and is closed at 6.35.
    const float at = period * float(i), pressed = at + sealed;
    const Track filling[]{
        keys::stretch(bag, {{at + 0.3f, flat},
                            {at + full, {1, 1}},
                            {pressed - 0.08f, {1, 1}},
                            {pressed, {1.1f, 0.92f}},
                            {pressed + 0.4f, {1, 1}, Ease::Back}}),
        keys::y(chips, {{at + 0.9f, top - 70}, {at + full, top}, {pressed - 0.16f, top}, {pressed, top - 70}}),
        keys::active(mouth, {{0, true}, {pressed, false}}),
    };
    // The turn gets the whole track, while the arrival gets only its first value, at time 0. The
    // bags thus roll in flat, open and with their chips low, which undoes the turn before.
    for (Track track : filling) {
        machine.turn.tracks.push_back(track);
        track.keys = {{0, track.keys.front().value}};
        machine.arrival.tracks.push_back(track);
    }
    machine.turn.events.push_back({at, call(scene, &PackingMachineScene::BagInPositionAnimation)});
    machine.turn.events.push_back({at + full, call(scene, &PackingMachineScene::BagFullAnimation, i)});
}

} // namespace

void buildPackingMachine(Node& root) {
    const SceneFrame frame = beginMachineScene(root);
    auto& scene = frame.camera.add<PackingMachineScene>();
    scene.SpritesBags = art::chips::flavours::bags;

    // The 2 in finishedAt is the index of the last bag: 2 * 3.8 + 1.9 = 9.5 seconds, when its
    // BagFullAnimation starts the task's "message". The 12 seconds and the state's name are
    // repeated in the scene's work(), so they have to change in both places.
    const MachineDef def{.casing = pictures::packingMachine,
                         .head = pictures::press,
                         .stream = {.art = {art::chips::frying::smallChip},
                                    .rate = 16,
                                    .area = {70, 4},
                                    .life = {0.6f},
                                    .speed = {90, 150},
                                    .direction = {262, 278},
                                    .gravity = 800,
                                    .scale = {0.65f, 0.85f},
                                    .spin = {-300, 300}},
                         .state = "MachineOnBags",
                         .seconds = 12,
                         .loads = int(scene.ImageBags.size()),
                         .period = period,
                         .finishedAt = 2 * period + full};
    Machine machine = addMachine(frame, scene, def);

    Track press = keys::y(machine.head, {{0, headY}});
    for (int i = 0; i < def.loads; ++i) {
        addBag(machine, scene, i);
        const float pressed = period * float(i) + sealed;
        // For bag 0 the press starts down at 2.3, is lowest at 2.55 and is up again at 2.9, before
        // the belt moves at 3.1. The keys stay in time order because one bag's last key comes
        // before the next bag's first.
        press.keys.insert(press.keys.end(),
                          {{pressed - 0.25f, {headY}}, {pressed, {headY - 128}, Ease::In}, {pressed + 0.35f, {headY}}});
    }
    machine.turn.tracks.push_back(press);
    machine.finish(scene, def);
}

} // namespace kitchen::Crunchley
