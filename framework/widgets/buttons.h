#pragma once

#include "baked/art/ui/buttons.h"
#include "framework/input/tappard_button.h"
#include "framework/widgets/scene_frame.h"

namespace kitchen {

struct ButtonDef {
    std::string name;
    /// The whole face: one of `art::ui::buttons`, or any picture.
    Sprite art;
    /// Laid over the face, and fitted into `iconSize`.
    Sprite icon;
    float iconSize = 104;
    Vec2 at{};
    std::optional<Anchor> anchor;
    float scale = 1;
    Action onClick;
    bool active = true;
};

/// A picture that squashes under the finger and clicks. Further pictures go on its `face`.
Button& button(Node& parent, const ButtonDef& def);
/// The same, but it acts while it is held: bind its `onDown` and `onUp`.
TappardButton& holdButton(Node& parent, const ButtonDef& def);

/// A button that pops in whenever its node is switched on. The animator on its node has the states "ShowButton",
/// "HideButtonLeft" and "HideButtonRight". With `beckons` it then pulses, to be noticed.
Node& poppingButton(Node& parent, const ButtonDef& def, bool beckons = false);

// The corner buttons, which pop, in the same places in every scene. Each returns the node that shows and hides it.

/// "ButtonHome", top left.
Node& homeButton(const SceneFrame& frame, Action onClick);
/// "ButtonNext", top right. It starts switched off.
Node& nextButton(const SceneFrame& frame, Action onClick);
/// "ButtonReplay", below Next.
Node& replayButton(const SceneFrame& frame, Action onClick);
/// "ButtonBack", below Home.
Node& backButton(const SceneFrame& frame, Action onClick);

/// From a top corner to the middle of its button, and from there to the button below.
inline constexpr float cornerInset = 84, cornerStep = 146;

/// "ButtonSound", complete with its behaviour. Only the place is taken from `def`.
Button& soundButton(Node& parent, ButtonDef def);

} // namespace kitchen
