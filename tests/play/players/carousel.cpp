/*
 * Brings the recipe's panel to the middle of the carousel, by arrow or by swipe, and then taps it.
 */
#include "games/icecream/select_ice_cream/carousel.h"

#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

class CarouselPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& carousel = controller<Icecream::Carousel>();
        Node& panel = stage.get(fmt::format("Recipe{}", goal.recipe));
        // The sign gives the direction: panel 3 with item 1 active makes 2, so Next or a swipe
        // from 1.8 to -1.8.
        const int pages = panel.siblingIndex() - carousel.ActiveItemNo;
        if (pages == 0) {
            // Waits until the panel has come to rest near the centre.
            if (std::abs(panel.worldPosition().x) < 0.1f) finger.tap(panel);
        } else if (dice.chance(0.5f)) {
            finger.tap((pages > 0 ? carousel.Next : carousel.Prev)->node());
        } else {
            const Vec2 from{pages > 0 ? 1.8f : -1.8f, 0};
            finger.press(from);
            finger.moveTo(-from);
        }
    }
};

} // namespace

std::vector<Casting> carouselPlayers() { return {cast<CarouselPlayer>("SelectIceCream", Game::Icecream)}; }

} // namespace kitchen::test
