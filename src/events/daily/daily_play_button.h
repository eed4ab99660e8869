// The ways into the daily challenge. The home screen finds its button by type.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;

bool IsDailyUnlocked();
/// Goes to today's level, from any screen.
void StartDailyLevel();

class DailyPlayButton : public Component {
public:
    void Describe(Fields& fields) override;

    void InitState();

protected:
    void OnCreate() override;

private:
    void OnClick();
    void ShowGuide();
    void ShowDailyChallenge(bool afterWin);

    Ref<SceneObject> newFlag, hand;
    /// The button's calendar leaf, which shows today.
    Ref<Text> monthText, dayText;
    /// Whether a tap goes straight into today's level rather than to the calendar.
    bool ToDailyScene = true;
    bool canClick = true;
};

}  // namespace pemmle
