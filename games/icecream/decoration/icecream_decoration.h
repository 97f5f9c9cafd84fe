#pragma once

#include "common/stamping/stamper.h"
#include "common/strips/select_decoration_menu.h"
#include "games/icecream/icecream_scene.h"
#include "games/icecream/treats/treat.h"

namespace kitchen::Icecream {

/// "IceCreamDecoration": the child stamps decorations on the finished treat, which is then captured to be eaten.
class IcecreamDecoration final : public IcecreamScene {
public:
    IcecreamDecoration() { receive("MenuItemClicked", &IcecreamDecoration::MenuItemClicked); }

    /// What the child sees, and the copies on the capture's canvas.
    Treats Icecreams, SC_Icecreams;
    Ref<SelectDecorationMenu> decorationsMenu;
    Ref<Stamper> stamper;
    /// The set of decorations that the menu shows.
    int activeMenu = 0;

    void ButtonSelectDecorationMenu(int set);
    void ButtonNextClicked();
    void ButtonReplayClicked();

private:
    void onStart() override { start(arrive()); }

    void SetGraphics();
    void MenuItemClicked(int number);
    Sequence arrive();
    Sequence CCaptureAndLoadNextScene();
};

} // namespace kitchen::Icecream
