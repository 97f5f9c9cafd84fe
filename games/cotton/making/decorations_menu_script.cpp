/*
 * Runs the two decorating menus. A tap on a group selects it and plays a clip; the clip calls
 * CreateDecorations, which refills the strip, and a tap on an item there reaches
 * ButtonSelectDecoration. That changes the bag, the bow or the background, or drops a decoration
 * and makes it the tool's active one. Placed decorations are listed by menu, so that
 * ChangeBottomMenu can free one list for picking and lock the other.
 */
#include "games/cotton/making/decorations_menu_script.h"

#include "framework/widgets/choices.h"
#include "games/cotton/making/capture_cotton_stick_img.h"

namespace kitchen::Whirlby {
namespace {

void setPickable(std::span<const Ref<Decoration>> decorations, bool pickable) {
    for (const Ref<Decoration> decoration : decorations) {
        decoration->node().get<Collider>().setEnabled(pickable);
        // Or a toy would take the drags that are meant for a decoration below it.
        decoration->node().catchesTouches = pickable;
        decoration->decorationTransform = {};
    }
}

} // namespace

void DecorationsMenuScript::ChangeBottomMenu(int _MenuNo) {
    MenuNo = _MenuNo;
    animDecorations->play(fmt::format("ShowDecorationsBottom{}", MenuNo));
    bTopMenuVisible = false;
    // Group numbers start at 11, so 0 matches none: all the group buttons shrink back and the
    // strip stops taking taps.
    selectGroup(0);
    setPickable(decorationsGroup1, MenuNo == 1);
    setPickable(decorationsGroup2, MenuNo == 2);
    // Lets go of the active decoration and undoes the depth of -1 that place gave it.
    if (const Ref<Decoration> active = std::exchange(decorationTransform->ActiveDecoration, {}))
        active->node().depth = 0;
}

void DecorationsMenuScript::ButtonDecorationsGroupClicked(int group) {
    sounds().Play_ButtonClick();
    selectGroup(group);
    // The exchange yields the old value: the first tap finds the strip closed and opens it, later
    // ones lower and raise it.
    animDecorations->play(std::exchange(bTopMenuVisible, true) ? "HideAndShowDecorationsTop" : "ShowDecorationsTop");
}

void DecorationsMenuScript::selectGroup(int group) {
    selectedGroup = group;
    for (const auto& [number, each] : groups) each.button->setScale(number == group ? 1.1f : 1);
    // Until it is refilled the strip still shows the group before, whose items must not be taken for this one's.
    DecorationsButtonsHolder->interactable = false;
}

void DecorationsMenuScript::CreateDecorations() {
    // A group must be selected by now; at throws for 0.
    const std::span<const Art> items = groups.at(selectedGroup).thumbnails;
    const int count = int(items.size());
    Node& strip = *DecorationsButtonsHolder;
    // 150 is the pitch the strip was built with: 16 items make it 2400 wide.
    strip.size = {150 * count, 100};
    while (strip.childCount() < count) HiddenButtonsHolder->child(0).setParent(strip);
    while (strip.childCount() > count) strip.child(strip.childCount() - 1).setParent(*HiddenButtonsHolder);

    // The buttons are reused and not made anew: going from 16 items to 7 has just sent nine from
    // the end to the pool.
    for (int i = 0; i < count; ++i) {
        choiceIcon(strip.child(i)).setSprite(items[size_t(i)]);
        Event& onClick = strip.child(i).get<Button>().onClick;
        // Without this, actions would pile up with each refill, and one tap would place several
        // decorations.
        onClick.clear();
        onClick.add(call(*this, &DecorationsMenuScript::ButtonSelectDecoration, i));
    }
    strip.interactable = true;
    scrollRect->velocity = {};
    scrollRect->setHorizontalPosition(0);
}

void DecorationsMenuScript::ButtonSelectDecoration(int decorationInex) {
    blocker().blockFor(0.5f);
    const Art& item = groups.at(selectedGroup).sprites[size_t(decorationInex)];
    switch (selectedGroup) {
    case CottonBags: restart("ChangeBag", ChangeSpite(CottonBag, item)); break;
    case Bows: restart("ChangeBow", ChangeSpite(Bow, item)); break;
    case Backgrounds: Background->setSprite(item); break;
    // Toys have a holder of their own, so that they can be pictured apart from the cotton.
    case Toys: decorationsGroup2.push_back(place(item, *ToysHolder, 100)); break;
    default: decorationsGroup1.push_back(place(item, *StickDecorationsHolder, 50));
    }
    sounds().StopAndPlay_Sound(Sound::SelectDecoration);
}

Decoration& DecorationsMenuScript::place(const Art& picture, Node& holder, float radius) {
    DecorationTransform& tool = *decorationTransform;
    // The capture copies children by this prefix; under another name the decoration would be left
    // out of the picture.
    Decoration& placed = addDecoration(holder, std::string(CaptureCottonStickImg::decorationPrefix), picture,
                                       radius * stage().random.insideUnitCircle(), tool.newStickerSide());
    if (tool.ActiveDecoration) tool.ActiveDecoration->node().depth = 0;
    tool.ActiveDecoration = placed;
    tool.ResetDecorationTransform();
    tool.ShowDecorationTransformTool();
    tool.bringForward(placed);
    placed.node().depth = -1;
    return placed;
}

Sequence DecorationsMenuScript::ChangeSpite(Ref<Image> _img, Art _sprite) {
    _img->setEnabled(true);
    // A full picture fades out in 0.2 s. On the first choice alpha is already 0, and the loop is
    // skipped.
    while (_img->color.a > 0) {
        _img->color.a -= 5 * frameTime();
        co_await nextFrame();
    }
    _img->setSprite(_sprite);
    co_await tween(2, [&](float t) { _img->color.a = clamp01(t); });
}

void DecorationsMenuScript::RemoveFromDecorationsList(Decoration& decoration) {
    // Just the current menu's decorations can be picked, so the menu number tells which list holds
    // this one.
    std::erase(MenuNo == 2 ? decorationsGroup2 : decorationsGroup1, Ref(decoration));
}

void DecorationsMenuScript::ButtonPointerDown(std::string_view direction) {
    scrollMenu = direction;
    sounds().Play_ButtonClick();
    const int buttons = DecorationsButtonsHolder->childCount();
    // A share of the scrolling range per second, worth about three buttons: with 16 it is 3 / 13,
    // or 0.23. Below four buttons the divisor would be zero or negative, hence the fixed 1.
    speedSubMenu = buttons < 4 ? 1 : 3 / float(buttons - 3);
}

void DecorationsMenuScript::onFrame() {
    if (scrollMenu.empty()) return;
    const float step = (scrollMenu == "MoveLeft" ? -speedSubMenu : speedSubMenu) * frameTime();
    scrollRect->setHorizontalPosition(scrollRect->horizontalPosition() + step);
}

} // namespace kitchen::Whirlby
