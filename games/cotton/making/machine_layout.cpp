/*
 * Builds the cotton machine with its jar, wisps and power button, and the clips that move them.
 * The clips form a chain with Gameplay: the arrival ends by asking for the hint and the button, a
 * press plays ScaleUp, which reports back and goes on into Running, and the departure follows when
 * the cotton is done. A clip takes up the pose in which the one before left the machine, so end
 * and start values must be changed together.
 */
#include "baked/art/cotton/floss.h"
#include "baked/art/cotton/machine.h"
#include "games/cotton/making/layout.h"

namespace kitchen::Whirlby {
namespace {

namespace floss = art::cotton::floss;
namespace parts = art::cotton::machine;

// Where the middle of the bowl is: standing on the fairground, and seen close up while it spins.
constexpr float restY = -70, closeUpY = -370, closeUpScale = 1.28f, wings = 940;
// The jar, from the middle of the bowl.
constexpr Vec2 jarAway{1000, 330}, jarShown{0, 262}, jarPouring{138, 280};
constexpr float jarScale = 1.45f;

/// The nodes that the machine's animations move.
struct Machine {
    Node &root, &leftWheel, &rightWheel, &button, &spinning, &heap, &stand;
    Jar jar;
};

// The message goes to the camera's node, where Gameplay listens, and must be spelled as in its
// constructor.
Action tellController(const SceneFrame& frame, std::string_view message) {
    return call(frame.camera, &Node::offer, message, Argument());
}

/// The floss that whirls round the bowl. It is drawn as from above, and squashed into the bowl's perspective.
Node& addWhirl(Node& machine, Gameplay& game) {
    Node& spinning = machine.addChild({.name = "Spinning", .at = {0, -6}, .active = false});
    // The squash has a node of its own above the wisps, which turn in a round plane that is then
    // flattened. If they were squashed themselves, their ovals would turn with them.
    Node& plane = spinning.addChild({.name = "Plane"});
    plane.scale.y = 0.38f;
    // The radius is also the length of one turn in seconds, so inner wisps go round faster: a
    // radius of 0.83 takes 0.83 seconds. Ending at from + 360 makes the loop seamless.
    const auto addWisp = [&](float from, float radius, float alpha) -> Image& {
        Node& wisp = plane.addChild({.name = "Wisp", .art = floss::wispWhite, .scale = radius, .alpha = alpha});
        wisp.add<Animator>().state(
            "Whirl", {.tracks = {keys::rotation(wisp, {{0, from}, {radius, from + 360, Ease::Linear}})}, .loop = true});
        return wisp.image();
    };
    // There is one wisp for each magic sprite, as loadMachine pairs them by index. The one with i
    // = 2 starts at 308 degrees with a radius of 0.96 - 0.13 = 0.83.
    for (int i = 0; i < int(floss::wispMagic.size()); ++i)
        game.CottonImages.push_back(addWisp(154 * float(i), 0.96f - 0.065f * float(i), 1));
    // These stay white, and keep the rest from looking like paint.
    for (int i = 0; i < 4; ++i) addWisp(200 * float(i), 0.93f - 0.11f * float(i), 0.55f);
    game.WhiteCottonSprite = floss::wispWhite;
    game.MagicCottonSprites = floss::wispMagic;
    return spinning;
}

Jar addPouringJar(Node& machine, Gameplay& game) {
    // Both pictures are replaced by loadMachine with those of the chosen jar before the machine
    // arrives.
    const Jar jar = addJar(machine, parts::sugarMagic, parts::wand);
    jar.body.position = jarAway;
    jar.body.setScale(jarScale);
    // The jar empties upside down, so what is left lies at its mouth.
    jar.sugar.fillFrom = Image::Side::Top;
    game.FlavorCream = jar.sugar;
    game.JarText = jar.label;

    // The duration of 2.3 seconds matches the sugar draining in the arrival clip, from 3.2 to 5.5.
    // Change one with the other.
    ParticlesDef pour{.art = {parts::grain},
                      .rate = 240,
                      .duration = 2.3f,
                      .area = {30, 6},
                      .life = {0.58f, 0.64f},
                      .speed = {55, 75},
                      .direction = {84, 96},
                      .gravity = 1000,
                      .scale = {0.2f, 0.42f}};
    game.PSFlavor = marker(jar.body, jarMouth, "PSFlavor").add<Particles>(pour);
    // Set after PSFlavor has been made, so that emitter gets no list of colours and takes its one
    // colour from loadMachine through startColor.
    pour.colors = magicColors();
    // Placed as the jar is, so that the two can change places.
    game.psHolder = machine.addChild({.name = "psHolder", .at = jarAway, .scale = jarScale});
    game.PSFlavorMagic = marker(*game.psHolder, jarMouth, "PSFlavorMagic").add<Particles>(pour);
    return jar;
}

Node& addPowerButton(const SceneFrame& frame, Node& machine, Gameplay& game) {
    Button& power = button(machine, {.name = "ButtonMachineOn",
                                     .art = parts::power_off,
                                     .at = {0, -332},
                                     .onClick = call(game, &Gameplay::ButtonMachineOnClicked)});
    // Button and collider both start off. StartTutorial switches them on together, once the jar
    // has gone.
    power.setEnabled(false);
    auto& collider = power.node().add<Collider>(Shape::circle(78));
    collider.trigger = true;
    collider.setEnabled(false);
    game.ButtonMachineOn = power;
    frame.addHint(marker(power.node(), {}));
    return power.node();
}

/// The cart rolls in; the jar follows, loses its lid, pours its sugar into the head and goes.
Clip arrival(const SceneFrame& frame, const Machine& machine) {
    Node &jar = machine.jar.body, &lid = machine.jar.lid;
    // The emitter is looked up when the event fires, not now, since loadMachine may have swapped
    // the jar's own for the magic one. What is captured refers to the node itself, so it stays
    // valid after this function returns.
    const Action StartParticles = [&jar] { jar.findAllBelow<Particles>().front()->play(); };
    // The jar sets off at 1.1, just before the cart stops at 1.2, and tips between 2.5 and 3.2,
    // when the grains start. The heap grows from 3.6 to 6, a little behind the pour. The
    // controller is told at 7.8, after the jar is switched off at 7.7.
    return {{keys::x(machine.root, {{0, wings}, {1.2f, 0, Ease::Out}}),
             keys::rotation(machine.leftWheel, {{0, -720}, {1.2f, 0, Ease::Out}}),
             keys::rotation(machine.rightWheel, {{0, -720}, {1.2f, 0, Ease::Out}}),
             keys::position(jar, {{1.1f, jarAway},
                                  {1.8f, jarShown, Ease::Back},
                                  {2.5f, jarShown},
                                  {3.2f, jarPouring},
                                  {5.9f, jarPouring},
                                  {6.6f, jarShown},
                                  {7, jarShown},
                                  {7.6f, jarAway, Ease::In}}),
             keys::rotation(jar, {{2.5f, 0}, {3.2f, 120}, {4, 128}, {4.6f, 121}, {5.2f, 132}, {5.9f, 126}, {6.6f, 0}}),
             keys::position(lid, {{1.9f, {}}, {2.1f, {0, 40}, Ease::Out}, {2.6f, {-260, 70}, Ease::In}}),
             keys::rotation(lid, {{2, 0}, {2.6f, 70, Ease::In}}), keys::alpha(lid, {{2.35f, 1}, {2.6f, 0}}),
             keys::active(jar, {{0, true}, {7.7f, false}}),
             keys::fill(machine.jar.sugar.node(), {{3.2f, 1}, {5.5f, 0, Ease::Linear}}),
             keys::scale(machine.heap, {{3.6f, 0}, {6, 1, Ease::Out}})},
            {{3.2f, StartParticles}, {7.8f, tellController(frame, "StartTutorial")}}};
}

Clip hint(const SceneFrame& frame, const Machine& machine) {
    return {.tracks = {keys::scale(machine.button, {{0, 1}, {0.3f, 1.2f}, {0.6f, 1}, {0.9f, 1.2f}, {1.2f, 1}})},
            .events = {{0, call(frame.tutorial, &Tutorial::ShowPointerAndTapOnPosition, 0, 0.0f)}}};
}

/// The light turns green, the floss begins to fly, and the bowl comes close.
Clip scaleUp(const SceneFrame& frame, const Machine& machine, Node& buttonFace) {
    // The button is set back to normal size in case the press cut a pulse of the hint short. The
    // shaking dies out by 0.5, and the move into close-up runs from 0.6 to 1.6, which is when
    // MachineStarted is sent and the stick appears.
    return {
        .tracks = {keys::sprite(buttonFace, {{0, parts::power_on}}), keys::scale(machine.button, {{0, 1}}),
                   keys::active(machine.spinning, {{0, true}}), keys::alpha(machine.spinning, {{0.1f, 0}, {1.2f, 1}}),
                   keys::scale(machine.spinning, {{0.1f, 0.3f}, {1.2f, 1, Ease::Out}}),
                   keys::x(machine.root, {{0, 0}, {0.1f, -7}, {0.2f, 7}, {0.3f, -5}, {0.4f, 5}, {0.5f, 0}}),
                   keys::y(machine.root, {{0.6f, restY}, {1.6f, closeUpY}}),
                   keys::scale(machine.root, {{0.6f, 1}, {1.6f, closeUpScale}})},
        .events = {{0, call(frame.tutorial, &Tutorial::StopTutorial)}, {1.6f, tellController(frame, "MachineStarted")}},
        .next = "Running"};
}

/// The machine stops, draws back and rolls away, and the stand jumps up to the stick.
Clip departure(const Machine& machine) {
    // Starts from ScaleUp's last pose, closeUpY and closeUpScale; other values would make the
    // machine jump. The stand is active at once but waits below at -860 until 2.5. It is up by
    // 3.1, within the four seconds that Gameplay waits.
    return {{keys::alpha(machine.spinning, {{0, 1}, {0.8f, 0}}), keys::scale(machine.heap, {{0, 1}, {0.6f, 0}}),
             keys::y(machine.root, {{0.5f, closeUpY}, {1.5f, restY}}),
             keys::scale(machine.root, {{0.5f, closeUpScale}, {1.5f, 1}}),
             keys::x(machine.root, {{1.4f, 0}, {2.8f, -wings, Ease::In}}),
             keys::rotation(machine.leftWheel, {{1.4f, 0}, {2.8f, 720, Ease::In}}),
             keys::rotation(machine.rightWheel, {{1.4f, 0}, {2.8f, 720, Ease::In}}),
             keys::active(machine.stand, {{0, true}}),
             keys::y(machine.stand, {{2.5f, -860}, {3.1f, standPlace.y, Ease::Back}})}};
}

} // namespace

void addMachine(const SceneFrame& frame, Gameplay& game, Node& stand) {
    // The animator sits on the inner node because Gameplay::screenRoot takes its parent as the
    // screen to switch on and off.
    Node& root = frame.play.addChild({.name = "MachineScreen", .active = false})
                     .addChild({.name = "Machine", .at = {wings, restY}});
    groundShadow(root, {0, -506}, 560);
    for (const float x : {-262.f, 262.f}) root.addChild({.name = "Pole", .art = parts::pole, .at = {x, 10}});
    root.addChild({.name = "Canopy", .art = parts::canopy});
    root.addChild({.name = "Cart", .art = parts::cart});
    Node& leftWheel = root.addChild({.name = "Wheel", .art = parts::wheel, .at = {-190, -430}});
    Node& rightWheel = root.addChild({.name = "Wheel", .art = parts::wheel, .at = {190, -430}});
    root.addChild({.name = "Bowl", .art = parts::bowl});
    Node& button = addPowerButton(frame, root, game);
    Node& spinning = addWhirl(root, game);
    Node& head = root.addChild({.name = "Head", .art = parts::head, .at = {0, -6}});
    Node& slits = head.addChild({.name = "Slits", .art = parts::slits});
    Node& heap = head.addChild({.name = "Sugar", .art = parts::heap, .at = {0, 14}});
    game.CottonSpriteSugar = heap.image();

    // The jar is made last in this list, so it is drawn in front of the rest of the machine.
    const Machine machine{root, leftWheel, rightWheel, button, spinning, heap, stand, addPouringJar(root, game)};
    game.AnimMiniGames[Gameplay::machineScreen] =
        root.add<Animator>()
            .state("Rest")
            .state("GameplayArrivalAnimation", arrival(frame, machine))
            .state("MachineTutorial", hint(frame, machine))
            .state("ScaleUp", scaleUp(frame, machine, *game.ButtonMachineOn->face))
            .state("Running", {.tracks = {keys::x(slits, {{0, -9}, {0.1f, 9, Ease::Linear}}),
                                          keys::rotation(head, {{0, -1.5f}, {0.05f, 1.5f}, {0.1f, -1.5f}})},
                               .loop = true})
            .state("AddCottonFinished", departure(machine));
}

} // namespace kitchen::Whirlby
