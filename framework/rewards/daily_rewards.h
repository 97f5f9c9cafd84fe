#pragma once

#include "framework/services.h"

namespace kitchen {

/// The panel that greets the first start of each day. Its coins are only shown: nothing keeps or spends them.
class DailyRewards final : public GameComponent {
public:
    static constexpr std::array DailyRewardAmount{10, 20, 30, 40, 50, 60};

    struct Day {
        Ref<Animator> animator;
        Ref<Text> NumberText;
        Ref<Image> image;
    };

    DailyRewards() { receive("Collect", &DailyRewards::Collect); }

    std::array<Day, DailyRewardAmount.size()> days;
    /// Holds a whole number.
    Ref<Text> moneyText;
    /// The reward day, 1 to 6, once a reward is due.
    int LevelReward = 0;

    /// Whether a reward is due today. Days in a row count up and wrap after the sixth; a gap starts again at 1.
    bool TestDailyRewards();
    void ShowDailyReward();
    /// The panel's button and the back key; counts once.
    void Collect();
    void TakeReward();
    void SetActiveDay(int dayNumber) { days.at(size_t(dayNumber - 1)).image->color = white; }

private:
    void onBackground(bool hidden) override;
    void onQuit() override { onBackground(true); }

    void storeExitTime();
    /// `kolicina` is the amount to add.
    Sequence moneyCounter(int kolicina);

    bool bCollected = false, rewardCompleted = false;
};

} // namespace kitchen
