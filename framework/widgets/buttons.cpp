/*
 * Builds buttons as small node trees and wires their clicks. Both plain and held buttons come from
 * control; poppingButton adds an animator to a plain one, and cornerButton places such a button
 * for the four named corner functions. Animations reach into the tree by the name "Mover", so the
 * names given in control are part of how the pieces fit together.
 */
#include "framework/widgets/buttons.h"

#include "framework/sound/sound_switch.h"

namespace kitchen {
namespace {

namespace faces = art::ui::buttons;

/// The node that is placed, the one that animations move, and the one that the finger squashes are three, so that
/// none of them undoes another.
template <class Control>
Control& control(Node& parent, const ButtonDef& def) {
    // The definition's place and scale stay on the root. Animations can therefore bring the mover
    // back to x 0 and scale 1 whatever the layout is.
    Node& root = parent.addChild(
        {.name = def.name, .at = def.at, .anchor = def.anchor, .scale = def.scale, .active = def.active});
    Node& mover = root.addChild({.name = "Mover"});
    // The place to touch does not shrink with the squash, or a press near the rim would slip off it.
    const Rect area = def.art.bounds();
    mover.addChild({.name = "Touch", .at = area.centre(), .size = area.size(), .touchable = true});
    Node& face = mover.addChild({.name = "Face", .art = def.art});
    if (def.icon) face.addChild({.name = "Icon", .art = def.icon, .size = Vec2(def.iconSize), .keepAspect = true});

    auto& made = root.add<Control>();
    made.face = face;
    return made;
}

// Overwrites the anchor and place in its own copy of the definition. A button at the top right in
// row 1 lands at x -84 and y -84 - 146 = -230; at the top left x is +84.
Node& cornerButton(const SceneFrame& frame, ButtonDef def, Anchor corner, float row, bool beckons = false) {
    def.anchor = corner;
    def.at = {corner.low.x == 0 ? cornerInset : -cornerInset, -cornerInset - row * cornerStep};
    return poppingButton(frame.menus, def, beckons);
}

} // namespace

Button& button(Node& parent, const ButtonDef& def) {
    auto& made = control<Button>(parent, def);
    made.onClick.add(def.onClick);
    return made;
}

TappardButton& holdButton(Node& parent, const ButtonDef& def) { return control<TappardButton>(parent, def); }

Node& poppingButton(Node& parent, const ButtonDef& def, bool beckons) {
    Node& root = button(parent, def).node();
    Node& mover = root.child("Mover");
    // The button first draws back 16 units and then travels 300 the other way: side 1 goes to -16
    // and then to 300. Its scale drops to 0 only in the last hundredth of a second, when the slide
    // is done.
    const auto slideOut = [&](float side) {
        return Clip{{keys::x(mover, {{0, 0}, {0.12f, -side * 16}, {0.45f, side * 300, Ease::In}}),
                     keys::scale(mover, {{0.44f, 1}, {0.45f, 0}})}};
    };
    Animator& animator = root.add<Animator>();
    animator.realTime = true;
    // Hiding leaves the mover 300 units aside at scale 0, so "ShowButton" has to set x back to 0
    // as well as grow the scale.
    animator
        .state("ShowButton",
               {.tracks = {keys::scale(mover, {{0, 0.3f}, {0.35f, 1, Ease::Back}}), keys::x(mover, {{0, 0}})},
                .next = beckons ? "Beckon" : ""})
        .state("Beckon", {.tracks = {keys::scale(mover, {{0, 1}, {0.55f, 1.09f}, {1.1f, 1}})}, .loop = true})
        .state("HideButtonLeft", slideOut(-1))
        .state("HideButtonRight", slideOut(1));
    return root;
}

Node& homeButton(const SceneFrame& frame, Action onClick) {
    return cornerButton(frame, {.name = "ButtonHome", .art = faces::home, .onClick = onClick}, anchor::topLeft, 0);
}

Node& nextButton(const SceneFrame& frame, Action onClick) {
    return cornerButton(frame, {.name = "ButtonNext", .art = faces::next, .onClick = onClick, .active = false},
                        anchor::topRight, 0, true);
}

Node& replayButton(const SceneFrame& frame, Action onClick) {
    return cornerButton(frame, {.name = "ButtonReplay", .art = faces::replay, .onClick = onClick}, anchor::topRight, 1);
}

Node& backButton(const SceneFrame& frame, Action onClick) {
    return cornerButton(frame, {.name = "ButtonBack", .art = faces::back, .onClick = onClick}, anchor::topLeft, 1);
}

// The two pictures hang on the face and so squash with it. Just one starts switched on, and a
// click handler already in the definition stays bound beside the sound switch.
Button& soundButton(Node& parent, ButtonDef def) {
    def.name = "ButtonSound";
    def.art = faces::plain_blue;
    Button& made = button(parent, def);
    auto& flipper = made.node().add<SoundSwitch>();
    flipper.SoundOn = made.face->addChild({.name = "SoundOn", .art = faces::soundOn});
    flipper.SoundOff = made.face->addChild({.name = "SoundOff", .art = faces::soundOff, .active = false});
    made.onClick.add(call(flipper, &SoundSwitch::btnSoundClicked));
    return made;
}

} // namespace kitchen
