/*
 * Saves screenshots into a folder that the constructor creates. Timed shots and noted moments are
 * both measured from the time of the last shot.
 */
#include "tests/play/photographer.h"

#include <filesystem>

#include "engine/render/renderer.h"

namespace kitchen::test {

Photographer::Photographer(TestApp& app, std::string folder) : app_(app), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Photographer::afterFrame() {
    const Stage& stage = app_.stage;
    const Ref<Animator> curtain = app_.services().curtain;
    if (!curtain || curtain->currentState() == "DefaultClosed") return;
    const bool arrived =
        curtain->currentState() == "Open" && std::exchange(sceneSerial_, stage.sceneSerial()) != sceneSerial_;
    if (arrived || stage.clock.realTime > lastShot_ + 1.6) shoot();
}

void Photographer::noteMoment() {
    if (app_.stage.clock.realTime > lastShot_ + 0.9) shoot();
}

void Photographer::shoot() {
    Stage& stage = app_.stage;
    // A shot restarts both waits: after one at 10.0, a noted moment is ignored until past 10.9 and
    // the timed shot comes after 11.6.
    lastShot_ = stage.clock.realTime;
    stage.renderer().screenshot().savePng(fmt::format("{}/{:04}-{}.png", folder_, ++count_, stage.sceneName()));
}

} // namespace kitchen::test
