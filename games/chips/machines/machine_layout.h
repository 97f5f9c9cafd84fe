#pragma once

#include "framework/widgets/widgets.h"
#include "games/chips/machines/machine_scene.h"

namespace kitchen::Crunchley {

/// Times are seconds into a turn.
struct MachineDef {
    Art casing, head;
    /// What pours from the head.
    ParticlesDef stream;
    /// The animator's state for a turn, and how long that takes.
    std::string state;
    float seconds;
    /// The things on the belt stop under the head one by one, a `period` apart; the first is there already.
    int loads;
    float period;
    /// When the last thing is finished, and the task's "message" begins.
    float finishedAt;
};

/// A machine over a belt, with its screen and its desk of buttons, while it is being laid out.
struct Machine {
    /// The things on the belt go on these, whose origins are on its surface.
    std::vector<Ref<Node>> loads;
    Node& head;
    /// A turn, and the arrival of the next turn's things; the layout adds what is special to it.
    Clip turn, arrival;

    /// Gives the scene its `animMachine`.
    void finish(MachineScene& scene, const MachineDef& def) const;
};

/// Where the head's opening rests.
inline constexpr float headY = 168;

/// Starts the scene in the machines' hall.
SceneFrame beginMachineScene(Node& root);
Machine addMachine(const SceneFrame& frame, MachineScene& scene, const MachineDef& def);

/// Carries a track on from its last key: it swings `reach` to either side of that value until `until`.
Track swinging(Track track, float reach, float period, float until);

} // namespace kitchen::Crunchley
