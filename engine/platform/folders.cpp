/*
 * Asks SDL where the program lies and where the user's data belongs, and builds the paths for
 * baked files and saved values from that.
 */
#include "engine/platform/folders.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/log.h"

namespace kitchen {
namespace {

std::string take(char* sdlText) {
    // SDL returns null on failure. The text is copied because SDL's own block is freed here.
    std::string text = sdlText ? sdlText : "";
    SDL_free(sdlText);
    return text;
}

} // namespace

std::string assetPath(std::string_view name) {
    // Worked out on the first call and kept for the rest of the run.
    static const std::string folder = [] {
        // SDL ends this path with a separator, so names can be appended directly.
        const std::string program = take(SDL_GetBasePath());
        const std::string beside = program + "share/frostwick/";
        return std::filesystem::exists(beside) ? beside : program + "../share/frostwick/";
    }();
    return folder + std::string(name);
}

std::string userDataFolder() {
    std::string folder = take(SDL_GetPrefPath("", "frostwick"));
    if (folder.empty()) log::warning("no folder for saved values ({}); playing on without saving", SDL_GetError());
    return folder;
}

} // namespace kitchen
