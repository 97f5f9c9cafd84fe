#pragma once

#include "games/chips/peel/peel_potato_scene.h"
#include "games/chips/peel/rubbing_tool.h"

namespace kitchen::Crunchley {

/// A spare peeler that makes one stroke where it touches the potato. The scene's own peeler is a `DragItem`.
class PotatoPeeler final : public RubbingTool {
public:
    PotatoPeeler() : RubbingTool(0.2f) {}

    /// Has the state "Peel".
    Ref<Animator> animPeeler;

private:
    void hitPotato() override {
        pps->NextPhase("Peel");
        log::debug("HIT Potato {}", pps->peelingPhase);
        if (pps->peelingPhase >= PeelPotatoScene::slicesPerPotato) return;
        bIskoriscen = true;
        animPeeler->play("Peel");
    }
};

} // namespace kitchen::Crunchley
