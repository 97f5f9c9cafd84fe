/*
 * Builds the shop front and connects it to two components on the camera: HomeScene for play and
 * navigation, Privacy for requests to the host. Nodes that HomeScene changes later, such as the
 * door, the logo's sparkles and the privacy panel, are stored in its fields as they are made. The
 * pop-ups are added last, closed, and wait for their buttons or components.
 */
#include "baked/art/shell/hub.h"
#include "framework/widgets/widgets.h"
#include "shell/home_widgets.h"
#include "shell/host/privacy.h"
#include "shell/hub/home_scene.h"
#include "shell/scenes.h"
#include "shell/state/shop.h"

namespace kitchen::Frostwick {
namespace {

namespace faces = art::ui::buttons;

// Builds the panel hidden and gives the hub the two references it needs, the root to show or hide
// and the button that closes it.
void addPrivacyPanel(const SceneFrame& frame, HomeScene& hub, Privacy& privacy) {
    Node& root = frame.popUps.addChild({.name = "Privacy", .anchor = anchor::fill, .active = false});
    shade(root);
    Node& content =
        panel(root, {.title = "Privacy", .size = {700, 860}, .onClose = call(privacy, &Privacy::OnRivacyHide)});
    label(content, {.text = "Frostwick Kitchen keeps a few things on this device:\n\n"
                            "whether the sound is on, how often and when the game was played, the day of the daily "
                            "reward, which hints were shown, and the slushy flavours left.\n\n"
                            "It asks for no name, keeps no pictures, and sends none of this anywhere.",
                    .fontSize = 35,
                    .width = 580});
    // Body and ButtonClose are found by name among the nodes that panel creates, so this has to
    // follow that call.
    Node& body = root.child("Body");
    root.add<Animator>().state("Open", {{keys::scale(body, {{0, 0.6f}, {0.3f, 1, Ease::Back}})}});

    hub.privacyObj = root;
    // This button ends up with two actions: telling the host, given as onClose above, and hiding
    // the panel, which HomeScene adds once the scene has opened.
    hub._OpinionBtn = body.child("ButtonClose").get<Button>();
}

} // namespace

void buildHub(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Frostwick, .background = art::shell::hub::street});
    auto& hub = frame.camera.add<HomeScene>();
    auto& privacy = frame.camera.add<Privacy>();
    root.addChild({.name = "Shop"}).add<Shop>();

    // HomeScene swaps this image for doorOpenBG when Play is accepted, so the door needs a node
    // apart from the background.
    hub.BG = frame.play.addChild({.name = "Door", .art = art::shell::hub::doorClosed, .at = {0, -358}}).image();
    hub.doorOpenBG = art::shell::hub::doorOpen;
    hub.psLogo = gameLogo(frame.play, {0, 452});

    playButton(frame, call(hub, &HomeScene::btnPlayClick));
    poppingButton(frame.menus, {.name = "ButtonBack",
                                .art = faces::back,
                                .at = {cornerInset, -cornerInset},
                                .anchor = anchor::topLeft,
                                .onClick = call(hub, &HomeScene::btnBack)});
    soundButton(frame.menus, {.at = {-cornerInset, -cornerInset}, .anchor = anchor::topRight});
    // The holder's name is part of a path that HomeScene looks up to raise the corner buttons by
    // 70 on some builds. Rename it in both places or not at all. The same goes for ButtonHolder4.
    hub.OpinionBtn =
        button(frame.menus.addChild({.name = "ButtonHolder3", .at = {cornerInset, 96}, .anchor = anchor::bottomLeft}),
               {.name = "ButtonPrivacy", .art = faces::privacy, .onClick = call(privacy, &Privacy::OnPrivacyBtnClick)});
    // Keeps the button's node and not its holder, so hiding it leaves the holder in place for that
    // lookup.
    hub.moreGameObj =
        button(frame.menus.addChild({.name = "ButtonHolder4", .at = {-cornerInset, 96}, .anchor = anchor::bottomRight}),
               {.name = "ButtonMoreGames",
                .art = faces::moreGames,
                .onClick = call(hub, &HomeScene::ButtonMoreGamesClicked)})
            .node();

    addPrivacyPanel(frame, hub, privacy);
    // Fills the field that ButtonMoreGamesClicked reads when tapped, so it may come after the
    // button is made.
    addMoreGames(frame, hub);
    messagePopUp(frame);
    addDailyReward(frame);
}

} // namespace kitchen::Frostwick
