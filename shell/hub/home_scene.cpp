/*
 * Runs the shop front. On creation it works out the store channel once, keeps it in shared state,
 * and adapts the banner and buttons to it. Play passes a login check on two channels before the
 * door opens and the scene is left.
 */
#include "shell/hub/home_scene.h"

#include "engine/host/host.h"
#include "engine/store/store.h"

namespace kitchen::Frostwick {

void HomeScene::onCreate() {
    Store& store = stage().store;
    if (!store.integer("adCount")) store.set("adCount", 1);
    if (!store.text("DayAction")) store.set("DayAction", stage().now().text());
    stage().input.multiTouch = false;
    if (channel().empty()) {
        channel() = deriveChannel();
        log::debug("{}", channel());
    }
    // True asks for the native banner, so the two channels named here get the ordinary one.
    ads().requestBanner(channel() != "vivo" && channel() != "xiaomi");

    moreGameObj->setActive(isOppoBuild());
    OpinionBtn->node().setActive(channel() != "xiaomi");
    // Clear of that store's banner.
    if (appIdContains("mi"))
        for (const char* holder : {"Menus/ButtonHolder3", "Menus/ButtonHolder4"})
            menus().node().child(holder).position.y += 70;
}

std::string_view HomeScene::deriveChannel() const {
    // The first match wins, so the order matters: an id containing both "mi" and "vivo" counts as
    // "xiaomi".
    if (isOppoBuild()) return "oppo";
    if (appIdContains("mi")) return "xiaomi";
    if (appIdContains("jinli")) return "jinli";
    return appIdContains("vivo") ? "vivo" : "huawei";
}

Sequence HomeScene::arrive() {
    transition().ShowScene();
    co_await seconds(1);
    // Added a second after the curtain is told to open; until then this button only makes the host
    // call that buildHub gave it.
    OpinionBtn->onClick.add(call(*this, &HomeScene::OpenPrivacyObj));
    _OpinionBtn->onClick.add(call(*this, &HomeScene::HidePrivacyObj));
}

void HomeScene::onFrame() {
    if (input().backPressed()) stage().host.call("DoExit", {1});
}

bool HomeScene::ensureLoggedIn() {
    const bool vivo = channel() == "vivo";
    if (!vivo && channel() != "oppo") return true;
    // The login request does not resume Play. The player has to tap again, and the flag is then
    // asked for afresh.
    if (stage().host.call(vivo ? "GetLoginFlag" : "GetIsDoLogin")) return true;
    stage().host.call(vivo ? "loginVivoAccount" : "DoLogin");
    return false;
}

void HomeScene::btnPlayClick() {
    if (!ensureLoggedIn()) return;
    psLogo->stopEmitting();
    sounds().Play_Sound(Sound::UnlockFlavor);
    BG->setSprite(doorOpenBG);
    start(leaveAfter(1, isOppoBuild() ? "SelectScene" : "GameplayCandy"));
}

void HomeScene::btnBack() {
    psLogo->stopEmitting();
    sounds().Play_ButtonClick();
    start(leaveAfter(1, "HomeScene"));
}

} // namespace kitchen::Frostwick
