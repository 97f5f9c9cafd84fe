#pragma once

#include "framework/framework.h"

namespace kitchen {

/// Scrolls a row while one of its arrows is held, and lets it coast when the arrow is let go.
/// Speeds are shares of the row's travel per second.
class ArrowScroller : public GameComponent {
public:
    Ref<ScrollView> scrollRect;
    Sound arrowSound = Sound::ButtonClick2;
    /// The coasting speed; positive runs towards the row's right end.
    float inertia = 0;

    void ButtonPrevDown() { hold(-1); }
    void ButtonNextDown() { hold(1); }
    void ButtonPrevUp() { letGo(-1); }
    void ButtonNextUp() { letGo(1); }
    /// Fits the speed to the row's length.
    void MenuChanged();

protected:
    void onStart() override { MenuChanged(); }
    /// One frame's move.
    void scroll(float velocity);

    float speed = 1;

private:
    void onFrame() override;
    void hold(float direction);
    void letGo(float direction);

    /// -1 or 1 while an arrow is held.
    float held_ = 0;
};

} // namespace kitchen
