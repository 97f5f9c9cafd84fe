#pragma once

#include "framework/services.h"

namespace kitchen {

/// Serves a settings panel with a button for each switch. The images on "SoundOnOff" and "MusicOnOff" mark "off".
class SoundSettings final : public GameComponent {
public:
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

private:
    void onStart() override { InitialiseSoundSettings(); }
    void showMarks() const;
};

} // namespace kitchen
