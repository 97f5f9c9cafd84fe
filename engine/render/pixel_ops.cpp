/*
 * Prepares pictures in main memory for drawing and turns pictures read back into straight alpha.
 * It also measures which parts are solid or not clear, so that less needs to be drawn or blended.
 * The functions share no state, and all but `premultiplied` count on four bytes a pixel with alpha
 * last.
 */
#include "engine/render/pixel_ops.h"

#include <array>
#include <cstring>

namespace kitchen {

Texture premultiplied(Texture straight) {
    const std::span<uint8_t> bytes = straight.bytes();
    if (straight.format() == Texture::Format::Alpha) {
        Texture rgba(straight.width(), straight.height());
        for (size_t i = 0; i < bytes.size(); ++i) std::memset(&rgba.bytes()[i * 4], bytes[i], 4);
        return rgba;
    }
    // Adding 127 rounds to the nearest: 100 at alpha 128 becomes 12927 / 255 = 50. Solid pixels
    // would not change and are skipped.
    for (size_t i = 0; i < bytes.size(); i += 4)
        if (const int alpha = bytes[i + 3]; alpha != 255)
            for (size_t c = i; c < i + 3; ++c) bytes[c] = uint8_t((bytes[c] * alpha + 127) / 255);
    return straight;
}

void unpremultiply(Texture& texture) {
    const std::span<uint8_t> bytes = texture.bytes();
    // Alpha 0 would divide by zero, and its colour is lost anyway. 50 at alpha 128 comes back as
    // 12814 / 128 = 100; the limit catches a colour greater than its alpha.
    for (size_t i = 0; i < bytes.size(); i += 4)
        if (const int alpha = bytes[i + 3]; alpha != 0 && alpha != 255)
            for (size_t c = i; c < i + 3; ++c) bytes[c] = uint8_t(std::min((bytes[c] * 255 + alpha / 2) / alpha, 255));
}

Rect solidCore(const Texture& texture) {
    const IVec2 size{texture.width(), texture.height()}, cells = glm::min(size, 32);
    // Uneven sizes spread over the cells: with 100 pixels in 32 cells, corners 1, 2 and 32 lie at
    // 3, 6 and 100.
    const auto corner = [&](IVec2 cell) { return cell * size / cells; };
    const auto isSolid = [&](IVec2 cell) {
        const IVec2 low = corner(cell), high = corner(cell + 1);
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                if (texture.bytes()[size_t(y * size.x + x) * 4 + 3] != 255) return false;
        return true;
    };

    // For each column, how many solid cells stand in it up to the present row.
    std::array<int, 32> depth{};
    Rect best;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            depth[size_t(x)] = isSolid({x, y}) ? depth[size_t(x)] + 1 : 0;
            // Tries the boxes that end in this cell, widening to the left while `rows` falls to
            // the smallest depth met. Depths 3, 2, 2 at x = 2 give boxes of 1, 2 and 3 columns,
            // each 2 rows high.
            for (int left = x, rows = y + 1; left >= 0 && (rows = std::min(rows, depth[size_t(left)])) > 0; --left) {
                const Rect box = Rect::between(Vec2(corner({left, y + 1 - rows})) / Vec2(size),
                                               Vec2(corner({x + 1, y + 1})) / Vec2(size));
                if (box.width * box.height > best.width * best.height) best = box;
            }
        }
    return best;
}

Rect contentBounds(const Texture& texture) {
    const IVec2 size{texture.width(), texture.height()};
    IVec2 low = size, high{};
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* alpha = texture.bytes().data() + y * size.x * 4 + 3;
        int first = 0, end = size.x;
        while (first < end && alpha[first * 4] == 0) ++first;
        while (first < end && alpha[(end - 1) * 4] == 0) --end;
        if (first == end) continue;
        low = glm::min(low, IVec2{first, y});
        high = glm::max(high, IVec2{end, y + 1});
    }
    // `high` is still zero only if no row had anything in it.
    if (high.y == 0) return {};
    // In a width of 10, pixels 3 to 5 give 0.2 to 0.7, with the spare pixel on both sides.
    return Rect::between(Vec2(low - 1) / Vec2(size), Vec2(high + 1) / Vec2(size)).clipped(unitSquare);
}

// An odd side rounds up, 5 to 3, and its last row or column is averaged with itself. Channels are
// averaged separately, so colours should be premultiplied, or clear pixels would tint the edges.
Texture halved(const Texture& texture) {
    const int width = texture.width(), height = texture.height();
    Texture half((width + 1) / 2, (height + 1) / 2);
    uint8_t* out = half.bytes().data();
    for (int y = 0; y < height; y += 2) {
        const uint8_t* lower = texture.bytes().data() + y * width * 4;
        const uint8_t* upper = y + 1 < height ? lower + width * 4 : lower;
        for (int x = 0; x < width; x += 2) {
            const int left = x * 4, right = std::min(x + 1, width - 1) * 4;
            for (int c = 0; c < 4; ++c)
                *out++ = uint8_t((lower[left + c] + lower[right + c] + upper[left + c] + upper[right + c] + 2) / 4);
        }
    }
    return half;
}

Texture withRim(const Texture& texture) {
    const size_t pitch = size_t(texture.width()) * 4;
    Texture framed(texture.width() + 2, texture.height() + 2);
    for (int y = 0; y < framed.height(); ++y) {
        // Clamping makes framed rows 0 and 1 both copy the first row, and likewise the last two.
        // The picture must have at least one pixel.
        const uint8_t* from = &texture.bytes()[size_t(std::clamp(y - 1, 0, texture.height() - 1)) * pitch];
        uint8_t* to = &framed.bytes()[size_t(y) * (pitch + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, pitch);
        std::memcpy(to + 4 + pitch, from + pitch - 4, 4);
    }
    return framed;
}

} // namespace kitchen
