/*
 * Lists what can be played and picks goals from that list by route name.
 */
#include "tests/play/routes.h"

namespace kitchen::test {
namespace {

// The order here is the order in which "all" is played. Fields left out keep their defaults, so
// "hub" has no game, which sends the players touring the shell instead.
std::vector<Goal> everyGoal() {
    return {
        {.name = "hub"},
        {.name = "cotton-candy", .game = Game::Whirlby},
        {.name = "fruit-popsicle", .game = Game::Icecream, .recipe = 0},
        {.name = "layered-popsicle", .game = Game::Icecream, .recipe = 2},
        {.name = "cone-one", .game = Game::Icecream, .recipe = 3},
        {.name = "cone-two", .game = Game::Icecream, .recipe = 4},
        {.name = "cup-three", .game = Game::Icecream, .recipe = 5},
        {.name = "slushy", .game = Game::Frostwick},
        {.name = "chips", .game = Game::Crunchley},
        {.name = "chips-burned", .game = Game::Crunchley, .burnChips = true},
    };
}

} // namespace

std::vector<std::string> routeNames() {
    std::vector<std::string> names;
    for (const Goal& goal : everyGoal()) names.emplace_back(goal.name);
    names.emplace_back("all");
    return names;
}

// "all" keeps the whole table; another name keeps its equals, so an unknown one leaves nothing.
std::vector<Goal> goalsOf(std::string_view route) {
    std::vector<Goal> goals = everyGoal();
    if (route != "all") std::erase_if(goals, [&](const Goal& goal) { return goal.name != route; });
    return goals;
}

} // namespace kitchen::test
