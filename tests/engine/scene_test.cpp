/*
 * Checks when components are created, called and destroyed, how sequences wait and end, and how
 * animators move nodes and fire events. Probes and noted actions write into the fixture's one list
 * of notes, frames are run by hand, and the order of the notes is what is compared. load()
 * replaces the scene, while adding under the root extends the present one. Notes pile up through a
 * test, so a test with several stages clears or exchanges them in between.
 */
#include "tests/engine/blank_stage.h"

namespace kitchen::test {
namespace {

using testing::ElementsAre;
using Scene = BlankStage;
using Sequences = BlankStage;
using Animation = BlankStage;

/// Writes down each of its callbacks, after its node's name.
class Probe final : public Component {
public:
    explicit Probe(std::vector<std::string>& notes, bool notesFrames = false)
        : notes_(notes), notesFrames_(notesFrames) {
        receive("Ping", &Probe::ping);
        receive("Count", &Probe::countDown);
    }

private:
    void write(std::string_view what) { notes_.push_back(fmt::format("{} {}", node().name, what)); }
    void ping() { write("ping"); }
    // As a coroutine taking its count by value, it keeps its own copy across the waits. Count 2
    // writes "2" on the call and "1" a frame later.
    Sequence countDown(int from) {
        for (; from > 0; --from) {
            write(std::to_string(from));
            co_await nextFrame();
        }
    }

    void onCreate() override { write("create"); }
    void onSceneLoaded() override { write("loaded"); }
    void onStart() override { write("start"); }
    void onDestroy() override { write("destroy"); }
    void onPhysicsStep() override {
        if (notesFrames_) write("step");
    }
    void onFrame() override {
        if (notesFrames_) write("frame");
    }

    // Held by reference, so the list has to outlive the probe. BlankStage declares `notes` before
    // `app`, which means that it is destroyed after it.
    std::vector<std::string>& notes_;
    bool notesFrames_;
};

// Both parameters are taken by value because the coroutine outlives the call: references to the
// caller's temporaries would dangle once it is suspended.
Sequence waitThen(Wait wait, Action then) {
    co_await wait;
    then();
}

/// Each step runs within a sequence of its own, which this one awaits.
Sequence steps(Action first, Action second) {
    co_await waitThen(nextFrame(), first);
    co_await waitThen(nextFrame(), second);
}

TEST_F(Scene, IsBuiltWholeAndCreatesWhatIsOffOnlyWhenItComesOn) {
    Ref<Node> off;
    Ref<Probe> disabled;
    // "built" comes before any "create": no component hears anything until the whole layout has
    // run. A disabled component is created all the same, but a node that is off gets no callback
    // at all.
    load([&](Node& top) {
        top.addChild({.name = "a"}).add<Probe>(notes);
        off = top.addChild({.name = "off", .active = false});
        off->add<Probe>(notes);
        disabled = top.addChild({.name = "disabled"}).add<Probe>(notes);
        disabled->setEnabled(false);
        notes.push_back("built");
    });
    app.frame();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("built", "a create", "disabled create", "a loaded", "a start"));
    // find() passes over a node that is off, while findChild() returns it.
    EXPECT_FALSE(stage.find("off"));
    EXPECT_TRUE(root.findChild("off"));

