/*
 * Builds the pieces that several home screens share: the logo, Play, the further-games pop-up and
 * the daily gift. The builders create nodes and wire them to components, and hand back what a
 * caller must keep, either as a return value or in a field of the screen. The daily gift is driven
 * by its animator: IsOpen drops and lifts the whole panel, and EnableImage lights a single day's
 * card.
 */
#include "shell/home_widgets.h"

#include "baked/art/shell/rewards.h"
#include "baked/art/shell/startup.h"
#include "framework/rewards/daily_rewards.h"
#include "framework/widgets/widgets.h"
#include "shell/host/privacy.h"

namespace kitchen {
namespace {

namespace faces = art::ui::buttons;
namespace rewards = art::shell::rewards;

// Lays the days out in rows of three, counting from the top left. Index 4 has column 1 and row 1,
// which gives x = 198 - 198 = 0 and y = 224 - 222 = 2. The returned animator, text and image let
// DailyRewards drive the card.
DailyRewards::Day dayCard(Node& parent, int index) {
    Node& card = parent.addChild({.name = fmt::format("Day{}", index + 1),
                                  .art = rewards::card_waiting,
                                  .at = Vec2(index % 3 * 198 - 198, 224 - index / 3 * 222)});
    Node& heap = card.addChild(
        {.name = "Image", .art = rewards::heaps[size_t(index)], .at = {0, 26}, .tint = white.withAlpha(0.6f)});
    // Starts at scale 0, the first value of its track in Reached, so it stays unseen until its day
    // is lit and does not jump then.
    Node& tick = card.addChild({.name = "Tick", .art = rewards::tick, .at = {70, 82}, .scale = 0});
    Text& amount = label(card, {.name = "NumberText", .at = {0, -60}, .fontSize = 46});

    // The days light up one after another, once the panel has landed.
    const float lit = 0.55f + 0.12f * float(index);
    // Index 3 lights at 0.55 + 0.36 = 0.91 seconds, and its tick is full size 0.4 seconds later,
    // at 1.31. Waiting has no tracks, so a card that is never reached keeps the look it was built
    // with.
    Animator& animator = card.add<Animator>().state("Waiting");
    animator
        .state("Reached", {{keys::sprite(card, {{0, rewards::card_waiting}, {lit, rewards::card_reached}}),
                            keys::tint(heap, {{lit, white.withAlpha(0.6f)}, {lit + 0.1f, white}}),
                            keys::scale(card, {{lit, 1}, {lit + 0.12f, 1.14f}, {lit + 0.35f, 1}}),
                            keys::scale(tick, {{lit + 0.1f, 0}, {lit + 0.4f, 1, Ease::Back}})}})
        .transition({.to = "Reached", .when = "EnableImage"});
    return {animator, amount, heap.image()};
}

} // namespace

Particles& gameLogo(Node& parent, Vec2 at) {
    bob(parent.addChild({.name = "Logo", .art = art::shell::startup::logo, .at = at}), 12, 3.2f);
    return twinkles(parent, at, {680, 260});
}

void playButton(const SceneFrame& frame, Action onClick) {
    poppingButton(frame.menus, {.name = "ButtonPlay", .art = faces::play, .at = {0, -520}, .onClick = onClick}, true);
}

void addMoreGames(const SceneFrame& frame, HomeScreen& screen) {
    const auto [root, content] = moreGamesPopUp(frame, closing(frame, "PopUpMoreGames"));
    button(content, {.name = "ButtonGo",
                     .art = faces::moreGames,
                     .at = {0, -220},
                     .onClick = call(root.add<Privacy>(), &Privacy::GoMoreGame)});
    // ButtonMoreGamesClicked opens whatever node is stored here, so this must be set before that
    // button can be used.
    screen.PupUpMoreGames = root;
}

void addDailyReward(const SceneFrame& frame) {
    constexpr float above = 1970;
    // The root starts 1970 units up, the same height at which Open begins and Close ends. Change
    // all of them together through the constant.
    Node& root = frame.popUps.addChild({.name = "DailyReward", .at = {0, above}, .anchor = anchor::fill});
    auto& reward = root.add<DailyRewards>();
    // Tall enough to cover the screen all the way down.
    Node& dim = shade(root);
    dim.size.y = 2 * above;
    // Open switches the shade on at its first key, and Close switches it off only at 0.5 seconds,
    // when its fade has ended.
    dim.setActive(false);

    Node& content = panel(root, {.title = "Daily gift", .size = {700, 860}});
    // The loop follows the size of the component's own list, and dayCard picks its picture by the
    // same index, so rewards::heaps needs an entry for each day.
    for (size_t i = 0; i < reward.days.size(); ++i) reward.days[i] = dayCard(content, int(i));
    content.addChild({.name = "Coin", .art = rewards::coin, .at = {-210, -252}, .scale = 1.2f});
    reward.moneyText =
        label(content,
              {.name = "Money", .text = "0", .at = {-90, -250}, .fontSize = 76, .color = rgb(0xB8641A), .title = true});
    poppingButton(content,
                  {.name = "ButtonCollect",
                   .art = faces::yes,
                   .at = {160, -248},
                   .scale = 1.3f,
                   .onClick = call(reward, &DailyRewards::Collect)},
                  true);

    Animator& animator = root.add<Animator>();
    animator.realTime = true;
    // Close can be entered only from Open. IsOpen being false at the start therefore leaves the
    // panel in Hidden instead of playing the way out.
    animator.state("Hidden")
        .state("Open", {{keys::y(root, {{0, above}, {0.6f, 0, Ease::Back}}), keys::active(dim, {{0, true}}),
                         keys::alpha(dim, {{0, 0}, {0.4f, 1}})}})
        .state("Close", {{keys::y(root, {{0, 0}, {0.5f, above, Ease::In}}),
                          keys::active(dim, {{0, true}, {0.5f, false}}), keys::alpha(dim, {{0, 1}, {0.5f, 0}})}})
        .transition({.to = "Open", .when = "IsOpen"})
        .transition({.from = "Open", .to = "Close", .when = "IsOpen", .is = false});
}

} // namespace kitchen
