/*
 * Puts the corner menu and the Next button into a scene's menu layer and wires them to their
 * controllers. addCornerButtons makes the SettingsMenu before the panel, the corner button and the
 * pop-ups, since their clicks call its methods. A click on the corner button sets bOpen on the
 * animator built in addPanel, which unrolls or rolls up the strip. The scene's controller must
 * exist already, but gets its animButtonNext here.
 */
#include "games/chips/corner_menu/layout.h"

#include "baked/art/chips/corner_menu.h"
#include "framework/menus/menu.h"

namespace kitchen::Crunchley {
namespace {

namespace faces = art::ui::buttons;
namespace pictures = art::chips::corner_menu;

/// The strip that unrolls from under the corner button, with its three buttons.
void addPanel(SettingsMenu& menu) {
    constexpr float width = 150, opening = 0.3f, closing = 0.22f;
    Node& panel = menu.node().addChild({.name = "Panel", .active = false});
    // The pivot is the top edge, 75 units above the panel's origin, so a growing height moves just
    // the bottom edge down.
    Node& strip = panel.addChild({.name = "Strip",
                                  .art = pictures::strip,
                                  .at = {0, width / 2},
                                  .size = Vec2(width),
                                  .pivot = Vec2{0.5f, 1},
                                  .touchable = true});
    const Ref<Node> buttons[]{
        soundButton(panel, {.scale = 0.92f}).node(),
        button(panel, {.name = "ButtonHome",
                       .art = faces::home,
                       .scale = 0.92f,
                       .onClick = call(menu, &SettingsMenu::ButtonHomeClicked)})
            .node(),
        button(panel, {.name = "ButtonMoreGames",
                       .art = faces::moreGames,
                       .scale = 0.92f,
                       .onClick = call(menu, &SettingsMenu::ButtonMoreGamesClicked)})
            .node(),
    };

    // With three buttons the strip grows from 150 to 156 + 3 * cornerStep; another entry in the
    // array lengthens it and gets its own tracks below.
    const Vec2 rolled(width), unrolled{width, width + 6 + cornerStep * std::size(buttons)};
    // Both clips end within the 0.3 seconds for which ButtonSettingsClicked blocks input, so no
    // click comes in halfway.
    Clip open{{keys::active(panel, {{0, true}}), keys::size(strip, {{0, rolled}, {opening, unrolled, Ease::Back}})}};
    Clip close{
        {keys::active(panel, {{0, true}, {closing, false}}), keys::size(strip, {{0, unrolled}, {closing, rolled}})}};
    for (float y = 0; Ref<Node> each : buttons) {
        y -= cornerStep;
        open.tracks.push_back(keys::y(*each, {{0, 0}, {opening, y, Ease::Back}}));
        close.tracks.push_back(keys::y(*each, {{0, y}, {closing, 0}}));
    }
    // Close can follow Open alone, so its clip isn't played at the start of the scene, while the
    // menu is still closed.
    menu.animSettings = menu.node()
                            .add<Animator>()
                            .state("Closed")
                            .state("Open", open)
                            .state("Close", close)
                            .transition({.to = "Open", .when = "bOpen"})
                            .transition({.from = "Open", .to = "Close", .when = "bOpen", .is = false});
}

} // namespace

SettingsMenu& addCornerButtons(const SceneFrame& frame, ChipsScene& scene) {
    scene.animButtonNext = nextButton(frame, call(scene, &ChipsScene::ButtonNextClicked));

    // The back key finds the menu by this path.
    Node& root = layer(frame.menus, "TopButtonsHolder")
                     .addChild({.name = "SettingsMenu", .at = {cornerInset, -cornerInset}, .anchor = anchor::topLeft});
    auto& menu = root.add<SettingsMenu>();
    menu.scene = scene;
    // Added before the corner button, so the panel's buttons slide out from behind it.
    addPanel(menu);

    Node& face = *button(root, {.name = "ButtonSettings",
                                .art = faces::plain_purple,
                                .onClick = call(menu, &SettingsMenu::ButtonSettingsClicked)})
                      .face;
    menu.SettingsOpen = face.addChild({.name = "SettingsOpen", .art = pictures::cog}).image();
    menu.SettingsClose = face.addChild({.name = "SettingsClose", .art = pictures::rollUp}).image();
    // isOpen() reads this icon, so turning it off also makes the menu start closed.
    menu.SettingsClose->setEnabled(false);

    menu.PopupAreYouSure = leaveQuestion(frame, call(menu, &SettingsMenu::ButtonHomeYesClicked),
                                         call(menu, &SettingsMenu::ButtonHomeNoClicked));
    const PopUp moreGames = moreGamesPopUp(frame, call(menu, &SettingsMenu::ButtonCloseMoreGamesClicked));
    // It has no button below its text here.
    moreGames.content.position.y -= 70;
    menu.PopUpMoreGames = moreGames.root;
    // Home's Yes calls resumeSoon as well; a second call restarts the one-second wait, and without
    // a UI pause it does nothing.
    for (Ref<Node> popUp : {menu.PopupAreYouSure, menu.PopUpMoreGames})
        popUp->get<Menu>().onClosing.add(call(menu, &SettingsMenu::resumeSoon));
    return menu;
}

} // namespace kitchen::Crunchley
