/*
 * Builds the three booths in which the child picks a shape, a stick and a flavour. For each one,
 * addBooth makes the sliding booth and stores its arrival animator in the Gameplay object, and a
 * filler then adds the choices. The choices are numbered from 1 for the click handlers, while
 * their icons, animators and particles go into Gameplay's vectors in the same order, so choice n
 * is found at index n - 1. The booths are built in screen order, because the arrival of a later
 * one also moves the root of the one before it.
 */
#include "baked/art/common/decorations.h"
#include "baked/art/cotton/floss.h"
#include "baked/art/cotton/machine.h"
#include "baked/art/cotton/sticks.h"
#include "baked/art/ui/effects.h"
#include "games/cotton/making/flavors.h"
#include "games/cotton/making/layout.h"

namespace kitchen::Whirlby {
namespace {

namespace effects = art::ui::effects;
namespace machine = art::cotton::machine;
namespace labels = art::common::decorations;

/// Far enough to the side to be off the widest screen.
constexpr float wings = 920;

// The colour tints the sugar that the jar throws; the jar itself is drawn from the two pictures.
struct Flavor {
    Art sugar, label;
    Color color;
};

// The position is the flavour's number: the first entry is 1 and the last is 12. The click handler
// receives that number, and magicFlavor and tuttiFruttiFlavor are compared with it, so an entry
// put in the middle would renumber those after it.
constexpr Flavor flavors[]{
    {machine::sugarOf_strawberry, labels::strawberry, rgb(0xFFA6D0)},
    {machine::sugarOf_banana, labels::banana, rgb(0xFFF070)},
    {machine::sugarOf_blueberry, labels::blueberries, rgb(0x96D2FF)},
    {machine::sugarTutti, machine::swirl, rgb(0xFFA8F0)},
    {machine::sugarOf_apple, labels::apple, rgb(0xBDFA8E)},
    {machine::sugarOf_orange, labels::orange, rgb(0xFFC275)},
    {machine::sugarOf_cherry, labels::cherries, rgb(0xFF7F90)},
    {machine::sugarOf_grape, labels::grapes, rgb(0xB57CFA)},
    {machine::sugarOf_mint, labels::mint, rgb(0x94FADE)},
    {machine::sugarOf_watermelon, labels::watermelon, rgb(0xFF9FA8)},
    {machine::sugarOf_chocolate, labels::chocolateSquares, rgb(0xDDAC80)},
    {machine::sugarMagic, machine::wand, white},
};

/// A booth that slides in when its root is switched on, and pushes the one before it out.
Node& addBooth(const SceneFrame& frame, Gameplay& game, Gameplay::MiniGame screen, const std::string& name,
               std::string title, const Art& awning) {
    // There are two nodes on purpose. The inner "Booth" starts off to the right and slides in,
    // while the outer root stays at 0 until it is pushed out, so the two movements never drive the
    // same x.
    const bool first = screen == Gameplay::shapeScreen;
    Node& booth = frame.play.addChild({.name = name, .active = first}).addChild({.name = "Booth", .at = {wings, 0}});
    booth.addChild({.name = "Board", .art = machine::booth, .at = {0, -80}, .size = Vec2{724, 1130}});
    booth.addChild({.name = "Awning", .art = awning, .at = {0, 486}});
    addTitle(booth, std::move(title));

    Clip arrival{{keys::x(booth, {{0, wings}, {0.85f, 0, Ease::Back}})}};
    // The shape screen has none before it to push. For the others, the old root is gone after 0.45
    // s, while the new booth takes 0.85 s to settle.
    if (!first)
        arrival.tracks.push_back(
            keys::x(game.screenRoot(Gameplay::MiniGame(screen - 1)), {{0, 0}, {0.45f, -wings, Ease::Out}}));
    game.AnimMiniGames[screen] = booth.add<Animator>().state(name + "Arrival", std::move(arrival));
    return booth;
}

// Lays the shapes out as two rows of two cards. The colours are indexed along with the shapes, so
// a fifth shape would need a fifth colour and a place of its own.
void addShapes(Node& booth, Gameplay& game) {
    constexpr Color colors[]{rgb(0x96D2FF), rgb(0xFFA6D0), rgb(0xFFF070), rgb(0xCC9CFF)};
    for (int i = 0; const Art& shape : game.ShapeSprites) {
        // Odd indexes go to the right and the first two to the upper row: index 2 lands at (-166,
        // -345), the lower left.
        Button& card = button(booth, {.name = fmt::format("ButtonShape{}", i + 1),
                                      .art = machine::card,
                                      .at = {i % 2 ? 166 : -166, i < 2 ? 150 : -345},
                                      .onClick = call(game, &Gameplay::ButtonChooseShapeClicked, i + 1)});
        Node& icon = card.face->addChild({.name = "ShapeHolder1"}).addChild({.name = "ShapeIcon"});
        icon.addChild({.name = "Stick", .art = art::cotton::sticks::peppermint, .at = {0, -124}, .scale = 0.42f});
        // The last value differs from card to card (2.2, 2.5, 2.8, 3.1), so that the shapes do not
        // bob in step.
        bob(addCotton(icon, {.art = shape, .at = {0, 52}, .scale = 0.44f, .tint = colors[i]}), 8,
            2.2f + 0.3f * float(i));
        game.shapeIcons.push_back(icon);
        ++i;
    }
}

// Two shelves of six give room for twelve sticks; a thirteenth would read past the end of the
// shelves.
void addSticks(Node& booth, Gameplay& game) {
    constexpr float shelves[]{-92, -590};
    constexpr int perShelf = 6;
    for (int i = 0; const Art& stick : art::cotton::sticks::all) {
        // Stick 0 stands at (-275, 16), and stick 6 begins the lower shelf at (-275, -482).
        const Vec2 place{110 * (i % perShelf) - 275, shelves[i / perShelf] + 108};
        Button& choice = button(booth, {.name = fmt::format("ButtonStick{}", i + 1),
                                        .art = stick,
                                        .at = place,
                                        .scale = 0.76f,
                                        .onClick = call(game, &Gameplay::ButtonChooseStickClicked, i + 1)});
        // The clip moves this inner node, which rests at zero, so the button keeps its place on
        // the shelf.
        Node& mover = *choice.face->parent();
        mover.child("Touch").image().touchMargin = 20;
        Particles& sparkles = sparkleBurst(choice.node(), {0, 260});

        // It rises over its neighbours and waves. The lower shelf has the higher leap, to the middle of the booth.
        const Vec2 top = (Vec2{0, -180} - place) / 0.76f;
        // The leap is divided by the button's scale because the mover lives inside it: from (-275,
        // 16) to (0, -180) is (275, -196) on the booth, and about (362, -258) here.
        Animator& animator = mover.add<Animator>();
        // The sparkles belong to the button and do not travel with the mover, so they are put at
        // the end of the leap beforehand. They play at 0.8 s, just after the stick arrives at 0.75
        // s.
        sparkles.node().position += top;
        animator.state("Rest")
            .state("Selected",
                   {{keys::position(mover, {{0, {}}, {0.15f, {0, 50}, Ease::Out}, {0.75f, top, Ease::Back}}),
                     keys::scale(mover, {{0.15f, 1}, {0.75f, 1.8f, Ease::Back}}),
                     keys::rotation(mover, {{0.3f, 0}, {0.8f, -22}, {1.15f, 20}, {1.5f, -16}, {1.9f, -10}})},
                    {{0, call(choice.node(), &Node::moveToFront)}, {0.8f, call(sparkles, &Particles::play)}}})
            .transition({.to = "Selected", .when = "tStickSelected"});
        game.sticks.push_back({animator, choice.face->image()});
        ++i;
    }
    // Added after the sticks, so that the shelves are drawn in front of them. A chosen stick is
    // moved to the front and so passes over the shelf too.
    for (const float y : shelves) booth.addChild({.name = "Shelf", .art = machine::shelf, .at = {0, y}});
}

/// The chosen jar hops, grows as it is carried to the middle, pops its lid and throws a fountain of sugar.
Gameplay::FlavorChoice addFlavorJar(Node& slot, const Flavor& flavor, bool colorful) {
    Node& item = slot.addChild({.name = "Item"});
    const auto [body, lid, cream, label] = addJar(item, flavor.sugar, flavor.label);
    ParticlesDef fountain{.art = {machine::grain},
                          .colors = colorful ? magicColors() : std::vector{white},
                          .rate = 110,
                          .area = {70, 0},
                          .life = {0.9f, 1.3f},
                          .speed = {170, 300},
                          .direction = {68, 112},
                          .gravity = 1000,
                          .scale = {0.16f, 0.36f}};
    // The emitter hangs from the jar's mouth, so it is carried and enlarged with the body.
    auto& sugar = marker(body, jarMouth, "Particle System").add<Particles>(fountain);
    sugar.startColor = flavor.color;
    fountain.art = {effects::sparkle};
    fountain.colors = {white};
    fountain.rate = 12;
    auto& glitter = sugar.node().addChild({.name = "Glitter"}).add<Particles>(fountain);

    // The steps follow one another: the hop ends by 1 s, the jar has grown by 1.7 s, and the lid
    // opens from 1.9 to 2.2 s. Sugar starts at 2.1 s, when the way is nearly clear, the jar rocks
    // until 5 s, and the lid is back on at 5.8 s. If one track is retimed, the others must be
    // moved with it.
    Animator& animator = item.add<Animator>();
    animator.state("Rest")
        .state("Selected",
               {{keys::y(body, {{0, 0}, {0.25f, 44, Ease::Out}, {0.8f, 0, Ease::Bounce}, {1, 0}, {1.7f, -70}}),
                 keys::scale(body, {{0, 1}, {0.25f, 1.2f}, {1, 1.2f}, {1.7f, 2.5f, Ease::Back}}),
                 keys::rotation(body, {{2.3f, 0}, {2.7f, 9}, {3.3f, -9}, {3.9f, 9}, {4.5f, -9}, {5, 0}}),
                 keys::position(lid, {{1.9f, {}}, {2.2f, {30, 26}, Ease::Back}, {5.3f, {30, 26}}, {5.8f, {}}}),
                 keys::rotation(lid, {{1.9f, 0}, {2.2f, -44, Ease::Back}, {5.3f, -44}, {5.8f, 0}})},
                {{2.1f, call(sugar, &Particles::play)}, {2.1f, call(glitter, &Particles::play)}}})
        .transition({.to = "Selected", .when = "tFlavorSelected"});
    return {animator, cream, label, sugar, glitter};
}

// Places three jars to a shelf. Number 5, for example, has column 1 and row 1, so its shelf is at
// 156 - 249 = -93 and its slot at (0, 5).
void addFlavors(Node& booth, Gameplay& game) {
    constexpr int perShelf = 3;
    for (int number = 1; const Flavor& flavor : flavors) {
        const int column = (number - 1) % perShelf;
        const float shelf = 156 - 249 * float((number - 1) / perShelf);
        // The first jar of a row brings the shelf with it, so the shelf lies behind the jars that
        // stand on it.
        if (column == 0) booth.addChild({.name = "Shelf", .art = machine::shelf, .at = {0, shelf}});
        Node& slot = booth.addChild({.name = fmt::format("ButtonFlavor{}", number),
                                     .at = {218 * (column - 1), shelf + 98},
                                     .size = Vec2{190, 210},
                                     .scale = 1.08f,
                                     .touchable = true});
        slot.add<Button>(call(game, &Gameplay::ButtonChooseFlavorClicked, number));
        game.flavors.push_back(addFlavorJar(slot, flavor, number == magicFlavor || number == tuttiFruttiFlavor));
        ++number;
    }

    // This is the last booth, so no later arrival pushes it out. Its root carries its own exit
    // instead: a small step of 30 to the right, then off to the left by 0.8 s.
    Node& root = *booth.parent();
    root.add<Animator>()
        .state("Rest")
        .state("HideGame", {{keys::x(root, {{0, 0}, {0.2f, 30}, {0.8f, -wings, Ease::In}})}})
        .transition({.to = "HideGame", .when = "tHideGame"});
}

} // namespace

void addBooths(const SceneFrame& frame, Gameplay& game) {
    using enum Gameplay::MiniGame;
    addShapes(addBooth(frame, game, shapeScreen, "ChooseShapeScreen", "Pick a shape!", machine::awning_pink), game);
    addSticks(addBooth(frame, game, stickScreen, "ChooseStickScreen", "Pick a stick!", machine::awning_blue), game);
    addFlavors(addBooth(frame, game, flavorScreen, "ChooseFlavorScreen", "Pick a flavour!", machine::awning_mint),
               game);
}

} // namespace kitchen::Whirlby
