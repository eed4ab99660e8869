// Labels that show how much time is left.
#pragma once

#include <array>
#include <string>

#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// Counts down to a moment of the wall clock, whatever the time scale, in the seconds that every clock to a deadline
/// shows (`SecondsLeft`): as a plain clock, "25:00:00", "1:05:09" or "59:59" (`CountDownClock`), or in days and hours
/// from a day on, "2d 5h", with "00:59:05" below (`GameTools::FormatLeftTime`).
class UICountDown : public Component {
public:
    void Describe(Fields& fields) override;

    /// To that moment. One that has passed ends it at once. With `isDayHourFormat` it shows days and hours.
    void Show(UtcTime finishTime, Action<> onCountDownOver, bool isDayHourFormat, std::string endStr);
    /// For that many seconds from now, to the whole second before.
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
    void Start(UtcTime finishTime, std::string endStr, Action<> onCountDownOver, bool isDayHourFormat);
    void ShowTimeLeft();

    int finishTextID = 0;  ///< for the end, when `Show` gives no text

    std::optional<UtcTime> endsAt;  ///< while it runs
    bool dayHour = false;
    std::int64_t shownSeconds = 0;
    Action<> onOver;
    std::string endDesc;
    std::string codeSetEndTimeText;
};

/// A clock with a label for each of its six digits.
class TimeText : public Component {
public:
    void Describe(Fields& fields) override;
    /// Each below 100.
    void SetTime(int hour, int minute, int second);

private:
    std::array<Ref<Text>, 6> digits;
};

}  // namespace pemmle
