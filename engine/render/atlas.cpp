/*
 * Places each picture, with a rim of one pixel, on a shelf of a shared page and returns its
 * texture and coordinates. Shelves are stacked downwards, and only the last page receives new
 * ones.
 */
#include "engine/render/atlas.h"

#include "engine/render/pixel_ops.h"

namespace kitchen {

Region Atlas::add(const Texture& premultiplied) {
    const Texture framed = withRim(premultiplied);
    const IVec2 size{framed.width(), framed.height()};
    Shelf& shelf = shelfFor(size);
    const IVec2 corner{shelf.used, shelf.y};
    shelf.used += size.x;

    GlTexture& page = pages_[size_t(shelf.page)];
    page.write(corner, framed);
    // The rim is left out of the region, so that smoothing at the edge does not pick up a
    // neighbour.
    return {page.id(), Rect::between(Vec2(corner + 1) / Vec2(pageSize), Vec2(corner + size - 1) / Vec2(pageSize))};
}

// The width of a new shelf is not checked, so pictures have to pass `takes` first. The reference
// holds only until another shelf is added.
Atlas::Shelf& Atlas::shelfFor(IVec2 size) {
    Shelf* snuggest = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= size.y && shelf.used + size.x <= pageSize.x &&
            (!snuggest || shelf.height < snuggest->height))
            snuggest = &shelf;

    // Heights round up to a multiple of 32: 52 becomes 64, which may then use shelves up to 128
    // high.
    Shelf next{0, 0, (size.y + 31) / 32 * 32};
    if (!shelves_.empty()) {
        next.page = shelves_.back().page;
        next.y = shelves_.back().y + shelves_.back().height;
    }
    const bool pageIsFull = next.y + next.height > pageSize.y;
    // A tall shelf is spared for tall pictures, unless that would cost a page.
    if (snuggest && (pageIsFull || snuggest->height <= 2 * next.height)) return *snuggest;

    if (pageIsFull) next = {next.page + 1, 0, next.height};
    if (next.page == pageCount()) pages_.emplace_back(pageSize, nullptr);
    return shelves_.emplace_back(next);
}

// Regions handed out earlier must no longer be drawn, as their places get overwritten.
void Atlas::clear() {
    shelves_.clear();
    while (pages_.size() > 1) pages_.pop_back();
}

} // namespace kitchen
