/*
 * Builds the decorating screen: the footer with its two rows of groups, the item strip above it,
 * the fences round the cotton and the holder for what gets placed. addDecorating creates the menu
 * script first, since the buttons and clips made afterwards call it, and then gives the script,
 * the stick and Gameplay their references to the same holder and tool. The footer's clips do more
 * than move things: at set times they also call the script to refill the strip, or put the strip
 * away.
 */
#include "baked/art/common/decorations.h"
#include "baked/art/cotton/rooms.h"
#include "baked/art/cotton/toys.h"
#include "baked/art/cotton/trimmings.h"
#include "baked/art/cotton/wrapping.h"
#include "baked/art/ui/panels.h"
#include "games/cotton/making/layout.h"

namespace kitchen::Whirlby {
namespace {

namespace rooms = art::cotton::rooms;
namespace sweets = art::common::decorations;
namespace toys = art::cotton::toys;
namespace trimmings = art::cotton::trimmings;
namespace wrapping = art::cotton::wrapping;
using Script = DecorationsMenuScript;

// The index ties a strip button to its item, so the order here is the order on the screen. This
// table also decides how many strip buttons are made: it has 16 entries, as the other two have,
// and a group with more would run out of buttons.
constexpr Art pearls[]{sweets::whitePearl,    sweets::pinkPearls,   sweets::goldPearls,     sweets::rainbowPearls,
                       sweets::pearlString,   sweets::diamond,      sweets::emerald,        sweets::sugarStar,
                       sweets::crown,         sweets::snowflake,    sweets::sugarMoon,      trimmings::pearlRing,
                       trimmings::pearlShell, trimmings::pearlDrop, trimmings::pearlBrooch, trimmings::ruby};
constexpr Art fruitsCakes[]{sweets::strawberry,  trimmings::cupcake,      sweets::cherries, trimmings::cakeSlice,
                            sweets::orange,      trimmings::birthdayCake, sweets::banana,   sweets::watermelon,
                            sweets::blueberries, sweets::grapes,          sweets::apple,    sweets::kiwi,
                            sweets::raspberry,   sweets::doughnut,        sweets::macaron,  sweets::cookie};
constexpr Art heartsFlowers[]{
    sweets::sugarHeart,      trimmings::daisy,       trimmings::dottedHeart,    trimmings::tulip,
    trimmings::stripedHeart, trimmings::sunflower,   trimmings::smilingHeart,   trimmings::blossom,
    trimmings::rainbowHeart, trimmings::rose,        trimmings::wingedHeart,    sweets::sugarFlower,
    trimmings::twinHearts,   trimmings::forgetMeNot, trimmings::chocolateHeart, trimmings::clover};

// From the bottom of the screen.
constexpr float barHeight = 172, stripOpen = barHeight + Strip::height / 2 - 14, stripClosed = -Strip::height;
// Low enough to take the bar and the rows out of sight; the footer waits here until its first
// clip.
constexpr float footerHidden = -400;

/// A fence round the middle of the cotton, given by its right half from the top down.
Node& addFence(Node& parent, std::string name, std::vector<Vec2> outline) {
    // Goes back up the left side with mirrored points, leaving out the first and last, which lie
    // on the axis. The cloud's 6 points become 10. An outline must therefore begin and end at x =
    // 0, and have at least two points, as size() - 2 would otherwise wrap round.
    for (size_t i = outline.size() - 2; i > 0; --i) outline.push_back(outline[i] * Vec2{-1, 1});
    Node& fence = parent.addChild({.name = std::move(name), .at = cottonPlace, .active = false});
    // Without friction, a decoration pressed against the rim slides along it and does not stick.
    fence.add<Collider>(Shape::polygon(std::move(outline))).friction = 0;
    return fence;
}

/// Each is a little larger than its shape, so that a decoration can sit on the cotton's rim.
void addFences(Node& parent, Gameplay& game) {
    Node& fences = parent.addChild({.name = "EdgeColliders"});
    // Gameplay receives these as a plain list, so their order matters: the four shapes, then the
    // bag.
    game.shapeEdgeColliders = {
        addFence(fences, "Cloud", {{0, 310}, {190, 250}, {290, 80}, {280, -110}, {170, -265}, {0, -300}}),
        addFence(fences, "Heart", {{0, 215}, {120, 285}, {245, 250}, {315, 110}, {280, -50}, {160, -200}, {0, -310}}),
        addFence(fences, "Star", {{0, 350}, {125, 165}, {345, 100}, {205, -85}, {215, -320}, {0, -235}}),
        addFence(fences, "Flower", {{0, 315}, {140, 260}, {310, 130}, {290, -40}, {200, -285}, {0, -250}}),
        addFence(fences, "Bag", {{0, 370}, {340, 370}, {340, -380}, {0, -380}}),
    };
}

/// A picture that is clear and off until the child chooses one.
Image& addWrapping(Node& holder, std::string name, Vec2 at) {
    auto& image = marker(holder, at, std::move(name)).add<Image>();
    image.sizesNode = true;
    // Alpha 0 is what lets the script's ChangeSpite skip the fading out on the first choice, as
    // there is no old picture to remove.
    image.color.a = 0;
    image.setEnabled(false);
    return image;
}

// The strip shows thumbnail i and places sprite i, so the two spans must match in length and
// order. A group without thumbnails of its own shows its sprites.
struct GroupDef {
    int number;
    Art icon;
    std::span<const Art> sprites, thumbnails = sprites;
};

Node& addGroupRow(Node& footer, Script& menu, std::string name, std::initializer_list<GroupDef> groups) {
    constexpr float pitch = 180;
    Node& row = footer.addChild({.name = std::move(name), .at = {0, barHeight / 2 + 2}, .anchor = anchor::bottom});
    // Centres the row whatever its length: three groups stand at -180, 0 and 180, four at -270,
    // -90, 90 and 270.
    for (float x = -pitch * float(groups.size() - 1) / 2; const GroupDef& group : groups) {
        // Group numbers start at 11, so the names run from ButtonDecoration1 to ButtonDecoration7
        // across both rows.
        Button& made = button(row, {.name = fmt::format("ButtonDecoration{}", group.number - 10),
                                    .art = art::ui::buttons::slot,
                                    .icon = group.icon,
                                    .iconSize = 108,
                                    .at = {x, 0},
                                    .onClick = call(menu, &Script::ButtonDecorationsGroupClicked, group.number)});
        // The menu keeps spans and not copies, so the tables must live as long as it does, as
        // constants do. The button is kept for selectGroup to enlarge.
        menu.groups[group.number] = {made.node(), group.sprites, group.thumbnails};
        x += pitch;
    }
    return row;
}

Node& addItemStrip(Node& footer, Script& menu) {
    // It starts with a button for each item of the largest group.
    const Strip strip = choiceStrip(footer, {.choices = {.pictures = pearls}, .y = stripClosed, .pitch = 150});
    // An arrow works for as long as it is held: pressing names the direction, the script's onFrame
    // scrolls, and letting go clears it.
    strip.previous.onDown.add(call(menu, &Script::ButtonPointerDown, "MoveLeft"));
    strip.next.onDown.add(call(menu, &Script::ButtonPointerDown, "MoveRight"));
    for (TappardButton* arrow : {&strip.previous, &strip.next}) arrow->onUp.add(call(menu, &Script::ButtonPointerUp));
    menu.scrollRect = strip.scroll;
    menu.DecorationsButtonsHolder = strip.content;
    // Inactive, so the spare buttons parked in it are neither seen nor touched.
    menu.HiddenButtonsHolder = footer.addChild({.name = "HiddenButtonsHolder", .active = false});
    return strip.root;
}

void addMenus(Node& root, Script& menu) {
    Node& footer = layer(root, "UIFooterHolder1");
    footer.position.y = footerHidden;
    // Made before the bar, so that the strip lies behind it and seems to rise from it.
    Node& strip = addItemStrip(footer, menu);
    // It reaches from 60 below the screen's edge up to 172. The hidden part covers the gap that
    // would open when the footer overshoots on its way up, and being touchable, the bar takes the
    // taps that fall between the buttons.
    footer.addChild({.name = "Bar",
                     .art = art::ui::panels::tray,
                     .at = {0, barHeight / 2 - 30},
                     .anchor = Anchor{{0, 0}, {1, 0}},
                     .size = Vec2{80, barHeight + 60},
                     .tint = rgb(0xAE7BEA),
                     .touchable = true});
    Node& first = addGroupRow(footer, menu, "Decorations1",
                              {{Script::Pearls, trimmings::pearlShell, pearls},
                               {Script::FruitsCakes, trimmings::cupcake, fruitsCakes},
                               {Script::HeartsFlowers, trimmings::dottedHeart, heartsFlowers}});
    Node& second = addGroupRow(footer, menu, "Decorations2",
                               {{Script::CottonBags, wrapping::heartsSmall, wrapping::bags, wrapping::bagThumbnails},
                                {Script::Bows, wrapping::redBow, wrapping::bows},
                                {Script::Toys, toys::teddy, toys::all},
                                {Script::Backgrounds, rooms::meadowSmall, rooms::all, rooms::thumbnails}});
    second.setActive(false);

    // The footer ducks, and comes back with the other row and without the strip.
    const auto changeTo = [&](Node& shown, Node& hidden) {
        // The rows change places at 0.3 s, when the footer is at its lowest, and the strip is
        // closed at the same moment. The event runs long after this function has returned, but the
        // strip it captured is the node itself, which lives on.
        return Clip{{keys::y(footer, {{0, 0}, {0.3f, footerHidden, Ease::In}, {0.8f, 0, Ease::Back}}),
                     keys::active(shown, {{0, false}, {0.3f, true}}), keys::active(hidden, {{0, true}, {0.3f, false}})},
                    {{0.3f, [&strip] { strip.position.y = stripClosed; }}}};
    };
    // A group can be tapped while the footer is still on its way, so these two put it in place as well.
    const Action refill = call(menu, &Script::CreateDecorations);
    // The strip is still closed at the start, so it can be refilled at once.
    const Clip open{{keys::y(footer, {{0, 0}}), keys::y(strip, {{0, stripClosed}, {0.35f, stripOpen, Ease::Out}})},
                    {{0, refill}}};
    // Here the strip is open, so it first sinks to 40, is refilled there at 0.18 s, and comes up
    // with the new items.
    const Clip reopen{{keys::y(footer, {{0, 0}}),
                       keys::y(strip, {{0, stripOpen}, {0.18f, 40, Ease::In}, {0.45f, stripOpen, Ease::Out}})},
                      {{0.18f, refill}}};
    // The script plays these states by name and builds "ShowDecorationsBottom1" and
    // "ShowDecorationsBottom2" from the menu number, so the names must agree with it. "Hidden" has
    // no keys and leaves the footer where it was put.
    menu.animDecorations = root.add<Animator>()
                               .state("Hidden")
                               .state("ShowDecorationsBottom", {{keys::y(footer, {{0, -200}, {0.5f, 0, Ease::Back}})}})
                               .state("ShowDecorationsBottom1", changeTo(first, second))
                               .state("ShowDecorationsBottom2", changeTo(second, first))
                               .state("ShowDecorationsTop", open)
                               .state("HideAndShowDecorationsTop", reopen);
}

} // namespace

// The game's cottonStick must be set before this is called, as it is given its holder here.
void addDecorating(const SceneFrame& frame, Gameplay& game) {
    Node& root = layer(frame.menus, "DecorationsMenu");
    auto& menu = root.add<Script>();
    addMenus(root, menu);
    addFences(frame.play, game);

    // These four stay in front of the stick and of its decorations.
    Node& holder = marker(frame.play, cottonPlace, "DecorationsHolder");
    menu.CottonBag = addWrapping(holder, "CottonBag", {});
    // The bow is a child of the holder, which already stands at cottonPlace, so that is taken off.
    menu.Bow = addWrapping(holder, "Bow", bowPlace - cottonPlace);
    menu.ToysHolder = holder.addChild({.name = "ToysHolder"});
    DecorationTransform& tool = decorationTool(holder, cottonRules);
    // Keeps the script's lists free of decorations that the tool has deleted.
    tool.onDelete = std::bind_front(&Script::RemoveFromDecorationsList, &menu);

    menu.Background = frame.background.image();
    // The finished stick moves into this holder, and the decorations are dropped into it too, so
    // they share one origin.
    menu.StickDecorationsHolder = game.cottonStick->DecorationsHolder = holder;
    menu.decorationTransform = game.decorationTransform = tool;
    game.decorationsMenu = menu;
}

} // namespace kitchen::Whirlby
