/*
 * Answers the request for a rating: a tap on a star or a refusal is stored as rated, and the
 * pop-up closes. A tap also lights the stars and opens the store's page.
 */
#include "framework/menus/rate.h"

#include "engine/host/host.h"
#include "engine/store/store.h"
#include "framework/menus/menu_manager.h"

namespace kitchen::Whirlby {

void Rate::markRated() {
    stage().shared<RateCounters>().alreadyRated = 1;
    stage().store.set("alreadyRated", 1);
    stage().store.save();
}

void Rate::RateClicked(int number) {
    if (std::exchange(rateClicked, true)) return;
    markRated();
    start(ActivateStars(number));
}

Sequence Rate::ActivateStars(int number) {
    // 3 lights the first three stars; above five, `at` throws.
    for (size_t i = 0; i < size_t(number); ++i) stars.at(i)->setEnabled(true);
    stage().host.openPage(rateURL);
    co_await seconds(0.5f);
    HideRateMenu();
}

void Rate::NoThanks() {
    markRated();
    HideRateMenu();
}

void Rate::HideRateMenu() { menus().ClosePopUpMenu(node()); }

} // namespace kitchen::Whirlby
