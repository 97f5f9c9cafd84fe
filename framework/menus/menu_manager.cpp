/*
 * Opens and closes pop-ups and keeps the state fields and the back-key stack in step with them.
 * `ShowPopUpMenu` pushes an entry if the game's rules ask for one, and `ClosePopUpMenu` pops one;
 * the back key arrives through `ClosePopUpMenuEsc` on the same closing path. At the start of the
 * home scene it also runs a short start-up sequence with touches blocked.
 */
#include "framework/menus/menu_manager.h"

#include "engine/store/store.h"
#include "framework/framework.h"
#include "framework/menus/menu.h"
#include "framework/rewards/daily_rewards.h"

namespace kitchen {
namespace {

constexpr std::string_view messagePopUp = "PopUps/PopUpMessage";

bool isSceneName(const std::string& levelName) {
    if (levelName.empty()) log::debug("Can't load scene: Level name to set");
    return !levelName.empty();
}

} // namespace

void MenuManager::onStart() {
    for (Ref<Node> object : disabledObjects) DisableObject(object);
    // The flag belongs to the game's services and `runStartUp` clears it, so a later return to the
    // home scene skips the sequence.
    if (stage().sceneName() == settings().homeScene && services().of(services().game).bFirstLoadMainScene)
        start(runStartUp());
}

Sequence MenuManager::runStartUp() {
    using enum GameSettings::Menus::StartUp;
    // Touches stay blocked for 1.6 seconds in all, 0.5 before the start-up step and 1.1 after it.
    blocker().SetBlockAll(true);
    co_await seconds(0.5f);

    if (settings().menus.startUp == DailyReward) {
        const Node* panel = stage().find("PopUps/DailyReward");
        // `TestDailyRewards` must run first, as it works out the day that `ShowDailyReward`
        // displays.
        if (panel && panel->get<DailyRewards>().TestDailyRewards()) panel->get<DailyRewards>().ShowDailyReward();
    } else if (settings().menus.startUp == RateCounters) {
        auto& counters = stage().shared<kitchen::RateCounters>();
        counters.alreadyRated = stage().store.integer("alreadyRated").value_or(0);
        counters.appStartedNumber = stage().store.integer("appStartedNumber").value_or(0);
        log::debug("appStartedNumber {}", counters.appStartedNumber);
    }
    services().of(services().game).bFirstLoadMainScene = false;

    co_await seconds(1.1f);
    blocker().SetBlockAll(false);
}

void MenuManager::ShowPopUpMenu(Ref<Node> menu) {
    // The node goes on first, since a pop-up that is off cannot animate.
    menu->setActive(true);
    currentPopUpMenu = menu->get<Menu>();
    currentPopUpMenu->OpenMenu();
    activeMenu = menu->name;
    bPopUpVisible = true;

    const GameSettings::Menus& rules = settings().menus;
    rules.showSoundDelay > 0 ? sounds().Play_PopUpShow(rules.showSoundDelay) : sounds().Play_Sound(Sound::PopUpShow);
    requestInterstitial(rules.interstitial);
    pushBackKeyEntry(menu->name);
}

void MenuManager::pushBackKeyEntry(const std::string& menuName) {
    using enum GameSettings::Menus::BackKey;
    switch (settings().menus.backKey) {
    case NoEntry: return;
    case ClosesPopUp:
        if (stage().sceneName() == "Room") return;
        break;
    case ClosesPopUpOrGoesHome:
        if (menuName == "PopUpPause") return;
        // Here the back key confirms going home instead of closing the pop-up.
        if (menuName == "PopUpAreYouSure") return backKey().AddEscapeButonFunction("ButtonHomeYesClicked");
    }
    // For "PopUpRate" the stack gets "ClosePopUpMenuEsc*PopUpRate", which the back key sends to
    // the canvas with the pop-up's name as argument.
    backKey().AddEscapeButonFunction("ClosePopUpMenuEsc", menuName);
}

void MenuManager::ClosePopUpMenu(Ref<Node> menu) {
    menu->get<Menu>().CloseMenu();
    // Another pop-up may have been opened since and put its own name here, which then stays.
    if (activeMenu == menu->name) activeMenu.clear();
    sounds().Play_PopUpHide(0.4f);
    bPopUpVisible = false;
    // The back key leaves its entry in place for this pop, so closing by key or by button pops
    // once.
    backKey().pop();
}

void MenuManager::ClosePopUpMenuEsc(const std::string& menuName) {
    if (Node* menu = stage().find(menuName)) ClosePopUpMenu(menu);
}

Sequence MenuManager::HidePopUp(Ref<Node> menu) {
    co_await nextFrame();
    menu->get<Menu>().CloseMenu();
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& message) {
    ShowPopUpMessageTitleText(title);
    ShowPopUpMessageCustomMessageText(message);
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& title) {
    node().child(messagePopUp).child("AnimationHolder/Body/HeaderHolder/TextHeader").get<Text>().text = title;
}

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& message) {
    Node& popUp = node().child(messagePopUp);
    popUp.child("AnimationHolder/Body/ContentHolder/TextBG/TextMessage").get<Text>().text = message;
    ShowPopUpMenu(popUp);
}

void MenuManager::EnableObject(Ref<Node> object) {
    if (object) object->setActive(true);
}

void MenuManager::DisableObject(Ref<Node> object) {
    if (object) object->setActive(false);
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (isSceneName(levelName)) stage().loadScene(levelName);
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (isSceneName(levelName)) stage().loadSceneInBackground(levelName);
}

void MenuManager::btnClicked_PlaySound() { sounds().Play_ButtonClick(); }

} // namespace kitchen