    off->setActive(true);
    disabled->setEnabled(true);
    app.frame();
    // There is no "loaded" for either: the scene's loading was over when they came on.
    EXPECT_THAT(notes, ElementsAre("off create", "off start", "disabled start"));
}

TEST_F(Scene, AFrameKeepsItsOrder) {
    Node& node = root.addChild({.name = "a"});
    auto& probe = node.add<Probe>(notes, true);
    node.add<Animator>().state("Idle").state("Go", {.events = {{0, note("animation event")}}});
    app.frame();
    // Drops the notes of the first frame, in which the probe was created and started, so that just
    // one frame is compared.
    notes.clear();

    // The three are started in another order than the one expected, so it is the kind of wait that
    // decides when each goes on.
    probe.start(waitThen(endOfFrame(), note("end of frame")));
    // The node is destroyed in the middle of the frame, yet "a destroy" is expected last: the
    // animation event and the end of the frame still reach it.
    probe.start(waitThen(nextFrame(), [&] { node.destroy(), notes.push_back("sequence"); }));
    probe.start(waitThen(physicsStep(), note("after step")));
    node.get<Animator>().play("Go");
    stage.runFrame(note("draw"));
    EXPECT_THAT(notes, ElementsAre("a step", "after step", "a frame", "sequence", "animation event", "draw",
                                   "end of frame", "a destroy"));
}

TEST_F(Scene, ReferencesOutliveTheirTargetsSafely) {
    const Ref<Node> parent = root.addChild(), child = parent->addChild(), survivor = root.addChild();
    const Ref<Component> component = child->add<Image>();
    survivor->keepAcrossScenes();
    parent->destroy();
    // Destroying a child whose parent is already being destroyed is allowed. Both remain valid
    // until the frame ends, as the next check shows.
    child->destroy();
    EXPECT_TRUE(child);

    // The new scene's nodes reuse the memory and the counters of the old ones.
    load([](Node& top) { top.addChild().addChild().add<Image>(); });
    EXPECT_FALSE(parent || child || component);
    // Using a reference whose target is gone throws instead of touching memory that may belong to
    // a new node.
    EXPECT_THROW(child->setActive(false), std::logic_error);
    EXPECT_TRUE(survivor);
}

TEST_F(Scene, ReparentingKeepsThePlaceInTheWorld) {
    Node& item =
        root.addChild({.at = {100, 50}, .scale = 2, .rotation = 30}).addChild({.at = {-40, 70}, .rotation = 10});
    Node& holder = root.addChild({.anchor = anchor::topLeft, .scale = 0.5f, .rotation = -90});
    const Affine before = item.toCanvas();
    item.setParent(holder);
    // Three points that are not on one line fix an affine map completely, so position, rotation
    // and scale are all covered.
    for (Vec2 point : {Vec2{0, 0}, {50, 0}, {0, 50}}) EXPECT_LT(distance(item.toCanvas()(point), before(point)), 0.01f);
    // The item is now the holder's child, so this would close a circle in the tree.
    EXPECT_THROW(holder.setParent(item), std::logic_error);
}

TEST_F(Scene, MessagesReachDisabledComponentsAndAMissingReceiverIsAnError) {
    Node& node = root.addChild({.name = "a"});
    node.add<Probe>(notes).setEnabled(false);
    app.frame();
    node.send("Ping");
    node.send("Count", 2);
    app.frame();
    EXPECT_THAT(notes, ElementsAre("a create", "a ping", "a 2", "a 1"));

    // The receiver exists but takes a number. offer() answers false and logs nothing, while send()
    // turns a message without a receiver into an error.
    EXPECT_FALSE(node.offer("Count", "a text"));
    EXPECT_EQ(takeErrors(), 0u);
    node.send("Nonsense");
    EXPECT_EQ(takeErrors(), 1u);
}

TEST_F(Scene, AnUnknownSceneIsAnErrorAndThePresentOneStays) {
    load([](Node& top) { top.addChild({.name = "Here"}); });
    stage.loadScene("Nowhere");
    app.run(0.1f);
    EXPECT_EQ(takeErrors(), 1u);
    EXPECT_TRUE(stage.find("Here"));
}

TEST_F(Sequences, OneThatEndsItsOwnerRunsOnToItsNextWait) {
    // Five ways to lose the owner in the middle of a step. The step itself must finish and note
    // "ran on", but neither it nor the sequence awaiting it may reach the second action.
    const std::function<void(Component&)> endings[]{
        [](Component& owner) { owner.stopAllSequences(); }, [](Component& owner) { owner.node().setActive(false); },
        [](Component& owner) { owner.node().destroy(); },   [](Component& owner) { owner.destroy(); },
        [&](Component&) { stage.loadScene("Blank"); },
    };
    // The last ending loads "Blank" again, which calls the stored layout, so there has to be one.
    load([](Node&) {});
    for (const auto& ending : endings) {
        Component& owner = root.addChild().add<Component>();
        owner.start(steps([&] { ending(owner), notes.push_back("ran on"); }, note("too far")));
        app.run(0.1f);
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("ran on"));
    }
}

TEST_F(Sequences, AreApartFromCallsAndFromBeingDisabled) {
    Component& owner = root.addChild().add<Component>();
    // Sequence and repeating call share the name "a" on purpose: stop() must touch only the
    // sequence and cancelCall() only the call. The call comes at 0 and 0.5 seconds, the sequence
    // "b" at 0.2, and disabling the owner holds up neither.
    owner.start("a", waitThen(seconds(0.2f), note("stopped by name")));
    owner.start("b", waitThen(seconds(0.2f), note("sequence")));
    owner.callEvery("a", 0, 0.5f, note("call"));
    owner.stop("a");
    owner.cancelCall("b");
    owner.setEnabled(false);
    app.run(0.3f);
    owner.stopAllSequences();
    app.run(0.3f);
    owner.cancelCall("a");
    app.run(1);
    EXPECT_THAT(notes, ElementsAre("call", "sequence", "call"));
}

