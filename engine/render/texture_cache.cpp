#include "engine/render/texture_cache.h"

#include "engine/core/log.h"
#include "engine/render/pixel_ops.h"

namespace kitchen {
namespace {

constexpr int mostAtlasPages = 3;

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
    const bool small = art.hasSmallCopy && shrink > 0.95f * art.density;
    if (small) shrink /= art.density;
    const int halvings = shrink > 4.4f ? 2 : shrink > 2.2f ? 1 : 0;
    const std::tuple key(art.name, small, halvings);
    auto found = art_.find(key);
    if (found == art_.end()) {
        const std::string file = fmt::format("{}{}", art.name, small ? ".small" : "");
        Texture picture = loadOrBlank(file, [&] { return Texture::load({file}); });
        for (int i = 0; i < halvings; ++i) picture = halved(picture);
        found = art_.emplace(key, place(picture)).first;
    }
    found->second.used = true;
    return found->second.region;
}

const TextureCache::Entry& TextureCache::find(const Lettering& lettering) {
    const std::tuple key(lettering.text, lettering.fontSize, lettering.wrapWidth, lettering.outline);
    auto found = texts_.find(key);
    if (found == texts_.end())
        found =
            texts_.emplace(key, place(loadOrBlank(lettering.text, [&] { return typesetter_.set(lettering); }))).first;
    found->second.used = true;
    return found->second;
}

TextureCache::Entry TextureCache::place(const Texture& premultiplied) {
    const IVec2 size{premultiplied.width(), premultiplied.height()};
    if (Atlas::takes(premultiplied)) return {atlas_.add(premultiplied), size};
    auto own = std::make_unique<GlTexture>(size, premultiplied.bytes().data());
    return {{.texture = own->id(), .opaque = isOpaque(premultiplied)}, size, std::move(own)};
}

Region TextureCache::upload(const std::shared_ptr<Texture>& texture) {
    Upload& entry = uploads_[texture.get()];
    // An expired source means that a new texture was given an old one's address.
    if (entry.source.expired() || entry.version != texture->version()) {
        const Texture pixels = premultiplied(*texture);
        entry = {texture, texture->version(),
                 std::make_unique<GlTexture>(IVec2{pixels.width(), pixels.height()}, pixels.bytes().data(),
                                             texture->smooth)};
    }
    return {entry.own->id()};
}

void TextureCache::tidy(bool newScene) {
    std::erase_if(uploads_, [](auto& entry) { return entry.second.source.expired(); });
    const bool clearAtlas = newScene || atlas_.pageCount() > mostAtlasPages;
    // What the new scene's first picture did not use belonged to the old one.
    const bool purge = picturesUntilPurge_ > 0 && --picturesUntilPurge_ == 0;
    if (newScene) picturesUntilPurge_ = 1;
    if (!clearAtlas && !purge) return;

    const auto prune = [&](auto& entries) {
        std::erase_if(entries,
                      [&](auto& entry) { return entry.second.own ? purge && !entry.second.used : clearAtlas; });
        for (auto& entry : entries) entry.second.used = false;
    };
    prune(art_);
    prune(texts_);
    if (clearAtlas) atlas_.clear();
}

int TextureCache::textureCount() const {
    const auto hasOwn = [](auto& entry) { return bool(entry.second.own); };
    return atlas_.pageCount() + int(uploads_.size()) +
           int(std::ranges::count_if(art_, hasOwn) + std::ranges::count_if(texts_, hasOwn));
}

} // namespace kitchen
