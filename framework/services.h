#pragma once

#include <array>

#include "engine/engine.h"
#include "framework/pause/global_variables.h"
#include "framework/settings.h"

namespace kitchen {

class BlockClicks;
class EscapeButtonManager;
class FakeLoading;
class LevelTransition;
class MenuManager;
class SoundManager;
class Tutorial;

/// One game's services that live as long as the app.
struct GameServices {
    Ref<LevelTransition> transition;
    Ref<SoundManager> sounds;
    Ref<EscapeButtonManager> backKey;
    GlobalVariables pause;
    /// The game's home scene has not yet run its start-up sequence.
    bool bFirstLoadMainScene = true;
};

/// The adverts that the framework asks for; the shell hands them in.
struct AdvertRequests {
    std::function<void()> interstitial;
    std::function<void(bool native)> banner;
};

/// The app's record of who serves whom: `stage.shared<Services>()`.
struct Services {
    std::array<GameServices, std::size(allGames)> games;
    AdvertRequests adverts;
    /// One curtain serves all four transition objects, so that any of them can open what another has closed.
    Ref<Animator> curtain;
    Ref<FakeLoading> cover;

    // Set by each scene as it is built.
    Game game = Game::Frostwick;
    Game transitionGame = Game::Frostwick;
    Ref<BlockClicks> blocker;
    Ref<MenuManager> menus;
    Ref<Tutorial> tutorial;

    GameServices& of(Game whose) { return games[size_t(whose)]; }
};

/// A component that reaches the services of the game whose scene is loaded. So a tool that several games share
/// plays each game's own sounds and heeds its own pop-ups without being told.
class GameComponent : public Component {
protected:
    Services& services() const { return stage().shared<Services>(); }
    SoundManager& sounds() const;
    LevelTransition& transition() const;
    EscapeButtonManager& backKey() const;
    BlockClicks& blocker() const;
    MenuManager& menus() const;
    Tutorial& tutorial() const;
    GlobalVariables& pause() const { return services().of(services().game).pause; }

    const Input& input() const { return stage().input; }
    bool appIdContains(std::string_view text) const { return stage().appId.find(text) != std::string::npos; }
    bool isOppoBuild() const { return appIdContains(oppoMarker); }
    void requestInterstitial(GameSettings::Interstitial rule) const;
};

} // namespace kitchen
