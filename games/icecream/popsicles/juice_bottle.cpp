/*
 * Shows one juice on a bottle: its label, and its colour on parts and splash.
 */
#include "games/icecream/popsicles/juice_bottle.h"

namespace kitchen::Icecream {

void JuiceBottle::fillWith(const Juice& juice) const {
    Label->setSprite(juice.label);
    for (Ref<Image> part : tinted) part->color = juice.color;
    splash->startColor = juice.color;
}

} // namespace kitchen::Icecream
