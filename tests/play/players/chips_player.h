#pragma once

#include "games/chips/corner_menu/settings_menu.h"
#include "tests/play/player.h"

namespace kitchen::test {

/// The base of the potato-chips game's players, whose way out leads through the corner menu.
class ChipsPlayer : public Player {
public:
    using Player::Player;

    void act() final { menuIsOpen() ? void(finger.tap("ButtonSettings")) : work(); }
    void leave() override { menuIsOpen() ? Player::leave() : void(finger.tap("ButtonSettings")); }

protected:
    /// The scene's next step, with the corner menu out of the way.
    virtual void work() = 0;

private:
    bool menuIsOpen() const { return stage.get("SettingsMenu").get<Crunchley::SettingsMenu>().isOpen(); }
};

} // namespace kitchen::test
