#pragma once

#include <map>
#include <tuple>

#include "engine/render/atlas.h"
#include "engine/render/typesetter.h"

namespace kitchen {

/// Brings pictures to the graphics side when they are first drawn, and lets them go when their scene has gone.
class TextureCache final {
public:
    struct Entry {
        Region region;
        IVec2 pixels{};
        /// Empty for a picture in the atlas.
        std::unique_ptr<GlTexture> own;
        int64_t lastDrawn = 0;
    };

    /// `shrink` is the picture's pixels per screen pixel; one drawn much smaller than baked gets a smaller copy.
    Region find(const Sprite& sprite, float shrink);
    const Entry& find(const Lettering& lettering);

    /// Call before each picture. It drops what has gone out of use, which moves what is in the atlas.
    void tidy(int64_t frame, bool newScene);
    int textureCount() const;

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        int version = 0;
        Entry entry;
    };

    Region upload(const std::shared_ptr<Texture>& texture);
    Entry place(const Texture& premultiplied);
    static Entry placeAlone(const Texture& premultiplied, bool smooth = true);

    Atlas atlas_;
    Typesetter typesetter_;
    /// By name, by whether it is the small copy, and by how often that was halved.
    std::map<std::tuple<std::string_view, bool, int>, Entry> art_;
    std::map<std::tuple<std::string, float, float, float>, Entry, std::less<>> texts_;
    std::map<const Texture*, Upload> uploads_;
    int64_t frame_ = 0;
    /// What the first picture after clearing the atlas took. Once it has grown well past that, it is cleared again.
    int pagesInUse_ = 0;
};

} // namespace kitchen
