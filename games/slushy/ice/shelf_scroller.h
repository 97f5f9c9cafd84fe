#pragma once

#include "common/strips/arrow_scroller.h"

namespace kitchen::Frostwick {

/// The arrows of the shelf of moulds, whose speed does not depend on its length.
class ShelfScroller final : public ArrowScroller {
public:
    ShelfScroller() {
        speed = 0.5f;
        arrowSound = Sound::ButtonClick;
    }

private:
    void onStart() override {}
};

} // namespace kitchen::Frostwick
