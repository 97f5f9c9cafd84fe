/*
 * Carries a change of scene through an in-between scene under a closed curtain.
 * HideSceneAndLoadNext notes the target and closes the curtain, LoadScene loads the in-between
 * scene, and the LevelTransition created there finds the lasting one and loads the target it
 * noted. ShowScene then opens the curtain. bLoadScene is set from the request until the in-between
 * scene has been asked for, and turns away other requests and openings meanwhile.
 */
#include "framework/transition/level_transition.h"

#include "engine/store/store.h"
#include "framework/framework.h"

namespace kitchen {

void LevelTransition::onCreate() {
    Ref<LevelTransition>& instance = services().of(game_).transition;
    if (!instance) {
        instance = this;
        node().keepAcrossScenes();
    } else if (!instance->nextLevelName.empty() && stage().sceneName() == rules().scene) {
        passThrough(instance->nextLevelName);
    } else {
        node().destroy();
    }
}

void LevelTransition::passThrough(const std::string& levelName) {
    // Asked for first: a host that fails below must not strand the child behind the curtain.
    stage().loadScene(levelName);

    const int adCount = stage().store.integer("adCount").value_or(0);
    if (game_ == Game::Whirlby) log::debug("{}", adCount);
    // The count flips between 0 and 1, so starting from an empty store the first, third and fifth
    // changes make the request.
    if (adCount == 0) requestInterstitial(rules().interstitial);
    stage().store.set("adCount", adCount == 0 ? 1 : 0);
    if (rules().banner) services().adverts.banner(isOppoBuild() || appIdContains("vivo"));
}

void LevelTransition::onSceneLoaded() {
    // The lasting transition objects of several games share one curtain, so only the one that the
    // scene has chosen may close it.
    if (services().transitionGame != game_ || !rules().closesOnArrival || !curtain().live()) return;
    if (stage().sceneName() == settingsOf(game_).homeScene && services().of(game_).bFirstLoadMainScene) return;
    curtain().setBool("bClose", true);
    curtain().play("DefaultClosed");
}

void LevelTransition::HideSceneAndLoadNext(std::string_view levelName) {
    if (bLoadScene) return;
    bLoadScene = true;
    nextLevelName = levelName;
    closeCurtain();
    // Must follow closeCurtain, which stops all sequences and would stop this one too.
    start(LoadScene());
    if (rules().clearsPauseEvents) services().of(game_).pause.ClearAllPauseEvents();
}

void LevelTransition::closeCurtain() {
    stopAllSequences();
    blocker().SetBlockAll(true);
    curtain().node().setActive(true);
    curtain().setBool("bClose", true);
}

Sequence LevelTransition::LoadScene() {
    GameServices& own = services().of(game_);
    if (rules().waitsWhilePaused) co_await own.pause.whilePaused();
    if (rules().stopsListedSounds) own.sounds->StopActiveSoundsOnExitAndClearList();
    co_await seconds(1.2f);
    // A pause may have begun during the 1.2 seconds.
    if (rules().waitsWhilePaused) co_await own.pause.whilePaused();
    stage().loadScene(rules().scene);
    // Only now is the old scene past asking for another.
    co_await endOfFrame();
    bLoadScene = false;
}

void LevelTransition::ShowScene() {
    // A scene that was left before it had opened stays covered.
    if (bLoadScene) return;
    curtain().setBool("bClose", false);
    if (rules().showSceneBlocksInput) blocker().blockFor(1);
}

void LevelTransition::HideAndShowSceneWithoutLoading() {
    if (bLoadScene) return;
    closeCurtain();
    start(WaitHideAndShowScene());
}

Sequence LevelTransition::WaitHideAndShowScene() {
    co_await seconds(2);
    curtain().setBool("bClose", false);
    blocker().blockFor(1);
}

void LevelTransition::AnimEventShowSceneAnimFinished() {
    // The opening may finish just after a new change has begun to close the curtain, which must
    // then stay on.
    if (rules().switchesCurtainOff && !bLoadScene) curtain().node().setActive(false);
}

Sequence LevelTransition::WaitAndDestroy() {
    co_await endOfFrame();
    curtain().node().setActive(false);
    node().destroy();
}

} // namespace kitchen
