#pragma once

#include "engine/render/texture.h"

namespace kitchen {

class Display;
class ScenePainter;
class Stage;

/// Draws the stage with OpenGL ES 2, into the window or into a texture. It touches no graphics until first asked.
class Renderer final {
public:
    Renderer(Stage& stage, Display* display);
    ~Renderer();

    /// Draws the screen into the display's window, with bars where their shapes differ.
    void drawToDisplay();
    /// The screen as the child sees it.
    Texture screenshot();
    /// What a second camera at `cameraWorld` sees, on a transparent ground and with straight alpha. Its picture has
    /// the screen's size, and the block of `size` pixels at `corner` is cut from it.
    Texture capture(Vec2 cameraWorld, IVec2 corner, IVec2 size);

    /// Waits until everything is drawn; for benchmarks.
    void finish();
    /// Lets the next picture drop what the old scene used.
    void releaseUnused() { newScene_ = true; }
    int lastDrawCalls() const { return drawCalls_; }
    /// How many pictures were drawn so far, captures included.
    int pictureCount() const { return pictures_; }
    int textureCount() const;

private:
    void begin();
    Texture drawOffScreen(Rect view, IVec2 size, Color ground);

    Stage& stage_;
    Display* display_;
    std::unique_ptr<Display> hiddenDisplay_;
    std::unique_ptr<ScenePainter> painter_;
    int drawCalls_ = 0, pictures_ = 0;
    bool newScene_ = false;
};

} // namespace kitchen
