#pragma once

#include "tests/play/player.h"

namespace kitchen::test {

/// Gives a cup a pattern and two stickers, each moved aside and turned, and then taps Next.
class CupPlayer : public Player {
public:
    using Player::Player;

    void act() override;
    bool usesPopUp(std::string_view name) const override { return name == "PopUpPatterns" || name == "PopUpStickers"; }

private:
    int arranged_ = 0;
};

} // namespace kitchen::test
