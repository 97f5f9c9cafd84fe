#pragma once

#include "framework/services.h"

namespace kitchen {

/// On a pop-up's root, beside its animator. Touches are blocked while the pop-up moves.
class Menu final : public GameComponent {
public:
    /// Raised as the pop-up starts to close, by whatever road.
    Event onClosing;

    void OpenMenu() { animate("tOpen", "tClose"); }
    void CloseMenu();
    // The ends of the two animations.
    void MenuOpened();
    void MenuClosed();

    void ResetObject() { node().setActive(false); }
    void DisableObject(std::string_view name);

private:
    void onCreate() override;
    void animate(std::string_view trigger, std::string_view opposite);
};

} // namespace kitchen
