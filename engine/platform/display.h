#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/screen.h"

namespace kitchen {

class Stage;

struct DisplayDef {
    std::string title;
    /// Pixels; with none, a portrait window that fits the desktop.
    std::optional<IVec2> size;
    bool fullscreen = false;
    /// Draws with no window and needs no desktop.
    bool hidden = false;
};

/// A window with an OpenGL ES 2 context, and the source of touches and keys.
class Display final {
public:
    /// Throws, saying what is missing, where there is no desktop or no OpenGL ES.
    explicit Display(const DisplayDef& def);
    ~Display();

    IVec2 pixelSize() const;
    /// The window's pixels that show `screen`, as large as its shape allows.
    Rect viewport(Screen screen) const;
    void makeCurrent();
    /// Shows what was drawn.
    void present();

    /// Hands the waiting events to the stage; while minimised, sleeps until there is one. Closing the window, SIGINT
    /// and SIGTERM ask the stage to quit.
    void pumpEvents(Stage& stage);
    bool minimised() const;

    static void keepAwake();
    static void openInBrowser(const std::string& address);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace kitchen
