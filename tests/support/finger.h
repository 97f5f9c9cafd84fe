#pragma once

#include "tests/support/test_app.h"

namespace kitchen::test {

/// Touches the screen as a child does, running the app's frames while it moves. Places are world units.
class Finger final {
public:
    explicit Finger(TestApp& app, int number = 0) : app_(app), number_(number) {}

    /// Called half way through a move and after a lift, the moments that are worth a picture.
    Action onMoment;

    void press(Vec2 world);
    /// In a straight line, a little each frame.
    void moveTo(Vec2 world, float seconds = 0.4f);
    /// Does nothing if the finger is up.
    void lift();
    void tap(Vec2 world);
    void pressBackKey();

    bool isDown() const { return down_; }
    Vec2 position() const { return at_; }

    /// A point on the screen where a touch reaches the node or something below it, if there is one.
    std::optional<Vec2> pointOn(Ref<Node> node) const;
    // These do nothing, and say false, if the node is missing, off, covered or out of view.
    bool press(Ref<Node> node);
    bool tap(Ref<Node> node);
    bool tap(std::string_view path) { return tap(app_.stage.find(path)); }
    /// Takes `item` and carries it so that `point`, a part of it, arrives at `target`. The finger stays down.
    bool carry(Ref<Node> item, Ref<Node> point, Vec2 target, float seconds = 0.6f);
    /// The same, then waits for the item to catch up and lets go.
    bool drag(Ref<Node> item, Ref<Node> point, Vec2 target, float seconds = 0.6f);
    /// Taps an item of a scroll view, first swiping it into view.
    bool scrollToAndTap(Ref<Node> item);

private:
    void report(Touch::Phase phase);

    TestApp& app_;
    int number_;
    Vec2 at_{};
    bool down_ = false;
};

} // namespace kitchen::test
