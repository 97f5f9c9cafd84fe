/*
 * Photographs a treat on a second canvas, set five canvas heights up so that it stays clear of
 * normal play. A node's rectangle becomes a pixel block, which is captured and, if asked, has its
 * alpha hardened.
 */
#include "shell/capture/capture_rig.h"

#include "engine/render/renderer.h"

namespace kitchen {

CaptureRig CaptureRig::addTo(Node& root) {
    // Further out than anything is ever flown or dragged.
    constexpr Vec2 aside{0, 5 * canvasHeight};
    return {root.addChild({.name = "Camera2", .at = aside}),
            root.addChild({.name = "Canvas2", .at = aside, .anchor = anchor::fill})};
}

std::shared_ptr<Texture> CaptureRig::whole() const {
    Stage& stage = camera2->stage();
    return std::make_shared<Texture>(stage.renderer().capture(camera2->worldPosition(), {}, stage.screen.size()));
}

CaptureRig::Block CaptureRig::blockOf(const Node& rectangle, CutOut how) const {
    const Stage& stage = camera2->stage();
    const float pixelsPerUnit = stage.screen.scaleFactor();
    const IVec2 size = glm::ceil(pixelsPerUnit * rectangle.rect().size() * (how.scaled ? rectangle.scale.x : 1));
    // Centres the block: on a screen 1080 pixels wide, a block 500 wide starts at (1080 - 500) / 2
    // = 290.
    IVec2 corner = (IVec2(stage.screen.size()) - size) / 2;
    if (how.raised) corner.y += int(pixelsPerUnit * rectangle.position.y);
    return {corner, size};
}

std::shared_ptr<Texture> CaptureRig::cutOut(const Node& rectangle, CutOut how) const {
    const auto [corner, size] = blockOf(rectangle, how);
    auto picture =
        std::make_shared<Texture>(camera2->stage().renderer().capture(camera2->worldPosition(), corner, size));
    const std::span<uint8_t> bytes = picture->bytes();
    // Alpha is each fourth byte, from index 3. A value of 25 gives about 0.098 and becomes 0; 26
    // gives about 0.102 and becomes 255.
    for (size_t i = 3; how.hardAlpha && i < bytes.size(); i += 4) bytes[i] = float(bytes[i]) / 255 > 0.1f ? 255 : 0;
    return picture;
}

} // namespace kitchen
