#include "engine/render/texture_cache.h"

#include "engine/core/log.h"
#include "engine/render/pixel_ops.h"

namespace kitchen {
namespace {

/// A large picture that is not drawn for this many frames is let go.
constexpr int64_t patience = 120;

/// A missing file is logged once, and shows as nothing.
template <class Load>
Texture loadOrBlank(std::string_view name, Load load) {
    try {
        return premultiplied(load());
    } catch (const std::exception& failure) {
        log::error("cannot draw {}: {}", name, failure.what());
        return {1, 1};
    }
}

} // namespace

Region TextureCache::find(const Sprite& sprite, float shrink) {
    if (sprite.texture()) return upload(sprite.texture());

    const Art& art = sprite.art();
    // The small copy may be stretched a little, which does not show.
    const bool small = art.hasSmallCopy && shrink > 1.25f;
    if (small) shrink /= 1.5f;
    // Specks that grow and shrink keep to one copy, or they would be spread over the atlas pages and split the batch.
    const bool speck = art.bounds.width * art.bounds.height < 6000;
    const int halvings = speck ? 0 : shrink > 4.4f ? 2 : shrink > 2.2f ? 1 : 0;
    const std::tuple key(art.name, small, halvings);
    auto found = art_.find(key);
    if (found == art_.end()) {
        const std::string file = fmt::format("{}{}", art.name, small ? ".small" : "");
        Texture picture = loadOrBlank(file, [&] { return Texture::load({file}); });
        for (int i = 0; i < halvings; ++i) picture = halved(picture);
        found = art_.emplace(key, place(picture)).first;
    }
    found->second.lastDrawn = frame_;
    return found->second.region;
}

const TextureCache::Entry& TextureCache::find(const Lettering& lettering) {
    const std::tuple key(lettering.text, lettering.fontSize, lettering.wrapWidth, lettering.outline);
    auto found = texts_.find(key);
    if (found == texts_.end())
        found =
            texts_.emplace(key, place(loadOrBlank(lettering.text, [&] { return typesetter_.set(lettering); }))).first;
    found->second.lastDrawn = frame_;
    return found->second;
}

TextureCache::Entry TextureCache::place(const Texture& premultiplied) {
    if (!Atlas::takes(premultiplied)) return placeAlone(premultiplied);
    Region region = atlas_.add(premultiplied);
    region.content = contentBounds(premultiplied);
    region.core = solidCore(premultiplied);
    return {region, {premultiplied.width(), premultiplied.height()}};
}

TextureCache::Entry TextureCache::placeAlone(const Texture& premultiplied, bool smooth) {
    const IVec2 size{premultiplied.width(), premultiplied.height()};
    auto own = std::make_unique<GlTexture>(size, premultiplied.bytes().data(), smooth);
    const Rect core = solidCore(premultiplied);
    return {{.texture = own->id(), .content = contentBounds(premultiplied), .core = core, .opaque = core == unitSquare},
            size,
            std::move(own)};
}

Region TextureCache::upload(const std::shared_ptr<Texture>& texture) {
    Upload& upload = uploads_[texture.get()];
    // An expired source means that a new texture was given an old one's address.
    if (upload.source.expired() || upload.version != texture->version())
        upload = {texture, texture->version(), placeAlone(premultiplied(*texture), texture->smooth)};
    return upload.entry.region;
}

void TextureCache::tidy(int64_t frame, bool newScene) {
    // A new scene keeps the curtain: what the last picture showed, backgrounds aside.
    const int64_t oldest = newScene ? frame_ : frame - patience;
    frame_ = frame;
    std::erase_if(uploads_, [&](auto& entry) { return newScene || entry.second.source.expired(); });
    if (pagesInUse_ == 0) pagesInUse_ = std::max(atlas_.pageCount(), 1);
    const bool clearAtlas = newScene || atlas_.pageCount() > pagesInUse_ + 1;
    const auto isStale = [&](const auto& entry) {
        const Entry& held = entry.second;
        return held.own ? held.lastDrawn < oldest || (newScene && held.region.opaque) : clearAtlas;
    };
    std::erase_if(art_, isStale);
    std::erase_if(texts_, isStale);
    if (!clearAtlas) return;
    atlas_.clear();
    pagesInUse_ = 0;
}

int TextureCache::textureCount() const {
    const auto hasOwn = [](auto& entry) { return bool(entry.second.own); };
    return atlas_.pageCount() + int(uploads_.size()) +
           int(std::ranges::count_if(art_, hasOwn) + std::ranges::count_if(texts_, hasOwn));
}

} // namespace kitchen
