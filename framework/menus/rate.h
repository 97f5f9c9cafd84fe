#pragma once

#include "framework/services.h"

namespace kitchen::Whirlby {

/// On the pop-up "PopUpRate", which asks a parent for one to five stars.
class Rate final : public GameComponent {
public:
    /// The store's page for the game.
    std::string rateURL;
    /// The lit stars, whose images start disabled.
    std::array<Ref<Image>, 5> stars;

    void ShowRateMenu() { node().get<Animator>().play("Open"); }
    /// Only the first tap counts.
    void RateClicked(int number);
    void NoThanks();
    void HideRateMenu();

private:
    void markRated();
    Sequence ActivateStars(int number);

    bool rateClicked = false;
};

} // namespace kitchen::Whirlby
