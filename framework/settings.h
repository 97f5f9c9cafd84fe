#pragma once

#include <span>
#include <string_view>

#include "baked/sounds.h"

namespace kitchen {

/// Whose services a scene uses. Frostwick is the slushy game with the hub and the chooser, Crunchley the potato
/// chips, and Whirlby the cotton candy.
enum class Game { Icecream, Frostwick, Crunchley, Whirlby };

inline constexpr Game allGames[]{Game::Icecream, Game::Frostwick, Game::Crunchley, Game::Whirlby};

/// All that differs between the games' services.
struct GameSettings {
    enum class Interstitial { Never, ExceptOnOppo, Always };

    /// Runs the menu manager's start-up sequence, and is not covered when it first loads.
    std::string_view homeScene;
    std::span<const Sound> sounds;

    struct Transition {
        std::string_view scene;
        /// On every second change.
        Interstitial interstitial = Interstitial::Never;
        bool banner = false;
        bool closesOnArrival = true;
        bool waitsWhilePaused = false;
        bool clearsPauseEvents = false;
        bool stopsListedSounds = true;
        bool switchesCurtainOff = false;
        bool showSceneBlocksInput = false;
    } transition;

    struct Splash {
        std::string_view target;
        float stepSeconds = 0.05f;
        double limit = 1;
        /// Above this load progress the bar follows the load; 0 loads at once.
        double backgroundThreshold = 0;
        bool armsCover = false;
    } splash;

    struct Menus {
        enum class StartUp { Nothing, DailyReward, RateCounters };
        enum class BackKey { NoEntry, ClosesPopUp, ClosesPopUpOrGoesHome };

        StartUp startUp = StartUp::Nothing;
        BackKey backKey = BackKey::NoEntry;
        Interstitial interstitial = Interstitial::Never;
        /// 0 plays the opening sound at once.
        float showSoundDelay = 0;
    } menus;

    bool blockerWaitsGameTime = false;
};

const GameSettings& settingsOf(Game game);

/// An application identifier that contains this is a build for the OPPO store.
inline constexpr std::string_view oppoMarker = "oppo";

} // namespace kitchen
