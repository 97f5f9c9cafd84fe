#pragma once

#include "framework/services.h"

namespace kitchen {

/// The one button of the home screens and of the corner menu that flips both the sound and the music.
class SoundSwitch final : public GameComponent {
public:
    /// Its two faces.
    Ref<Node> SoundOn, SoundOff;

    void btnSoundClicked();

private:
    void onStart() override { showState(); }
    void showState();
};

} // namespace kitchen
