/*
 * Moves the shovel with the pointer and digs when its tip is near the middle of a plant.
 * TestTarget looks every tenth of a second, and bDigging holds back both the movement and further
 * tests during a dig, so a blade kept in place digs again afterwards.
 */
#include "games/chips/garden/shovel_drag_script.h"

#include "games/chips/drag/potato_at.h"

namespace kitchen::Crunchley {

void ShovelDragScript::OnBeginDrag(const PointerEvent&) {
    if (bIskoriscen || bMovingBack || bDrag) return;
    // A dig left over from the last drag runs on, so that it ends as every dig does.
    grab();
    callEvery("TestTarget", 0, 0.1f, [this] { TestTarget(); });
    onPickedUp();
}

void ShovelDragScript::OnEndDrag(const PointerEvent&) {
    if (std::exchange(bDrag, false)) StartMoveBack();
}

void ShovelDragScript::onFrame() {
    if (bDrag && !bDigging) follow(pointerGoal());
}

void ShovelDragScript::DisableMoving() {
    // Stopping the sequence below keeps it from reaching its own last line, so bDigging is cleared
    // here.
    bDrag = bDigging = false;
    bIskoriscen = true;
    stop("TestShovelDigPotato");
    StartMoveBack();
}

void ShovelDragScript::TestTarget() {
    if (bDigging) return;
    if (const Node* plant = potatoAt(*TestPoint)) {
        start("TestShovelDigPotato", TestShovelDigPotato(plant->get<PotatoPlant>()));
        log::debug("HIT Potato");
    }
}

Sequence ShovelDragScript::TestShovelDigPotato(Ref<PotatoPlant> plant) {
    // Touching the plant's shape is not enough; the tip must also be within testDistance of its
    // centre.
    if (distance(TestPoint->worldPosition(), plant->node().worldPosition()) >= testDistance) co_return;
    bDigging = true;
    animator->play("digg");
    co_await seconds(0.1f);
    log::debug("Dig Potato");
    plant->DigPotato();
    sounds().Play_Sound(Sound::DigSound);
    co_await seconds(0.8f);
    co_await endOfFrame();
    bDigging = false;
}

} // namespace kitchen::Crunchley
