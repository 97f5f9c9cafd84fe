#pragma once

#include "painting/undo/paint_undo_manager.h"
#include "shell/scene_controller.h"

namespace kitchen::Frostwick {

/// "PaintDemo": a panel that tries out the painting engine. It is for developers, and no road leads to it.
class PaintDemoController final : public SceneController {
public:
    Ref<Brushcraft::Brushcraft> paintEngine;
    Ref<Brushcraft::PaintUndoManager> undoManager;
    Brushcraft::SharedTexture paintSurface, maskTexture, brushExample1;
    std::array<Sprite, 2> patternSprites;
    /// Baked art, whose pixels must be read before they can be painted on.
    Sprite unreadablePicture;
    /// Where `RotateTexture` shows its result.
    Ref<Image> display;
    bool lockMode = false;
    /// Degrees.
    float rotationAngle = 32;

    void DoReset();
    void DoUndo() { undoManager->UndoLastStep(); }
    void DoRedo() { undoManager->RedoLastStep(); }
    void ToogleLockMask();
    void ToogleMultitouch();

    /// The bitmap brush: blue, then in each of the two patterns.
    void SetUpBitmapBrushType1() { takeBitmapBrush(nullptr); }
    void SetUpBitmapBrushType2() { takeBitmapBrush(firstPattern()); }
    void SetUpBitmapBrushType3() { takeBitmapBrush(secondPattern); }
    void SetUppFlooodFillBrush();
    /// A wide red rectangle, and a tall patterned one, which `TouchPaint` stamps as a disc and only a replay as a bar.
    void SetUpVectorBrushType();
    void SetUpVectorBrushType2();
    /// A red line, and a patterned one.
    void DrawLine2();
    void DrawLine3();

    void ReadUnreadableTex();
    void RotateTexture();

private:
    void onStart() override;

    Brushcraft::SharedTexture firstPattern() const;
    void takeBitmapBrush(Brushcraft::SharedTexture pattern);
    void useLocks(bool on);

    Brushcraft::SharedTexture secondPattern;
};

} // namespace kitchen::Frostwick
