/*
 * Builds the frame laid over a selected sticker: a root that carries the tool component, a framed
 * picture under it, and round corner buttons as children of the picture. Clicks on the delete and
 * confirm corners call the tool directly. The scaling corner has no click action and hands over
 * presses and drags through a ScaleHandle instead.
 */
#include "baked/art/common/tool.h"
#include "common/stickers/scale_handle.h"
#include "framework/widgets/buttons.h"

namespace kitchen {

DecorationTransform& decorationTool(Node& parent, const DecorationRules& rules) {
    Node& root = parent.addChild({.name = "DecorationTransform"});
    auto& tool = root.add<DecorationTransform>(rules);
    Node& frame = root.addChild({.name = "BoxImage", .art = art::common::tool::frame, .size = Vec2(rules.startSide)});
    tool.BoxImage = frame;

    // Smaller than other buttons and pushed outwards, or they would bury a small sticker.
    const auto handle = [&](const char* name, const Art& face, Anchor corner, Action onClick) -> Node& {
        // An anchor value of 1 shifts the button by (1 - 0.5) * 24 = 12 units and a value of 0 by
        // -12.
        Node& made = button(frame, {.name = name,
                                    .art = face,
                                    .at = (corner.low - 0.5f) * 24.0f,
                                    .anchor = corner,
                                    .scale = 0.66f,
                                    .onClick = onClick})
                         .node();
        made.add<Collider>(Shape::circle(66)).layer = decorationTransformLayer;
        made.get<Collider>().trigger = true;
        return made;
    };
    tool.ButtonDelete = handle("ButtonDelete", art::common::tool::bin, anchor::topLeft,
                               call(tool, &DecorationTransform::ButtonDeleteClicked));
    // With no confirm button ButtonCheck is not assigned here, so its users must allow for that.
    if (rules.hasConfirmButton)
        tool.ButtonCheck = handle("ButtonCheck", art::ui::buttons::yes, anchor::topRight,
                                  call(tool, &DecorationTransform::ButtonCheckClicked));
    tool.ButtonScale = handle("ButtonScale", art::common::tool::turn, anchor::bottomRight, {});
    tool.ButtonScale->add<ScaleHandle>(tool);
    return tool;
}

} // namespace kitchen
