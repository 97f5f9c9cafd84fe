/*
 * Opens a window with SDL, fits the stage's picture into it and turns SDL's events into touches,
 * back keys and changes of focus or background. `Native` owns the SDL handles and the state kept
 * between events. Construction has a fixed order: hints come before the video system starts, and
 * context attributes before the window is made. Mouse and fingers take one path, from a share of
 * the window to a pixel of the stage's screen.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace kitchen {
namespace {

// Must directly follow the failed SDL call, since a later one may replace the error text.
[[noreturn]] void fail(std::string_view missing) {
    throw std::runtime_error(fmt::format("{} ({})", missing, SDL_GetError()));
}

IVec2 sizeForDesktop() {
    // These values stand if SDL cannot tell the bounds.
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Rounding down to a multiple of 16 makes the width exactly 9/16 of the height. A 1920 by 1080
    // desktop allows 972, which becomes 960, with a width of 540.
    const int height = std::min({desktop.h * 9 / 10, desktop.w * 16 / 9, 1920}) / 16 * 16;
    return {height * 9 / 16, height};
}

} // namespace

struct Display::Native {
    bool started = false, minimised = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// The system's finger identifiers, by our finger number less one; the mouse is finger 0.
    std::array<std::optional<SDL_FingerID>, 10> fingers;

    // Also runs when the constructor of `Display` throws midway, so each part is released only if
    // it was made, and the context goes before its window.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A finger keeps its number from touching down until it lifts, and then the lowest free slot
    // is used again. With all ten slots taken, a further finger gets no number and its events are
    // dropped.
    std::optional<int> fingerNumber(const SDL_TouchFingerEvent& event) {
        auto slot = std::ranges::find(fingers, event.fingerId);
        if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
            slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) return {};
        *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
        return 1 + int(slot - fingers.begin());
    }

    void onWindowEvent(Uint8 event, Stage& stage) {
        if (event == SDL_WINDOWEVENT_FOCUS_GAINED) stage.setFocus(true);
        if (event == SDL_WINDOWEVENT_FOCUS_LOST) stage.setFocus(false);
        // The window's flags are read after each window event, whichever it was, and the stage
        // hears only of a change.
        const bool away = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        if (std::exchange(minimised, away) != away) stage.setBackground(away);
    }
};

Display::Display(const DisplayDef& def) : native_(std::make_unique<Native>()) {
    if (def.hidden) {
        // The override priority beats a driver chosen through the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would also send each touch as mouse events, and one finger would be reported
    // under two numbers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Lets the click that focuses the window count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    native_->started = true;
    // SDL falls back on drivers that show nothing, which would leave a game running that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!def.hidden && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("no display (neither X11 nor Wayland answers)");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const IVec2 size = def.size ? *def.size : sizeForDesktop();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->window =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!native_->window || !(native_->context = SDL_GL_CreateContext(native_->window))) fail("no OpenGL ES 2");
    SDL_SetWindowMinimumSize(native_->window, 90, 160);
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() = default;

// On a high-density display this can be larger than the window size that SDL uses for the mouse.
IVec2 Display::pixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

Rect Display::viewport(Screen screen) const {
    // The smaller zoom fits the whole screen in and leaves bars on the other axis. A 600 by 800
    // screen in a 1000 by 1000 window is shown 750 by 1000, with its corner at (125, 0).
    const Vec2 window = pixelSize(), zoom = window / screen.size();
    const Vec2 size = glm::round(screen.size() * std::min(zoom.x, zoom.y));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return Rect::between(corner, corner + size);
}

void Display::makeCurrent() { SDL_GL_MakeCurrent(native_->window, native_->context); }
void Display::present() { SDL_GL_SwapWindow(native_->window); }
bool Display::minimised() const { return native_->minimised; }

void Display::pumpEvents(Stage& stage) {
    using enum Touch::Phase;
    // `share` is a place in the window, from its top left.
    const auto report = [&](int finger, Touch::Phase phase, Vec2 share) {
        const Rect shown = viewport(stage.screen);
        // SDL counts downwards from the top and the stage upwards from the bottom. With the sizes
        // from the example in `viewport`, share (0.5, 0.25) is pixel (500, 750) and reaches the
        // stage as (300, 600). Touches on the bars land outside the screen's range.
        const Vec2 pixel = Vec2{share.x, 1 - share.y} * Vec2(pixelSize());
        stage.input.report({finger, phase, (pixel - shown.low()) / shown.size() * stage.screen.size()});
    };
    const auto reportMouse = [&](Touch::Phase phase, IVec2 at) {
        IVec2 window;
        SDL_GetWindowSize(native_->window, &window.x, &window.y);
        // The mouse is given in window units, not pixels, so it is divided by the window's size;
        // the half aims at the middle of the unit.
        report(0, phase, (Vec2(at) + 0.5f) / Vec2(window));
    };
    const auto reportFinger = [&](Touch::Phase phase, const SDL_TouchFingerEvent& event) {
        if (const auto number = native_->fingerNumber(event)) report(*number, phase, {event.x, event.y});
    };

    // A signal does not always wake the wait, so it ends now and then.
    if (native_->minimised) SDL_WaitEventTimeout(nullptr, 500);
    // The wait above takes no event out of the queue, so the one that ended it is handled here.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: stage.quit(); break;
        case SDL_WINDOWEVENT: native_->onWindowEvent(event.window.event, stage); break;
        case SDL_FINGERDOWN: reportFinger(Began, event.tfinger); break;
        case SDL_FINGERMOTION: reportFinger(Moved, event.tfinger); break;
        case SDL_FINGERUP: reportFinger(Ended, event.tfinger); break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering is not a touch.
            if (event.motion.state & SDL_BUTTON_LMASK) reportMouse(Moved, {event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                reportMouse(event.button.state == SDL_PRESSED ? Began : Ended, {event.button.x, event.button.y});
            break;
        case SDL_KEYDOWN:
            // Repeats are left out, so holding the key reports it once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                stage.input.reportBackKey();
            break;
        }
    }
}

void Display::keepAwake() {
    // Does nothing while SDL's video system is not running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

void Display::openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::warning("cannot open {}: {}", address, SDL_GetError());
}

} // namespace kitchen