TEST_F(Sequences, OnlyRealTimeRunsWhileTheTimeScaleIsZero) {
    Component& owner = root.addChild().add<Component>();
    owner.start(waitThen(seconds(0.5f), note("game")));
    owner.start(waitThen(physicsStep(), note("step")));
    owner.start(waitThen(realSeconds(1), note("real")));
    stage.clock.timeScale = 0;
    app.run(1);
    stage.clock.timeScale = 1;
    // Stops one frame short of the half second. Had the wait counted any of the second at time
    // scale zero, "game" would be here already.
    app.run(0.5f - frameSeconds);
    EXPECT_THAT(notes, ElementsAre("real", "step"));
    app.frame();
    EXPECT_EQ(notes.back(), "game");
}

TEST_F(Sequences, AnExceptionEndsOnlyItsOwnSequence) {
    Component& owner = root.addChild().add<Component>();
    // The exception leaves the inner sequence through the outer one, so the outer one's second
    // action must not run.
    owner.start(steps([] { throw std::runtime_error("expected by the test"); }, note("after the throw")));
    owner.start(steps([] {}, note("the other")));
    app.run(0.1f);
    EXPECT_THAT(notes, ElementsAre("the other"));
    EXPECT_EQ(takeErrors(), 1u);
}

TEST_F(Animation, WritesOnlyItsKeysAndSkipsNoEventInALongFrame) {
    Node& node = root.addChild({.at = {0, 7}});
    Animator& animator = node.add<Animator>().state("Run", {.tracks = {keys::x(node, {{0, 0}, {1, 100, Ease::Linear}})},
                                                            .events = {{0.9f, note("late")}, {0.1f, note("early")}},
                                                            .loop = true});
    // A frame of 1/60 second moves the animator on by 2.25 runs. It passes 0.1, 0.9, 1.1, 1.9 and
    // 2.1, which makes five events, and stops a quarter into the third run, at x = 25. The events
    // are listed late first, so the order comes from their times.
    animator.speed = 2.25f * 60;
    app.frame();
    EXPECT_THAT(notes, ElementsAre("early", "late", "early", "late", "early"));
    EXPECT_NEAR(node.position.x, 25, 0.01);
    EXPECT_EQ(node.position.y, 7);

    animator.speed = 0;
    // Entering at 0.5 skips the early event instead of making up for it, so the count stays at
    // five.
    animator.play("Run", 0.5f);
    app.frame();
    EXPECT_NEAR(node.position.x, 50, 0.01);
    EXPECT_EQ(notes.size(), 5u);
}

TEST_F(Animation, FollowsParametersFadesAndRewindsWhenSwitchedOff) {
    Node& node = root.addChild();
    Animator& animator = node.add<Animator>()
                             .state("Rest", {{keys::x(node, {{0, 0}})}})
                             .state("Out", {{keys::x(node, {{0, 100}})}})
                             .state("Jump", {.seconds = 0.5f, .next = "Rest"})
                             .transition({.from = "Rest", .to = "Out", .when = "out", .fade = 1})
                             .transition({.to = "Jump", .when = "jump"});
    animator.realTime = true;
    // With the game's time stopped, only an animator on real time can move.
    stage.clock.timeScale = 0;
    animator.setBool("out", true);
    app.run(0.5f);
    // Half of the fade of one second has passed, so x is midway between 0 and 100.
    EXPECT_NEAR(node.position.x, 50, 0.1);

    // Cleared first, or "Rest" would lead straight back to "Out" when the jump is over. The jump's
    // transition names no state to come from, so it applies here in "Out" too.
    animator.setBool("out", false);
    animator.setTrigger("jump");
    app.frame();
    EXPECT_EQ(animator.currentState(), "Jump");
    app.run(0.6f);
    EXPECT_EQ(animator.currentState(), "Rest");

    animator.play("Out");
    node.setActive(false);
    node.setActive(true);
    app.frame();
    // Switching the node off takes the animator back to its first state, "Rest", whose key puts x
    // at 0.
    EXPECT_EQ(node.position.x, 0);
    animator.play("Misspelt");
    animator.setTrigger("misspelt");
    EXPECT_EQ(takeErrors(), 2u);
}

} // namespace
} // namespace kitchen::test
