/*
 * Adds finger painting in front of the usual cup dressing. While the painting pop-up is open, each
 * call draws one wave, and after three it accepts. The base player takes over once the cup shows
 * its second mask sprite.
 */
#include "games/slushy/cup_decoration/cup_decoration_scene.h"
#include "tests/play/cast.h"
#include "tests/play/players/cup.h"

namespace kitchen::test {
namespace {

/// Paints three waves right across the cup and beyond, each in its own colour, and then dresses it.
class PaintingCupPlayer final : public CupPlayer {
public:
    using CupPlayer::CupPlayer;

    void act() override {
        const auto& scene = controller<Frostwick::CupDecorationScene>();
        if (scene.PopUpFingerPainting->active()) return paint(scene);
        // With the pop-up closed the count starts over, so a reopened one gets a full set of
        // waves.
        waves_ = 0;
        if (stage.find("Choices") || scene.CupMask2->sprite() == scene.CupMaskSprites[1])
            CupPlayer::act();
        else
            finger.tap("ButtonPaint");
    }
    bool usesPopUp(std::string_view name) const override {
        return name == "PopUpFingerPainting" || CupPlayer::usesPopUp(name);
    }

private:
    void paint(const Frostwick::CupDecorationScene& scene) {
        if (waves_ == 3) return void(finger.tap("ButtonAccept"));
        if (!finger.tap(scene.colorButtons[size_t(dice.range(0, int(scene.colorButtons.size())))])) return;
        // The waves run from top to bottom, at 1.3, 0 and -1.3 from the middle. The count goes up
        // here, after the colour tap has worked, so a missed tap costs no wave.
        const Vec2 middle = scene.paintEngine->node().worldPosition() + Vec2{0, 1.3f * float(1 - waves_++)};
        finger.press(middle - Vec2{1.9f, 0});
        for (float x = -1.9f; x < 1.9f; x += 0.19f) finger.moveTo(middle + Vec2{x, 0.25f * std::sin(4 * x)}, 0.04f);
    }

    int waves_ = 0;
};

} // namespace

std::vector<Casting> cupPaintingPlayers() { return {cast<PaintingCupPlayer>("CupDecoration1", Game::Frostwick)}; }

} // namespace kitchen::test
