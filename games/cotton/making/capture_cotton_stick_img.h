#pragma once

#include "engine/engine.h"
#include "shell/capture/capture_rig.h"

namespace kitchen::Whirlby {

/// Turns the decorated cotton, and the toys, into the two screen-sized pictures of `FinishedCotton`.
class CaptureCottonStickImg final : public Component {
public:
    /// Of a holder's children, those whose names begin with this are copied.
    static constexpr std::string_view decorationPrefix = "PlacedDecoration";

    CaptureRig rig;
    /// The child's stick, cotton and decorations, on the canvas that is seen.
    Ref<Node> RTDecorationHolder;
    /// On the rig's canvas: what takes the copies.
    Ref<Node> Cotton, DecorationsHolder, ToysHolder;

    /// The cotton with its decorations.
    void Screenshot1();
    /// The toys alone.
    void Screenshot2();

private:
    /// Puts `copy` on the rig's canvas where `original` is on the screen.
    void mirror(const Node& original, Node& copy) const;
    void copyDecorations(const Node& from, Node& to) const;
};

} // namespace kitchen::Whirlby
