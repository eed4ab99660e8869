/*
 * Shows the remaining time as a bar, with a reward above the point at which each stage is lost.
 * `Init` turns the lengths of the stages into thresholds and makes one cell per stage, so
 * `rewards` and `rewardTimes` share their index. The clock does not run here: the time comes in
 * through `UpdateCurrentTime`, which also grays the rewards that are lost. Only the freeze text
 * moves by itself, by a tween.
 */
#include "game/tile/board/timer_component.h"

#include "data/assets/res_mgr.h"
#include "engine/draw/text.h"
#include "engine/widgets/slider.h"
#include "framework/engine/game_setting.h"
#include "framework/utils/date_time.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/ui_tile_game_reward_item.h"

namespace pemmle {
namespace {

constexpr float kRewardScale = 1.4f;
constexpr float kRewardHeight = 130;

}  // namespace

std::vector<float> StageThresholds(std::span<const RewardTime> stages) {
    std::vector<float> thresholds;
    float sum = 0;
    for (const RewardTime& stage : stages) {
        // The sum is stored before the stage's own time is added. Stages of 30, 20 and 10 give 0,
        // 30 and 50, so the first stage lasts until the time is up.
        thresholds.push_back(sum);
        sum += stage.time;
    }
    return thresholds;
}

std::string FreezeText(float seconds) {
    return ShortClockText(seconds);
}

PEMMLE_COMPONENT(TimerComponent);

void TimerComponent::Describe(Fields& fields) {
    fields("countdown", countdown);
    fields("freezeCountDown", freezeCountDown);
    fields("gmTimeScaleText", gmTimeScaleText);
    fields("slider", m_slider);
}

void TimerComponent::Show() {
    Object().SetActive(true);
}

void TimerComponent::Hide() {
    Object().SetActive(false);
}

void TimerComponent::Init(float current, float total, std::span<const RewardTime> stages, int levelIndex) {
    totalTime = total;
    rewardTimes = StageThresholds(stages);
    ShowFreezeTime(0);
    gmTimeScaleText->Object().SetActive(GameSetting::IsDebugMode);

    // The first so many rewards of this level were paid before. They show as received, and neither
    // the count-down nor `Restart` changes their gray.
    const int paidStages = TileGameManager::Instance().RewardsAlreadyGet()[levelIndex];
    const Rect bar = m_slider->Object().LocalRect();
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        UITileGameRewardItem& cell = CreateRewardSprite(stages[stage]);
        // A threshold of 30 out of 60 lands in the middle of the bar. The total must be above 0,
        // as it divides here and in `UpdateCurrentTime`.
        cell.Object().SetLocalPosition({bar.min.x + bar.Width() * rewardTimes[stage] / total, kRewardHeight});
        cell.ShowStar();
        cell.SetGetState(stage < paidStages);
        rewards.push_back(cell);
    }
    // Comes last because it needs the total, the thresholds and the finished cells.
    UpdateCurrentTime(current);
}

UITileGameRewardItem& TimerComponent::CreateRewardSprite(const RewardTime& stage) {
    SceneObject& object = *ResMgr::Instantiate("UITileGameRewardItem.prefab", m_slider->Object());
    object.SetScale(kRewardScale);
    UITileGameRewardItem& cell = *object.Get<UITileGameRewardItem>();
    cell.SetIcon(*ResMgr::Instantiate(fmt::format("{}.prefab", stage.rewardID), object));
    cell.SetCount(stage.rewardCount);
    return cell;
}

void TimerComponent::UpdateCurrentTime(float seconds) {
    currentTime = seconds;
    m_slider->SetValue(currentTime / totalTime);
    // Rounds up, so 0.2 seconds still show as 1 and 0 appears only at the end.
    countdown->SetText(fmt::to_string(static_cast<int>(std::ceil(currentTime))));
    for (std::size_t stage = 0; stage < rewards.size(); ++stage) {
        UITileGameRewardItem& cell = *rewards[stage];
        // A reward is lost at its threshold and not just below it, which agrees with
        // `GetTimeStage`. Cells that are gray already are passed over.
        if (currentTime <= rewardTimes[stage] && !cell.IsGray() && !cell.IsGet()) cell.EnableGray();
    }
}

void TimerComponent::Restart() {
    for (const Ref<UITileGameRewardItem>& cell : rewards) {
        if (!cell->IsGet()) cell->DisableGray();
    }
    UpdateCurrentTime(totalTime);
}

int TimerComponent::GetTimeStage() const {
    // The thresholds never fall, so counting those below the time finds the stage. At 40 with
    // thresholds 0, 30 and 50 two are below, which gives stage 1. At 0 none is, and the -1 is
    // raised to 0.
    auto earned = std::ranges::count_if(rewardTimes, [this](float threshold) { return currentTime > threshold; });
    return std::max(static_cast<int>(earned) - 1, 0);
}

void TimerComponent::StartFreezeCountDown(float seconds) {
    ShowFreezeTime(seconds);
    // A new freeze replaces the running one; two tweens would both write to the same text.
    freeze.Kill();
    freeze = Tween::Value(seconds, 0, seconds, {this, &TimerComponent::ShowFreezeTime}).Ease(Ease::Linear);
}

void TimerComponent::ShowFreezeTime(float seconds) {
    freezeCountDown->SetText(FreezeText(seconds));
    // Hides the whole box and not just the text, also when the tween arrives at 0.
    freezeCountDown->Object().Parent()->SetActive(seconds > 0);
}

void TimerComponent::ShowTimeScale(float timeScale) {
    gmTimeScaleText->SetText(fmt::format("x{}", timeScale));
}

}  // namespace pemmle
