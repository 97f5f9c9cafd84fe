#pragma once

#include "framework/services.h"

namespace kitchen {

class Menu;

/// The stored counters, as the cotton-candy start-up sequence last read them.
struct RateCounters {
    int appStartedNumber = 0, alreadyRated = 0;
};

/// On the scene's canvas: opens and closes its pop-ups, and runs the start-up sequence of a game's home scene.
class MenuManager final : public GameComponent {
public:
    MenuManager() { receive("ClosePopUpMenuEsc", &MenuManager::ClosePopUpMenuEsc); }

    /// Switched off when the scene starts.
    std::vector<Ref<Node>> disabledObjects;

    /// The name of the pop-up opened last, until it closes. Code that polls the pointer ignores it meanwhile.
    std::string activeMenu;
    bool bPopUpVisible = false;
    Ref<Menu> currentPopUpMenu;

    void ShowPopUpMenu(Ref<Node> menu);
    /// Also pops the top of the back-key stack, whatever it is.
    void ClosePopUpMenu(Ref<Node> menu);
    void ClosePopUpMenuEsc(const std::string& menuName);
    /// Plays the closing animation a frame later, without any bookkeeping.
    Sequence HidePopUp(Ref<Node> menu);

    // The message pop-up; a dialog is the same pop-up.
    void ShowPopUpMessage(const std::string& title, const std::string& message);
    void ShowPopUpMessageTitleText(const std::string& title);
    void ShowPopUpMessageCustomMessageText(const std::string& message);
    void ShowPopUpDialog(const std::string& title, const std::string& message) { ShowPopUpMessage(title, message); }
    void ShowPopUpDialogTitleText(const std::string& title) { ShowPopUpMessageTitleText(title); }
    void ShowPopUpDialogCustomMessageText(const std::string& message) { ShowPopUpMessageCustomMessageText(message); }

    // For layouts to bind to buttons.
    void ShowMessage(const std::string& message) { log::debug("{}", message); }
    void EnableObject(Ref<Node> object);
    void DisableObject(Ref<Node> object);
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void btnClicked_PlaySound();

private:
    void onStart() override;
    Sequence runStartUp();
    void pushBackKeyEntry(const std::string& menuName);
    const GameSettings& settings() const { return settingsOf(services().game); }
};

} // namespace kitchen
