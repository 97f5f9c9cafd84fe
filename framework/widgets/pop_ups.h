#pragma once

#include "framework/widgets/buttons.h"

namespace kitchen {

struct PanelDef {
    std::string title;
    Vec2 size{680, 620};
    /// Adds "ButtonClose" to the top right corner.
    Action onClose;
};

/// A cream board with a ribbon for its title, named "Body". Returns its "ContentHolder", whose origin is the middle
/// of the room below the ribbon.
Node& panel(Node& parent, const PanelDef& def);

/// Dims the scene and swallows its touches.
Node& shade(Node& parent);

struct PopUp {
    /// What the menu manager opens and closes. It starts switched off.
    Node& root;
    Node& content;
};

/// A panel that drops in over the dimmed scene, on real time.
PopUp popUp(const SceneFrame& frame, std::string name, const PanelDef& def);

/// Two big buttons side by side at height `y` of a pop-up's content. Their places and scales are set here.
void answerButtons(Node& content, float y, ButtonDef left, ButtonDef right);

/// "PopUpAreYouSure": leave the game ("ButtonYes") or play on ("ButtonNo").
Node& leaveQuestion(const SceneFrame& frame, Action onYes, Action onNo);
/// "PopUpPause", with "ButtonContinue".
Node& pausePopUp(const SceneFrame& frame, Action onContinue);
/// "PopUpMoreGames", which shows what else the kitchen makes.
PopUp moreGamesPopUp(const SceneFrame& frame, Action onClose);
/// "PopUpMessage", which `MenuManager::ShowPopUpMessage` fills in.
Node& messagePopUp(const SceneFrame& frame);

/// What a close button with no handler of its own does: click, and close the pop-up of that name.
Action closing(const SceneFrame& frame, std::string popUpName);

} // namespace kitchen
