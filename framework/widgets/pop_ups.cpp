/*
 * Builds the pop-ups that lie over a scene. popUp puts a shade and a panel under one switched-off
 * root and gives that root a menu and an animator; the other functions fill the content it
 * returns. Opening and closing run through the animator's triggers, and events at the end of the
 * movement tell the menu that it is done.
 */
#include "framework/widgets/pop_ups.h"

#include "baked/art/ui/panels.h"
#include "baked/art/ui/treats.h"
#include "framework/menus/menu.h"
#include "framework/widgets/label.h"

namespace kitchen {
namespace {
namespace faces = art::ui::buttons;
namespace panels = art::ui::panels;
} // namespace

Node& panel(Node& parent, const PanelDef& def) {
    Node& body = parent.addChild({.name = "Body", .art = panels::board, .size = def.size});
    Node& content = body.addChild({.name = "ContentHolder", .at = {0, -20}});
    Node& header =
        body.addChild({.name = "HeaderHolder", .art = panels::ribbon, .at = {0, -14}, .anchor = anchor::top});
    label(
        header,
        {.name = "TextHeader", .text = def.title, .at = {0, 6}, .fontSize = 50, .color = rgb(0xA8305F), .title = true});
    // Without a handler there is no close button, so such a pop-up needs another way out in its
    // content.
    if (def.onClose)
        button(body, {.name = "ButtonClose",
                      .art = faces::close,
                      .at = {-34, -34},
                      .anchor = anchor::topRight,
                      .scale = 0.9f,
                      .onClick = def.onClose});
    return content;
}

Node& shade(Node& parent) {
    return parent.addChild(
        {.name = "Shade", .art = solid, .anchor = anchor::fill, .tint = rgb(0x3B2A5A, 0.55f), .touchable = true});
}

PopUp popUp(const SceneFrame& frame, std::string name, const PanelDef& def) {
    Node& root = frame.popUps.addChild({.name = std::move(name), .anchor = anchor::fill, .active = false});
    // Made before the holder, so that the panel lies over the shade and its buttons can be
    // touched.
    Node& dim = shade(root);
    Node& holder = root.addChild({.name = "AnimationHolder"});
    Node& content = panel(holder, def);

    // Has to exist before the states, because their events are bound to it.
    Menu& menu = root.add<Menu>();
    Animator& animator = root.add<Animator>();
    animator.realTime = true;
    // "Closed" parks the panel 1300 units up with a clear shade, and "Open" starts from those same
    // values. Both events fire at 0.45 s, when the longest track ends; if a track is made longer,
    // its event must move too, or the menu hears of the end too early.
    animator.state("Closed", {{keys::alpha(dim, {{0, 0}}), keys::y(holder, {{0, 1300}})}})
        .state("Open", {{keys::alpha(dim, {{0, 0}, {0.3f, 1}}), keys::y(holder, {{0, 1300}, {0.45f, 0, Ease::Back}})},
                        {{0.45f, call(menu, &Menu::MenuOpened)}}})
        .state("Close", {{keys::alpha(dim, {{0.1f, 1}, {0.45f, 0}}),
                          keys::y(holder, {{0, 0}, {0.12f, -36}, {0.45f, 1300, Ease::In}})},
                         {{0.45f, call(menu, &Menu::MenuClosed)}}})
        .transition({.to = "Open", .when = "tOpen"})
        .transition({.to = "Close", .when = "tClose", .fade = 0.1f});
    return {root, content};
}

// The action outlives this call, so it keeps its own copy of the name. The menu manager is held by
// reference and must live as long as the button does.
Action closing(const SceneFrame& frame, std::string popUpName) {
    return [&menus = frame.menuManager, popUpName] {
        menus.btnClicked_PlaySound();
        menus.ClosePopUpMenuEsc(popUpName);
    };
}

// Both definitions are copies, so the caller's places and scales are overwritten here without
// changing the originals. The centres end up 260 units apart.
void answerButtons(Node& content, float y, ButtonDef left, ButtonDef right) {
    left.at = {-130, y};
    right.at = {130, y};
    left.scale = right.scale = 1.25f;
    button(content, left);
    button(content, right);
}

Node& leaveQuestion(const SceneFrame& frame, Action onYes, Action onNo) {
    // The names bind to the references inside PopUp, so the nodes can still be changed although
    // the binding is const.
    const auto [root, content] = popUp(frame, "PopUpAreYouSure", {.title = "Go home?", .size = {640, 680}});
    content.addChild({.name = "Picture", .art = panels::goHome, .at = {0, 100}});
    answerButtons(content, -180, {.name = "ButtonNo", .art = faces::no, .onClick = onNo},
                  {.name = "ButtonYes", .art = faces::yes, .onClick = onYes});
    return root;
}

Node& pausePopUp(const SceneFrame& frame, Action onContinue) {
    const auto [root, content] = popUp(frame, "PopUpPause", {.title = "Paused", .size = {600, 480}});
    button(content, {.name = "ButtonContinue", .art = faces::play, .onClick = onContinue});
    return root;
}

PopUp moreGamesPopUp(const SceneFrame& frame, Action onClose) {
    const PopUp made = popUp(frame, "PopUpMoreGames", {.title = "More games", .size = {680, 720}, .onClose = onClose});
    // Four pictures land at -219, -73, 73 and 219, even about the middle. Another number of them
    // needs another start, which is minus half the step times one less than the count.
    for (float x = -219; const Art& treat : art::ui::treats::all) {
        made.content.addChild(
            {.name = "Treat", .art = treat, .at = {x, 130}, .size = Vec2{150, 280}, .keepAspect = true});
        x += 146;
    }
    label(made.content, {.text = "Ice creams, slushies, potato chips and cotton candy: make them all!",
                         .at = {0, -75},
                         .fontSize = 32,
                         .width = 560});
    return made;
}

Node& messagePopUp(const SceneFrame& frame) {
    // The name occurs twice and must be the same, since the close button finds its pop-up by it.
    // The title and the text start empty.
    const auto [root, content] = popUp(frame, "PopUpMessage", {.onClose = closing(frame, "PopUpMessage")});
    label(content.addChild({.name = "TextBG"}), {.name = "TextMessage", .width = 560});
    return root;
}

} // namespace kitchen
