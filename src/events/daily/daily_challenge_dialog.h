// The calendar of the daily challenge: the month's days, its stars on the track of prizes, and the way into a level.
// After a win the new stars fly to the track, and a step that they reach is paid.
#pragma once

#include <vector>

#include "events/daily/daily_rules.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

class Button;
class FilledGraphic;
class StarMark;
class Text;

class DailyChallengeDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    /// Takes over the loading screen that holds the stars just won.
    void SetThreeStarTransform(Ref<SceneObject> loadingScreen);

protected:
    void OnOpen() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;
    void OnDestroy() override { Destroy(threeStars); }

private:
    void CreateCalendar();
    void ShowPlayButton();
    void ShowStarProgress(int total);

    Routine Celebrate();
    Routine FlyStars();
    Routine PresentStep(int step);
    Routine GuideStep5();
    void EndCelebration();

    void Play();
    void OnHelp();

    Ref<Text> monthText, m_StarNum, playText;
    Ref<SceneObject> days, trackPanel, seal, playDaily, playClassic;
    Ref<FilledGraphic> trackFill;
    std::vector<Ref<StarMark>> stepStars;
    std::vector<Ref<SceneObject>> stepCoins;
    Ref<Button> shopBtn;
    bool canClickButton = true;
    float giftDelay = 2.7f;

    RewardTrack track;
    /// The month's total, and what it was before the stars that have yet to fly.
    int CurrentStars = 0;
    int yetStars = 0;
    Ref<SceneObject> threeStars;
    RoutineHandle celebration;
};

}  // namespace pemmle
