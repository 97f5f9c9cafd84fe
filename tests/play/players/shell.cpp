#include "shell/hub/home_scene.h"
#include "tests/play/cast.h"

namespace kitchen::test {
namespace {

/// Long enough for a button's wait to end, so that it is tapped once.
constexpr float leavingTime = 1.2f;

bool leadsToChooser(const Stage& stage) { return stage.appId.find(oppoMarker) != std::string::npos; }

class HubPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& hub = controller<Frostwick::HomeScene>();
        if (hub.privacyObj->active()) {
            app.run(1.5f);
            finger.tap(hub._OpinionBtn->node());
        } else if (goal.game || !tour(hub)) {
            // Elsewhere Play opens the cotton candy, and the chooser lies behind the ice creams.
            const bool wantsHome = !goal.game && !goal.done.contains("home screen");
            const bool playServes = leadsToChooser(stage) || goal.game == Game::Whirlby;
            if (finger.tap(playServes && !wantsHome ? "ButtonPlay" : "ButtonBack")) app.run(leavingTime);
        }
    }

private:
    /// False once every button has been tried.
    bool tour(const Frostwick::HomeScene& hub) {
        // Off and on again, going by the switch itself: the start-up sequence can swallow a tap.
        const bool soundOn = stage.shared<SoundSwitches>().soundOn;
        if (!soundOn) goal.done.insert("sound off");
        if (!soundOn || !goal.done.contains("sound off")) return finger.tap("ButtonSound"), true;
        return (hub.OpinionBtn->node().active() && tapOnce("ButtonPrivacy")) ||
               (hub.moreGameObj->active() && tapOnce("ButtonMoreGames"));
    }
};

class IcecreamHomePlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        goal.done.insert("home screen");
        const bool viaHub = goal.game != Game::Icecream && (leadsToChooser(stage) || goal.game == Game::Whirlby);
        finger.tap(viaHub ? "ButtonHome" : "ButtonPlay");
    }
};

class ChooserPlayer final : public Player {
public:
    using Player::Player;

    void act() override {
        constexpr std::string_view cards[]{"ButtonIceCream", "ButtonJuice", "ButtonChips", "ButtonCandy"};
        if (!goal.game && goal.done.contains("home screen"))
            goal.reachedEnd = true;
        else if (finger.tap(goal.game ? cards[int(*goal.game)] : "ButtonHome"))
            app.run(leavingTime);
    }
};

} // namespace

std::vector<Casting> shellPlayers() {
    return {cast<HubPlayer>("HomeScene1", {}), cast<IcecreamHomePlayer>("HomeScene", {}),
            cast<ChooserPlayer>("SelectScene", {})};
}

} // namespace kitchen::test
