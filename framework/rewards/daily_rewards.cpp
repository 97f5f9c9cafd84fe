/*
 * Works out which day's reward is due, shows it and pays it. `TestDailyRewards` compares the
 * stored exit day with today and sets `LevelReward`, which `ShowDailyReward` lights up and
 * `Collect` stores and pays out through `TakeReward` and `moneyCounter`. Collecting and going to
 * the background both stamp the exit time, from which the next test counts.
 */
#include "framework/rewards/daily_rewards.h"

#include "engine/store/store.h"
#include "framework/framework.h"

namespace kitchen {
namespace {

/// "The time of leaving".
constexpr std::string_view exitTimeKey = "VremeIzlaska";
constexpr int dayCount = int(DailyRewards::DailyRewardAmount.size());

} // namespace

void DailyRewards::storeExitTime() { stage().store.set(exitTimeKey, stage().now().text()); }

bool DailyRewards::TestDailyRewards() {
    Store& store = stage().store;
    if (!store.integer("LevelReward")) store.set("LevelReward", 0);
    LevelReward = *store.integer("LevelReward");
    if (LevelReward < 0 || LevelReward > dayCount) LevelReward = 0;

    const std::optional<LocalTime> quitTime = LocalTime::parse(store.text(exitTimeKey).value_or(""));
    if (!quitTime) storeExitTime();
    // With no stored time the gap counts as endless, which leads to the first day's reward.
    const int64_t daysAway = quitTime ? stage().now().day() - quitTime->day() : INT64_MAX;
    if (daysAway > 0) {
        // One day away moves on by one, and the last day wraps round to 1, as `dayCount` %
        // `dayCount` is 0. A longer gap starts again at 1.
        LevelReward = daysAway == 1 ? LevelReward % dayCount + 1 : 1;
    } else if (daysAway < 0) {
        // The clock was put back.
        store.set("LevelReward", LevelReward = 0);
        storeExitTime();
    }
    return daysAway > 0;
}

void DailyRewards::ShowDailyReward() {
    if (services().game == Game::Crunchley) return;
    node().position = {0, 1970};
    node().get<Animator>().setBool("IsOpen", true);
    menus().bPopUpVisible = true;
    menus().activeMenu = node().name;
    backKey().AddEscapeButonFunction("CloseDailyReward");
    for (size_t i = 0; i < days.size(); ++i) {
        if (int(i) < LevelReward) days[i].animator->setTrigger("EnableImage");
        days[i].NumberText->text = std::to_string(DailyRewardAmount[i]);
    }
}

void DailyRewards::Collect() {
    if (std::exchange(bCollected, true)) return;
    sounds().Play_ButtonClick();
    storeExitTime();
    stage().store.set("LevelReward", LevelReward);
    stage().store.save();
    TakeReward();
}

void DailyRewards::TakeReward() {
    if (std::exchange(rewardCompleted, true)) return;
    start(moneyCounter(DailyRewardAmount[size_t(std::clamp(LevelReward, 1, dayCount) - 1)]));
    sounds().Play_Sound(Sound::Coins);
}

Sequence DailyRewards::moneyCounter(int kolicina) {
    // 500 runs up in ten steps of 50. The loop ends only on the exact sum, so the step must divide
    // the amount evenly.
    for (int current = std::stoi(moneyText->text), sum = current + kolicina; current != sum;) {
        current += kolicina / 10;
        moneyText->text = std::to_string(current);
        co_await seconds(0.07f);
    }
    co_await seconds(0.2f);

    node().get<Animator>().setBool("IsOpen", false);
    const auto& stack = backKey().EscapeButonFunctionStack;
    // The back key leaves this entry for the panel to remove, and it is popped only if it is still
    // on top.
    if (!stack.empty() && stack.back() == "CloseDailyReward") backKey().pop();
    menus().bPopUpVisible = false;
    menus().activeMenu.clear();
}

void DailyRewards::onBackground(bool hidden) {
    if (!hidden) return;
    storeExitTime();
    stage().store.save();
}

} // namespace kitchen
