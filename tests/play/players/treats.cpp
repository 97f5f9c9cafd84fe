/*
 * Plays the ice cream game's decorating and eating scenes. Both players work out their next move
 * from the scene itself: one from the number of decorations placed, the other from the bite mask.
 * A missed tap therefore does no harm, as the next step looks again.
 */
#include "engine/physics/physics.h"
#include "games/icecream/decoration/icecream_decoration.h"
#include "games/icecream/eating/eat_ice_cream.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

using namespace Icecream;

/// Puts on two decorations from each set.
class DecorationPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<IcecreamDecoration>();
        const Stamper& stamper = *scene.stamper;
        // Two decorations per set: counts 0 and 1 give set 0, 2 and 3 give set 1. With three sets,
        // a count of 6 gives set 3, which is past the end and means done.
        const int set = stamper.decCounter / 2;
        if (set >= int(scene.decorationsMenu->sets.size())) {
            finger.tap("ButtonNext");
        } else if (set != scene.activeMenu) {
            if (finger.tap(fmt::format("ButtonSet{}", set))) app.run(1.6f);
        } else if (!stamper.bEnableCreateDec) {
            const Node& row = *scene.decorationsMenu->scrollRect->content;
            finger.scrollToAndTap(row.child(dice.range(0, row.childCount())));
        } else {
            const Node& treat = *stamper.decorationsHolder;
            const Vec2 place = treat.toCanvas()(dice.inside(treat.rect())) / canvasPerWorld;
            // The rectangle also covers spots beside the treat, so a point that hits no collider
            // is dropped and drawn again in the next step.
            if (!stage.physics().overlapPoint(place).empty()) finger.tap(place);
        }
    }
};

class EatingPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& scene = controller<EatIceCream>();
        if (scene.bFinished)
            goal.reachedEnd = true;
        else if (!finger.tap("ButtonTapToEat") && scene.bEnableEat)
            bite(*scene.icecreamImage);
    }

    void leave() override {
        // The ordinary way out serves an unfinished meal and the question it raises. After the
        // ending, ButtonNext leads on; until it appears, the tap misses and the step repeats.
        if (!controller<EatIceCream>().bFinished || stage.find("PopUpAreYouSure")) return Player::leave();
        // After a look at the ending.
        if (stage.find("ButtonNext")) app.run(1);
        finger.tap("ButtonNext");
    }

private:
    /// A little way in from the top-most piece that is left.
    void bite(const EdiblePicture& picture) {
        const Texture& left = *picture.mask->texCopy;
        const auto bytes = left.bytes();
        const auto last =
            std::find_if(bytes.rbegin(), bytes.rend(), [](int alpha) { return alpha > BiteMask::alphaLimit; });
        // Turns the reverse iterator into a forward index: in 10 bytes with the last match at 7,
        // the distance to rend is 8, so the index is 7. With no match it is -1, and the clamp
        // below still gives a point inside the picture.
        const int index = int(bytes.rend() - last) - 1;
        const Vec2 place{index % left.width() - 16, index / left.width() - 18};
        const Vec2 share = glm::clamp(place / Vec2(left.width(), left.height()), 0.02f, 0.98f);
        finger.tap(picture.node().toCanvas()(picture.node().rect().at(share)) / canvasPerWorld);
    }
};

} // namespace

std::vector<Casting> treatPlayers() {
    return {cast<DecorationPlayer>("IceCreamDecoration", Game::Icecream),
            cast<EatingPlayer>("EatIceCream", Game::Icecream)};
}

} // namespace kitchen::test
