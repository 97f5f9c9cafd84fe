#pragma once

#include <deque>

#include "engine/render/gl_texture.h"

namespace kitchen {

/// Packs small pictures onto shared pages, shelf by shelf, so that they can be drawn in one call.
class Atlas final {
public:
    static bool takes(const Texture& picture) {
        return picture.width() < 700 && picture.height() < 500 && picture.width() * picture.height() < 160'000;
    }

    Region add(const Texture& premultiplied);
    int pageCount() const { return int(pages_.size()); }
    /// Forgets every picture. The first page is kept for the next ones.
    void clear();

private:
    static constexpr IVec2 pageSize{1024, 1024};

    struct Shelf {
        int page, y, height, used = 0;
    };

    Shelf& shelfFor(IVec2 size);

    std::deque<GlTexture> pages_;
    std::vector<Shelf> shelves_;
};

} // namespace kitchen
