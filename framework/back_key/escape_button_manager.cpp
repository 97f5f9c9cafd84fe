/*
 * Turns a press of the back key into the message on top of a stack. `onFrame` takes the top entry
 * and hands it to `run`, which picks the receiver by the entry's text; depending on the entry,
 * `run` pops it or leaves that to the receiver.
 */
#include "framework/back_key/escape_button_manager.h"

namespace kitchen {

void EscapeButtonManager::onCreate() {
    services().of(game_).backKey = this;
    node().keepAcrossScenes();
}

void EscapeButtonManager::AddEscapeButonFunction(std::string_view functionName, std::string_view functionParam) {
    EscapeButonFunctionStack.push_back(functionParam.empty() ? std::string(functionName)
                                                             : fmt::format("{}*{}", functionName, functionParam));
}

void EscapeButtonManager::pop() {
    if (!EscapeButonFunctionStack.empty()) EscapeButonFunctionStack.pop_back();
}

void EscapeButtonManager::onFrame() {
    if (bDisableEsc || !input().backPressed() || EscapeButonFunctionStack.empty()) return;
    // A copy, because `run` may pop the string off the stack while still using it.
    const std::string entry = EscapeButonFunctionStack.back();
    if (game_ == Game::Crunchley) log::debug("{}    {}", EscapeButonFunctionStack.size(), entry);
    restart("DisableEsc", DisableEsc());
    run(entry);
}

void EscapeButtonManager::run(const std::string& entry) {
    // Splits at the first star: "ClosePopUpMenuEsc*PopUpRate" becomes the name "ClosePopUpMenuEsc"
    // and the argument "PopUpRate".
    if (const size_t star = entry.find('*'); star != entry.npos) {
        const std::string name = entry.substr(0, star), argument = entry.substr(star + 1);
        if (name != "ClosePopUpMenuEsc") {
            stage().camera().offer(name, argument);
            pop();
        } else if (Node* canvas = stage().find("Canvas")) {
            // The menu manager pops the entry as the pop-up closes.
            canvas->offer(name, argument);
        }
    } else if (entry == "CloseDailyReward" && game_ != Game::Crunchley) {
        // The panel pops the entry once it has counted the coins.
        stage().get("PopUps/DailyReward").send("Collect");
    } else if (entry == "ButtonHomeYesClicked" && game_ == Game::Crunchley) {
        stage().get("Canvas/Menus/TopButtonsHolder/SettingsMenu").send(entry);
        pop();
    } else {
        // Popped before the message goes out, so an entry that its receiver pushes is not the one
        // removed.
        pop();
        stage().camera().offer(entry);
    }
}

Sequence EscapeButtonManager::DisableEsc() {
    bDisableEsc = true;
    co_await seconds(2);
    bDisableEsc = false;
}

void EscapeButtonManager::onSceneLoaded() {
    // The manager outlives the scene, but its entries were pushed for the old one.
    EscapeButonFunctionStack.clear();
    bDisableEsc = false;
}

} // namespace kitchen
