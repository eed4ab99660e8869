// Labels that show how much time is left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/scene/scene_object.h"
#include "framework/utils/date_time.h"

namespace pemmle {

/// Counts down as "2d 5h" or "01:05:09" (`TimeLeftText`), whatever the time scale.
class UICountDown : public Component {
public:
    void Describe(Fields& fields) override;

    /// To a time of the server's clock. One that has passed ends it at once. With `isDayHourFormat` each tick reads
    /// the server's clock afresh, so that a corrected clock shows at once; the text has the same form either way.
    void Show(UtcTime finishTime, Action<> onCountDownOver, bool isDayHourFormat, std::string endStr);
    void Show(double seconds, std::string endStr, Action<> onCountDownOver);
    /// Shows the end text, or hides when there is none, and calls back.
    void CountDownOver();
    void Hide();
    /// Stops, and shows a text that also takes the place of every later end text.
    void CodeSetEndTimeText(std::string text);

    /// The one on this object, unless another is named.
    Ref<Text> timeText;

    /// Until the shown second changes; under a window, until the end.
    double StillFor() const override;

protected:
    void Update() override;

private:
    Text& Label() const { return timeText ? *timeText : *Object().Get<Text>(); }
    void ShowTimeLeft();
    double SecondsShown() const;

    int finishTextID = 0;  ///< for the end, when `Show` gives no text

    std::optional<double> endsAt;  ///< in real time, while it runs
    std::optional<UtcTime> dayHourTarget;
    int shownSeconds = -1;
    Action<> onOver;
    std::string endDesc;
    std::string codeSetEndTimeText;
};

/// A clock of tiles: each digit of the time left on a tile of its own, and the marks between them ("2d 5h",
/// "01:05:09") beside the tiles. It lays out nothing itself; its object's group does.
class TimeText : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(TimeSpan left);

private:
    void Build();

    Ref<SceneObject> digit, mark;  ///< hidden templates, each with a text
    std::vector<Ref<SceneObject>> pieces;
    std::string shape;  ///< of what is shown: its marks, and a 0 for each digit
};

}  // namespace pemmle
