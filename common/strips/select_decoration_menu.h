#pragma once

#include <span>

#include "common/strips/arrow_scroller.h"

namespace kitchen {

/// The menu that slides up from the bottom of the screen and shows one of several sets of pictures. It sends
/// "MenuItemClicked" to the scene's controller.
class SelectDecorationMenu final : public ArrowScroller {
public:
    /// By menu number; each has a picture for every button.
    std::vector<std::span<const Art>> sets;
    std::vector<Ref<Image>> btnImage;
    /// Has the states "ShowMenu" and "HideMenu", and starts out of sight.
    Ref<Animator> animMenu;
    /// A tap on an item is heard.
    bool clicks = true;
    /// A new set comes in at its left end.
    bool rewinds = true;

    /// Items count from 1.
    void MenuButtonClick(int btnNo);
    /// A number with no set shows the first.
    void ShowMenu(int menuNo);
    void HideMenu() { animMenu->play("HideMenu"); }
    Sequence ChangeMenu(int menuNo);
};

} // namespace kitchen
