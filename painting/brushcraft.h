#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "painting/paint_utils.h"
#include "painting/pixels/strokes.h"
#include "painting/undo/u_step.h"

namespace kitchen::Frostwick::Brushcraft {

class PaintUndoManager;

enum class FilterMode { Nearest, Smooth };

/// Finger painting. The node needs an `Image`, which shows the canvas, and a `Collider`, which the finger must hit.
/// Everything paints into `pixels`, and `tex` catches up once a frame.
///
/// The image is the canvas's material, with two textures: "_MainTex" is its sprite and "_MaskTex" its alpha texture.
class Brushcraft final : public Component, public Canvas {
public:
    static constexpr int maxFingers = 20;

    Brushcraft();

    SharedTexture tex;
    bool textureNeedsUpdate = false;
    /// What undo starts again from: the canvas as it was set, if `undoEnabled` was on by then.
    Pixels undoPixels;

    // How the canvas is shown and hit.
    std::string targetTexture = "_MainTex";
    /// Those that begin "CanvasWithAlpha" or "CanvasDefault" take no mask.
    std::string materialName = "CanvasWithMask";
    FilterMode filterMode = FilterMode::Nearest;
    bool useMaskImage = false;
    SharedTexture maskTex;
    /// Has `InitializeEverything` give the node its collider.
    bool createCanvasMesh = false;
    Layers paintLayerMask = 0;
    /// With `useAlternativeRay`, paint goes under this node and not under the finger.
    Ref<Node> raySource;
    bool useAlternativeRay = false;

    // How touches paint.
    bool drawEnabled = false;
    /// Picks `TouchPaint` over `MousePaint2`.
    bool multitouchEnabled = false;
    DrawMode drawMode = DrawMode::CustomBrush;
    /// `MousePaint` fills the gaps between its stamps.
    bool connectBrushStokes = true;
    /// `TouchPaint` draws lines and not stamps.
    bool isLinePaint = false;
    bool isPatternLine = false;
    /// The band beside a line, in pixels. `brushSize` grows by it during a stroke, and `brushSizeTmp` keeps the old
    /// size.
    int lineEdgeSize = 0, brushSizeTmp = 24;
    /// Where the brush's and the pattern's bytes came from.
    SharedTexture customBrush, pattenTexture;

    bool undoEnabled = false;
    Ref<PaintUndoManager> undoController;

    // The canvas. The operations that return a bool always succeed.
    /// Call it before painting. A picture that the image shows already becomes what `ClearImage` restores.
    void InitializeEverything();
    /// Makes a copy of `texture` the canvas, with every pixel either solid or clear.
    bool SetDrawingTexture(const Texture& texture);
    /// Reads the mask image for the fills, with every pixel either solid or clear.
    bool SetDrawingMask(const Texture& texture);
    /// Shows the canvas through `maskTex`, reads that as it is for the fills, and turns the lock area on.
    void SetMaskTextureMode();
    void CreateAreaLockMask(int x, int y);
    void ClearImage();
    void ClearImageWithImage();
    void CopyUndoPixels(Pixels& destination) const { destination = undoPixels; }
    void UpdateTexture();
    /// Updates the texture whether or not that is due.
    void upload();

    // The brushes. A pattern may be null.
    bool SetBitmapBrush(SharedTexture brushTexture, BrushProperties brushType, bool isAditiveBrush,
                        bool brushCanDrawOnBlack, Color brushColor, bool usesLockMasks, bool useBrushAlpha,
                        SharedTexture brushPattern);
    /// `sizeX` is a disc's radius and a rectangle's height; `sizeY` is the rectangle's width.
    bool SetVectorBrush(VectorBrush type, int sizeX, int sizeY, Color brushColor, SharedTexture pattern,
                        bool isAditiveBrush, bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha);
    bool SetFloodFIllBrush(Color floodColor, bool usesLockMasks);
    void SetLineBrush(int sizeOfBrush, int edgeSize, Color color, SharedTexture lineCorePattern,
                      SharedTexture lineEdgePattern);
    /// These take the size and the bytes from a texture, if there is one.
    void readBrush();
    void readPattern(SharedTexture pattern);

    // The painters, each for one frame.
    /// One finger draws a line of discs and thick strokes, whatever `drawMode` says.
    void MousePaint2();
    /// Every finger paints by `drawMode`, or draws its own line.
    void TouchPaint();
    /// One finger paints by `drawMode`.
    void MousePaint();
    /// Paints once, under a node, and uploads.
    void ImmediateDraw(const Node& raySource);
    bool IsRaycastInsideMask(Vec2 screenPosition) const;

private:
    /// The painters differ in which of their stamps may be rectangles, and in whether a fill may be the smart one.
    struct Stamping {
        bool plainRectangles = false, patternRectangles = false, smartFill = true;
    };

    void onFrame() override;

    void checkCanvasNode();
    IVec2 sizeFromMask();
    /// Makes a new `tex` and sizes `pixels`, which the caller fills.
    void makeCanvas(IVec2 size);
    void showInMaterial(std::string_view property, SharedTexture texture);
    Sprite shownInMaterial(std::string_view property) const;

    std::optional<Point> hitAt(Vec2 screenPosition) const;
    /// The same for a finger, for which `raySource` may stand in.
    std::optional<Point> hitUnder(Vec2 finger) const;
    Vec2 screenPositionOf(const Node& node) const { return stage().screen.fromCanvas(node.canvasPosition()); }
    /// False, and nothing is painted, if `drawMode` is none of the four.
    bool stampByMode(Point at, Stamping how);
    void stampOrWarn(Point at, Stamping how);
    Tools::LinePen pen() { return {*this, isPatternLine, lineEdgeSize}; }
    void growBrush();
    void restoreBrush();

    void pressLine();
    void holdLine();
    void releaseLine();
    void pressInLockArea();
    void holdStamps();
    void joinStamps();
    void moveFinger(size_t finger, Point to);
    void paintWithFinger(size_t finger, bool smartFill);

    // Recording does nothing while `undoEnabled` is off.
    int stepTypeOfMode() const;
    void startStep(int type);
    /// Starts a step of that type if none is open.
    void record(Point point, int type);
    void closeStep();

    /// The clearing image, if there is one.
    Pixels clearPixels;
    std::optional<UStep> drawUndoStep;

    /// Where the pointer is on the canvas, where it painted last, and where before that; and the same by finger.
    Point pixelUV{}, pixelUVOld{}, pixelUV_older{};
    std::array<Point, maxFingers> pixelUVs{}, pixelUVOlds{}, pixelUV_olders{};
    /// The next hit starts the stroke afresh, and is not joined to the last one.
    bool wentOutside = true;
    bool brushGrown = false;
};

} // namespace kitchen::Frostwick::Brushcraft
