/*
 * Plays the freezer's clips with their matching sounds; freeze chains shut, a wait and open, so
 * its caller awaits the whole cycle in one go.
 */
#include "common/freezer/freezer.h"

#include "common/motion/flight.h"

namespace kitchen {

Sequence Freezer::flyTo(Vec2 world, float lift) {
    sounds().Play_Sound(Sound::ShowFreezer);
    co_await fly(node(), {.to = world, .lift = lift});
}

Sequence Freezer::shut(float motorDelay) {
    door->play("freeze");
    sounds().Play_Sound(Sound::FreezerDoorClose);
    co_await seconds(motorDelay);
    sounds().Play_Sound(Sound::FreezerOnSound);
}

void Freezer::open() {
    door->play("open");
    sounds().Play_Sound(Sound::FreezerDoorOpen);
}

Sequence Freezer::freeze() {
    // With the default motorDelay the total is 0.5 + 5 = 5.5 s.
    co_await shut();
    co_await seconds(5);
    open();
}

} // namespace kitchen
