#pragma once

#include "common/stickers/decoration.h"
#include "common/stickers/decoration_rules.h"
#include "framework/framework.h"

namespace kitchen {

/// The frame with handles that picks the sticker under the finger, and scales, turns and deletes it.
class DecorationTransform final : public GameComponent {
public:
    /// The frame is this much larger than its sticker.
    static constexpr float offsetSizeDelta = 20;

    explicit DecorationTransform(const DecorationRules& rules) : rules(rules) {}

    const DecorationRules rules;
    Ref<Node> BoxImage, ButtonScale, ButtonDelete, ButtonCheck;
    /// Told of a sticker that is about to be deleted.
    std::function<void(Decoration&)> onDelete;

    Ref<Decoration> ActiveDecoration;
    /// Touches pick stickers and put the frame away.
    bool bMoveDecoratins = rules.picksFromStart;
    /// The last press landed on a handle.
    bool bDecorationTransformButtonDown = false;
    /// From the finger's world distance to the frame's middle to the frame's side, in canvas units.
    float WorldToCanvasPercent = 0;

    /// The side of a sticker that fits the frame as it starts.
    float newStickerSide() const { return rules.startSide - offsetSizeDelta; }
    /// Puts a sticker as far to the front as picking it does.
    void bringForward(Decoration& decoration) const;

    void ShowDecorationTransformTool();
    void HideDecorationTransformTool();
    /// Upright, and at its starting size.
    void ResetDecorationTransform() { shapeFrame(0, rules.startSide); }

    void ButtonCheckClicked() { HideDecorationTransformTool(); }
    void ButtonDeleteClicked();
    void ButtonScale_PointerDown() { sounds().Play_ButtonClick(); }
    void ButtonScale_PointerDrag(const PointerEvent& event);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void pick(Decoration& decoration);
    void shapeFrame(float rotation, float side);
    Sequence _ShowDecorationTransformTool();
    Sequence _HideDecorationTransformTool();
};

/// Adds the tool, hidden. Give it a parent that is drawn over the stickers and that nothing masks or scales.
DecorationTransform& decorationTool(Node& parent, const DecorationRules& rules);

} // namespace kitchen
