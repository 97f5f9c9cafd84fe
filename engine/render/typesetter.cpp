/*
 * Draws text in white with SDL_ttf and, for an outline, spreads its alpha into a wider Alpha
 * texture. One font is opened by the first call to set and kept; each call sets its size before
 * drawing. Failing to open it or to draw throws.
 */
#include "engine/render/typesetter.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/platform/folders.h"
#include "engine/render/surface.h"

namespace kitchen {
namespace {

/// Grows the letters by `radius` pixels. The font's own outlines would move the line breaks.
Texture fattened(const Texture& letters, int radius) {
    Texture fat(letters.width() + 2 * radius, letters.height() + 2 * radius, Texture::Format::Alpha);
    for (int turn = 0; turn < 360; turn += 15) {
        // Adding the radius moves each shift into 0 to twice the radius, which the padding of the
        // new texture holds.
        const IVec2 shift = IVec2(glm::round(heading(float(turn)) * float(radius))) + radius;
        for (int y = 0; y < letters.height(); ++y) {
            const uint8_t* from = letters.bytes().data() + y * letters.width() * 4;
            uint8_t* to = fat.bytes().data() + (y + shift.y) * fat.width() + shift.x;
            for (int x = 0; x < letters.width(); ++x) to[x] = std::max(to[x], from[x * 4 + 3]);
        }
    }
    return fat;
}

} // namespace

struct Typesetter::Font {
    TTF_Font* face = nullptr;

    Font() {
        if (TTF_Init() != 0 || !(face = TTF_OpenFont(assetPath("font.ttf").c_str(), 32)))
            throw std::runtime_error(TTF_GetError());
        TTF_SetFontWrappedAlign(face, TTF_WRAPPED_ALIGN_CENTER);
    }
    ~Font() {
        // The face must be closed while the library is still running.
        TTF_CloseFont(face);
        TTF_Quit();
    }
};

Typesetter::Typesetter() = default;
// Defined here because destroying the unique_ptr needs the whole Font.
Typesetter::~Typesetter() = default;

Texture Typesetter::set(const Lettering& lettering) {
    if (!font_) font_ = std::make_unique<Font>();
    // A size of 20 becomes 30 pixels; fractions are cut off.
    TTF_SetFontSize(font_->face, int(lettering.fontSize * density));
    Texture letters = textureFrom(
        Surface(TTF_RenderUTF8_Blended_Wrapped(font_->face, std::string(lettering.text).c_str(), {255, 255, 255, 255},
                                               Uint32(lettering.wrapWidth * density))));
    return lettering.outline > 0 ? fattened(letters, int(lettering.outline * density)) : letters;
}

} // namespace kitchen
