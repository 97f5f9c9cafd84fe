#pragma once

#include "shell/home_screen.h"

namespace kitchen::Frostwick {

/// The store that this build is for: "oppo", "xiaomi", "jinli", "vivo" or "huawei". Empty until the hub has opened.
struct StoreChannel {
    std::string ChannelString;
};

/// The hub, "HomeScene1": the shop front.
class HomeScene final : public HomeScreen {
public:
    /// Shown on the OPPO channel only.
    Ref<Node> moreGameObj;
    /// The privacy panel, and the buttons that open and close it.
    Ref<Node> privacyObj;
    Ref<Button> OpinionBtn, _OpinionBtn;
    /// The shop's door.
    Ref<Image> BG;
    Sprite doorOpenBG;
    Ref<Particles> psLogo;

    void btnPlayClick();
    void btnBack();
    void ButtonRateUsClicked() { sounds().Play_ButtonClick(); }
    void OpenPrivacyObj() { privacyObj->setActive(true); }
    void HidePrivacyObj() { privacyObj->setActive(false); }

private:
    void onCreate() override;
    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    std::string_view deriveChannel() const;
    /// False, after asking the host to log in, where the store wants an account and has none.
    bool ensureLoggedIn();
    std::string& channel() const { return stage().shared<StoreChannel>().ChannelString; }
};

} // namespace kitchen::Frostwick
