#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace kitchen {

/// A component that is drawn, before its node's children. Disabled, it is neither drawn nor touched.
class Graphic : public Component {
public:
    /// A touchable graphic takes presses within its node's rectangle, however transparent it is.
    bool touchable = false;
    /// Widens that rectangle for small fingers; canvas units.
    float touchMargin = 0;

    /// `alpha` is that of all the groups it is in.
    virtual void draw(Painter& painter, const Affine& place, float alpha) const = 0;
};

} // namespace kitchen
