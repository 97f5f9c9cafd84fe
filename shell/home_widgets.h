#pragma once

#include "framework/widgets/scene_frame.h"
#include "shell/home_screen.h"

namespace kitchen {

/// The floating logo; returns its sparkles.
Particles& gameLogo(Node& parent, Vec2 at);
/// "ButtonPlay", big and low in the middle.
void playButton(const SceneFrame& frame, Action onClick);
/// The screen's further-games pop-up, with the button that asks the host for its page.
void addMoreGames(const SceneFrame& frame, HomeScreen& screen);
/// "PopUps/DailyReward".
void addDailyReward(const SceneFrame& frame);

} // namespace kitchen
