#include "common/strips/select_decoration_menu.h"

namespace kitchen {

void SelectDecorationMenu::MenuButtonClick(int btnNo) {
    if (clicks) log::debug("OTK btnNO{}", btnNo);
    stage().camera().send("MenuItemClicked", btnNo);
    if (clicks) sounds().Play_Sound(Sound::ButtonClick2);
}

void SelectDecorationMenu::ShowMenu(int menuNo) {
    const std::span<const Art> set = sets[size_t(menuNo) < sets.size() ? size_t(menuNo) : 0];
    for (size_t i = 0; i < btnImage.size(); ++i)
        if (btnImage[i]) btnImage[i]->setSprite(set[i]);
    scrollRect->content->interactable = true;
    animMenu->play("ShowMenu");
}

Sequence SelectDecorationMenu::ChangeMenu(int menuNo) {
    // Until it is refilled the menu still shows the set before, whose items must not be taken for this one's.
    scrollRect->content->interactable = false;
    HideMenu();
    co_await seconds(1);
    if (rewinds) scrollRect->setHorizontalPosition(0);
    ShowMenu(menuNo);
}

} // namespace kitchen
