#include "framework/menus/menu.h"

#include "framework/input/block_clicks.h"

namespace kitchen {

void Menu::onCreate() { node().position = node().size = {}; }

void Menu::CloseMenu() {
    // A pop-up that is off cannot animate, and so would never lift the block.
    if (!node().activeInScene()) return;
    animate("tClose", "tOpen");
    onClosing();
}

void Menu::animate(std::string_view trigger, std::string_view opposite) {
    Animator& animator = node().get<Animator>();
    animator.setTrigger(trigger);
    animator.resetTrigger(opposite);
    blocker().SetBlockAll(true);
}

void Menu::MenuOpened() { blocker().SetBlockAll(false); }

void Menu::MenuClosed() {
    blocker().SetBlockAll(false);
    ResetObject();
}

void Menu::DisableObject(std::string_view name) {
    if (Node* found = stage().find(name)) found->setActive(false);
}

} // namespace kitchen
