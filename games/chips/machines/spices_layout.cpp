/*
 * Builds the spice machine: four bowls on the shared belt under a shaking head, with an event per
 * bowl that lets the scene fade in its seasoning. The events, the bowls' shaking and finishedAt
 * are reckoned from the same period and fall, so the task's "message" starts with the last bowl.
 * finish has to come after the loop, when both clips hold their tracks.
 */
#include "baked/art/chips/factory.h"
#include "games/chips/machines/add_spices_scene.h"
#include "games/chips/machines/machine_layout.h"
#include "games/chips/scenes.h"

namespace kitchen::Crunchley {

void buildAddSpices(Node& root) {
    namespace pictures = art::chips::factory;
    const SceneFrame frame = beginMachineScene(root);
    auto& scene = frame.camera.add<AddSpicesScene>();
    // Salt, cheese, tomato, cucumber, onion, mushroom, sausage and chilli.
    scene.spiceColor = {rgb(0xC4ECFF), rgb(0xFFA51F), rgb(0xF5425D), rgb(0x5FC74E),
                        rgb(0xAE7BEA), rgb(0xA5653A), rgb(0xFF8FB5), rgb(0xF04E10)};

    // The spice takes this long to reach a bowl.
    constexpr float fall = 0.3f, period = 2.2f;
    // The last bowl is reached at 3 * 2.2 + 0.3 = 6.9 seconds, the 3 being its index. The scene's
    // work() waits 8 + 2 seconds to match the 10 here.
    const MachineDef def{.casing = pictures::spiceMachine,
                         .head = pictures::shaker,
                         .stream = {.art = {pictures::speck},
                                    .rate = 190,
                                    .area = {130, 4},
                                    .life = {0.5f, 0.58f},
                                    .speed = {160, 260},
                                    .direction = {250, 290},
                                    .gravity = 900,
                                    .scale = {0.45f, 0.9f}},
                         .state = "MachineOn",
                         .seconds = 10,
                         .loads = int(scene.ImageOnChips.size()),
                         .period = period,
                         .finishedAt = 3 * period + fall};
    Machine machine = addMachine(frame, scene, def);
    // The shaking ends at 8 seconds, when work() stops the spice.
    machine.turn.tracks.push_back(swinging(keys::x(machine.head, {{0, 0}}), 14, 0.3f, 8));

    for (int i = 0; i < def.loads; ++i) {
        Node& bowl = machine.loads[size_t(i)]->addChild({.name = "Bowl", .art = pictures::bowl, .scale = 1.08f});
        Node& spice = bowl.addChild({.name = "Spice", .art = pictures::seasoning});
        scene.ImageOnChips[size_t(i)] = spice.image();

        // Bowl 2 is reached at 4.7 seconds and shakes until 5.7, just before the belt moves on at
        // 5.9.
        const float reached = period * float(i) + fall;
        machine.turn.events.push_back({reached, call(scene, &AddSpicesScene::SpiceOnChipsAnimation, i)});
        machine.turn.tracks.push_back(swinging(keys::rotation(bowl, {{reached, 0}}), 2.5f, 0.3f, reached + 1));
        // The bowls come round again as fresh ones.
        machine.arrival.tracks.push_back(keys::active(spice, {{0, false}}));
        // work() has set the alpha to 0 before it plays this clip, so an active overlay still
        // shows nothing until its event.
        machine.turn.tracks.push_back(keys::active(spice, {{0, true}}));
    }
    machine.finish(scene, def);
}

} // namespace kitchen::Crunchley
