#pragma once

#include <set>

#include "tests/support/finger.h"

namespace kitchen::test {

/// What a route is after, and how far it has got. It outlives scenes and interruptions.
struct Goal {
    std::string_view name;
    /// With none, the route tours the shell.
    std::optional<Game> game;
    /// The ice-cream recipe, as its panel passes it: 0, 2, 3, 4 or 5.
    int recipe = 0;
    bool burnChips = false;

    /// Set by the player of the last scene. From then on every player leaves, until the game is behind.
    bool reachedEnd = false;
    /// Notes for later scenes and later visits.
    std::set<std::string, std::less<>> done;
};

/// What a player works with.
struct Play {
    TestApp& app;
    Stage& stage;
    Finger& finger;
    Goal& goal;
    /// For the player's choices.
    Random& dice;
};

/// Plays one visit to one scene, by the pointer and the back key alone. It may read anything and set nothing.
///
/// Any call that runs frames may be cut short by an exception, when the scene goes or a toddler joins in, so a
/// player works from what it sees now and keeps as little memory as it can.
class Player : protected Play {
public:
    explicit Player(const Play& play) : Play(play) {}
    virtual ~Player() = default;

    /// Does the next useful thing, or nothing if it has to wait. Called over and over while the scene takes touches.
    virtual void act() = 0;
    /// Heads out of the game: the goal is reached, or lies in another game. The default uses Home and says Yes,
    /// closing a pop-up that is in the way.
    virtual void leave();
    /// Pop-ups that the player does not claim are closed for it.
    virtual bool usesPopUp(std::string_view /*name*/) const { return false; }

protected:
    template <class T>
    T& controller() const {
        return app.controller<T>();
    }
    template <class Record>
    const Record& record() const {
        return stage.shared<Record>();
    }
    /// Taps the node unless the route has done so before. False once it has.
    bool tapOnce(std::string_view path);
};

/// Who plays a scene, and whose game it is; the shell's scenes belong to none.
struct Casting {
    std::string_view scene;
    std::optional<Game> game;
    std::unique_ptr<Player> (*make)(const Play&);
};

template <class P>
Casting cast(std::string_view scene, std::optional<Game> game) {
    return {scene, game, [](const Play& play) -> std::unique_ptr<Player> { return std::make_unique<P>(play); }};
}

} // namespace kitchen::test
