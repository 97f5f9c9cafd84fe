#pragma once

// Private to the renderer: it shows SDL.

#include <SDL_surface.h>

#include "engine/render/texture.h"

namespace kitchen {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Throws SDL's last error if there is no surface.
Texture textureFrom(Surface surface);

} // namespace kitchen
