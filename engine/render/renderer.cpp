/*
 * Draws the stage either to the display or into a texture that is read back to memory. Both ways
 * pass through `begin`, which makes a context current, creates the painter for the first picture
 * and tidies its textures. The painter does the drawing itself and returns the number of calls,
 * kept for `lastDrawCalls`.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include "engine/platform/display.h"
#include "engine/platform/memory.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/stage.h"

namespace kitchen {
namespace {

constexpr Color bars = rgb(0x3B2A5A);

void clearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer(Stage& stage, Display* display) : stage_(stage), display_(display) { returnLargeBlocksAtOnce(); }

Renderer::~Renderer() {
    // The painter's textures belong to this context, which need not be the current one.
    if (painter_) display_->makeCurrent();
}

void Renderer::begin() {
    if (!display_) {
        hiddenDisplay_ = std::make_unique<Display>(
            DisplayDef{.size = IVec2{stage_.screen.width, stage_.screen.height}, .hidden = true});
        display_ = hiddenDisplay_.get();
    }
    ++pictures_;
    display_->makeCurrent();
    if (!painter_) painter_ = std::make_unique<ScenePainter>();
    painter_->textures.tidy(stage_.clock.frame, newScene_);
    // The flag is cleared only after `tidy` has seen it, so one request serves one picture.
    if (std::exchange(newScene_, false)) returnFreeMemory();
}

void Renderer::drawToDisplay() {
    begin();
    clearTo(bars);
    drawCalls_ =
        painter_->paint(stage_.root(), Rect::around({}, stage_.screen.canvasSize()), display_->viewport(stage_.screen));
}

Texture Renderer::screenshot() {
    return drawOffScreen(Rect::around({}, stage_.screen.canvasSize()), {stage_.screen.width, stage_.screen.height},
                         bars);
}

Texture Renderer::capture(Vec2 cameraWorld, IVec2 corner, IVec2 size) {
    // Moving the camera amounts to moving the viewed rectangle by the same distance in canvas
    // units.
    const Vec2 shift = cameraWorld * canvasPerWorld;
    const Screen& screen = stage_.screen;
    return drawOffScreen(Rect::between(screen.toCanvas(corner) + shift, screen.toCanvas(corner + size) + shift), size,
                         {0, 0, 0, 0});
}

Texture Renderer::drawOffScreen(Rect view, IVec2 size, Color ground) {
    Texture picture(size.x, size.y);
    // An empty size returns before any graphics are touched or a picture is counted.
    if (picture.bytes().empty()) return picture;
    begin();
    // Made after `begin`, as it needs the context; it lives until the function returns, past the
    // reading.
    const GlTexture target(size, nullptr);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);

    clearTo(ground);
    drawCalls_ = painter_->paint(stage_.root(), view, Rect::between({}, size));
    // The first row read is the bottom one, which holds the low edge of `view`.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes().data());

    // Without this, the next picture for the window would still go to the frame buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    unpremultiply(picture);
    return picture;
}

void Renderer::finish() {
    if (painter_) glFinish();
}

int Renderer::textureCount() const { return painter_ ? painter_->textures.textureCount() : 0; }

} // namespace kitchen
