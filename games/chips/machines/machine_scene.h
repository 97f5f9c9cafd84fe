#pragma once

#include "games/chips/chips_scene.h"

namespace kitchen::Crunchley {

/// A machine that shows a flavour, and runs when that flavour's button is pressed; some turns in a row.
class MachineScene : public ChipsScene {
public:
    static constexpr int flavours = 8;

    Ref<Animator> animMachine;
    /// Its state "message" ends by calling `ChangeTask`.
    Ref<Animator> animTask;
    /// What pours from the machine.
    Ref<Particles> psSpice;
    Ref<Image> ImageCurrentTask;
    // By flavour.
    std::array<Art, flavours> SpritesTask;
    std::array<Ref<Node>, flavours> buttons;

    /// The flavour to make; -1 before the first turn and after the last.
    int currentTask = -1;
    bool bMachineOn = false;

    /// The buttons count from 1.
    void ButtonSpiceClicked(int btnNO);
    void ChangeTask();

protected:
    MachineScene(std::string_view nextScene, int turns) : ChipsScene(nextScene), turns_(turns) {}

    /// Draws a flavour other than the present one, and shows it.
    virtual void drawTask();
    /// One turn's work; the machine's sound plays for as long as it takes.
    virtual Sequence work() = 0;
    virtual void logMistake(int /*btnNO*/) const { log::debug("POGRESNO"); }
    /// Lets the child begin.
    void offerFirstTask();

private:
    Sequence CMachineOn();
    void pointAtTask(int hint);

    const int turns_;
    /// The turns that are finished.
    int spiceDone = 0;
};

} // namespace kitchen::Crunchley
