#include "ui/widgets/ui_count_down.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/text/language_manager.h"
#include "engine/layout/fields.h"
#include "framework/engine/app_engine.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"
#include "online/time_heart.h"

namespace pemmle {
namespace {

constexpr double kSecondsInHour = 3600;
constexpr double kSecondsInDay = 24 * kSecondsInHour;

TimeSpan TimeUntil(UtcTime time) {
    return time - AppEngine::STimeHeart->ServerTime();
}

}  // namespace

PEMMLE_COMPONENT(UICountDown);
PEMMLE_COMPONENT(TimeText);

void UICountDown::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("finishTextID", finishTextID);
}

void UICountDown::Show(UtcTime finishTime, Action<> onCountDownOver, bool isDayHourFormat, std::string endStr) {
    double left = TotalSeconds(TimeUntil(finishTime));
    Show(std::floor(std::max(left, 0.0)) + 1, std::move(endStr), std::move(onCountDownOver));
    if (left <= 0) return CountDownOver();
    if (isDayHourFormat) {
        dayHourTarget = finishTime;
        ShowTimeLeft();
    }
}

void UICountDown::Show(double seconds, std::string endStr, Action<> onCountDownOver) {
    // A moment, not a sum of frames, so that it stays right while it is hidden or the game is in the background.
    endsAt = Time::Real() + seconds;
    endDesc = std::move(endStr);
    onOver = std::move(onCountDownOver);
    dayHourTarget.reset();
    shownSeconds = static_cast<int>(std::max(std::ceil(seconds) - 1, 0.0));
    Object().SetActive(true);
    ShowTimeLeft();
}

double UICountDown::SecondsShown() const {
    // Counted to the whole second before the end, so that all countdowns tick in the same frame.
    return std::max(std::floor(*endsAt) - Time::Real(), 0.0);
}

void UICountDown::Update() {
    if (!endsAt) return;
    double left = *endsAt - Time::Real();
    if (left <= 0) return CountDownOver();
    if (int seconds = static_cast<int>(SecondsShown()); std::exchange(shownSeconds, seconds) != seconds) {
        ShowTimeLeft();
    }
}

double UICountDown::StillFor() const {
    if (!endsAt) return kStillForever;
    const double left = *endsAt - Time::Real();
    const double seconds = SecondsShown();
    if (left <= 0) return 0;
    constexpr double kPast = 1e-3;
    // Under a window its text waits for the window to go, and is right in the first frame after; its end cannot wait.
    if (Object().CoverInScene() != Cover::None) return left + kPast;
    if (static_cast<int>(seconds) != shownSeconds) return 0;
    // Past the last tick, only the end is to come.
    if (seconds <= 0) return left + kPast;
    // It looks again each time the second shown changes, but in days and hours the text changes only once the time
    // falls below the hour it shows.
    const double tick = seconds - std::floor(seconds);
    if (!dayHourTarget) return tick + kPast;
    const double shown = TotalSeconds(TimeUntil(*dayHourTarget));
    if (shown < kSecondsInDay) return tick + kPast;
    const double changesIn = shown - std::floor(shown / kSecondsInHour) * kSecondsInHour;
    return tick + std::max(std::ceil(changesIn - tick), 0.0) + kPast;
}

void UICountDown::ShowTimeLeft() {
    Label().SetText(dayHourTarget ? GameTools::FormatLeftTime(TimeUntil(*dayHourTarget))
                                  : CountDownClock(shownSeconds));
}

void UICountDown::CountDownOver() {
    endsAt.reset();
    std::string text = endDesc.empty() && finishTextID != 0 ? LocalLanguage::Item(finishTextID) : endDesc;
    if (text.empty()) {
        Hide();
    } else {
        Label().SetText(text);
    }
    onOver();
    if (!codeSetEndTimeText.empty()) CodeSetEndTimeText(codeSetEndTimeText);
}

void UICountDown::Hide() {
    Object().SetActive(false);
}

void UICountDown::CodeSetEndTimeText(std::string text) {
    endsAt.reset();
    codeSetEndTimeText = std::move(text);
    Object().SetActive(true);
    Label().SetText(codeSetEndTimeText);
}

void TimeText::Describe(Fields& fields) {
    constexpr std::array kNames{"hour1Text", "hour2Text", "minute1Text", "minute2Text", "second1Text", "second2Text"};
    for (std::size_t i = 0; i < digits.size(); ++i) fields(kNames[i], digits[i]);
}

void TimeText::SetTime(int hour, int minute, int second) {
    const std::array values{hour / 10, hour % 10, minute / 10, minute % 10, second / 10, second % 10};
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i]->SetText(std::to_string(values[i]));
}

}  // namespace pemmle
