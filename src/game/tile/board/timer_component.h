// The flip mode's count-down bar, with the rewards that are still to be had above it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace pemmle {

class Slider;
class Text;
class UITileGameRewardItem;

/// A stretch of the count-down, and what finishing within it or sooner pays. The last stage runs out first.
struct RewardTime {
    float time = 0;
    int rewardID = 0;
    int rewardCount = 0;
};

/// For each stage, the remaining time at which it is lost.
std::vector<float> StageThresholds(std::span<const RewardTime> stages);

/// What the freeze box shows with that much of the freeze left: minutes and seconds (`ShortClockText`).
std::string FreezeText(float seconds);

class TimerComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void Init(float currentTime, float totalTime, std::span<const RewardTime> stages, int levelIndex);
    void UpdateCurrentTime(float seconds);
    void Restart();
    /// The highest stage that is not lost yet; 0 when all are.
    int GetTimeStage() const;
    /// Shows how much longer a prop holds the clock.
    void StartFreezeCountDown(float seconds);
    /// In debug mode.
    void ShowTimeScale(float timeScale);

private:
    UITileGameRewardItem& CreateRewardSprite(const RewardTime& stage);
    void ShowFreezeTime(float seconds);

    Ref<Text> countdown, freezeCountDown, gmTimeScaleText;
    Ref<Slider> m_slider;
    float totalTime = 0;
    float currentTime = 0;
    std::vector<Ref<UITileGameRewardItem>> rewards;
    std::vector<float> rewardTimes;
    Tween freeze;
};

}  // namespace pemmle
