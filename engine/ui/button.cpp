/*
 * Decides whether a control takes presses and animates its face with a spring, stepped once per
 * layout phase.
 */
#include "engine/ui/button.h"

namespace kitchen {

bool Selectable::usable() const {
    for (const Node* group = &node(); group; group = group->parent())
        if (!group->interactable) return false;
    return interactable && live();
}

void Selectable::onLayout() {
    if (!face || (!pressed_ && squash_ == 0)) return;
    // A spring, damped too little on purpose.
    squashSpeed_ += ((pressed_ ? 1 : 0) - squash_) * 0.3f - squashSpeed_ * 0.35f;
    squash_ += squashSpeed_;
    // Speed counts too, since the spring also passes through 0 while moving. Exact zeros let the
    // early return above take over.
    if (!pressed_ && std::abs(squash_) + std::abs(squashSpeed_) < 0.002f) squash_ = squashSpeed_ = 0;
    face->scale = {1 - 0.06f * squash_, 1 - 0.14f * squash_};
}

void Selectable::onDisable() {
    if (face) face->setScale(1);
    pressed_ = false;
    squash_ = squashSpeed_ = 0;
}

} // namespace kitchen
