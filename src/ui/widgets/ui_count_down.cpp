#include "ui/widgets/ui_count_down.h"

#include <algorithm>
#include <array>

#include "data/text/language_manager.h"
#include "engine/layout/fields.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"

namespace pemmle {
namespace {

constexpr std::int64_t kSecondsInHour = 3600;
constexpr std::int64_t kSecondsInDay = 24 * kSecondsInHour;

}  // namespace

PEMMLE_COMPONENT(UICountDown);
PEMMLE_COMPONENT(TimeText);

void UICountDown::Describe(Fields& fields) {
    fields("timeText", timeText);
    fields("finishTextID", finishTextID);
}

void UICountDown::Show(UtcTime finishTime, Action<> onCountDownOver, bool isDayHourFormat, std::string endStr) {
    Start(finishTime, std::move(endStr), std::move(onCountDownOver), isDayHourFormat);
    if (Time::UtcNow() >= finishTime) CountDownOver();
}

void UICountDown::Show(double seconds, std::string endStr, Action<> onCountDownOver) {
    // A moment, not a sum of frames, so that it stays right while it is hidden or the game is in the background. It is
    // brought forward to the whole second, so that it ticks with the clocks to deadlines and never shows more than it
    // was given.
    using namespace std::chrono;
    const auto span = round<TimeSpan>(duration<double>(std::max(seconds, 0.0)));
    Start(floor<std::chrono::seconds>(Time::UtcNow() + span), std::move(endStr), std::move(onCountDownOver), false);
}

void UICountDown::Start(UtcTime finishTime, std::string endStr, Action<> onCountDownOver, bool isDayHourFormat) {
    endsAt = finishTime;
    endDesc = std::move(endStr);
    onOver = std::move(onCountDownOver);
    dayHour = isDayHourFormat;
    shownSeconds = SecondsLeft(finishTime);
    Object().SetActive(true);
    ShowTimeLeft();
}

void UICountDown::Update() {
    if (!endsAt) return;
    if (Time::UtcNow() >= *endsAt) return CountDownOver();
    if (const std::int64_t seconds = SecondsLeft(*endsAt); std::exchange(shownSeconds, seconds) != seconds) {
        ShowTimeLeft();
    }
}

double UICountDown::StillFor() const {
    if (!endsAt) return kStillForever;
    const double left = TotalSeconds(*endsAt - Time::UtcNow());
    if (left <= 0) return 0;
    constexpr double kPast = 1e-3;
    // Under a window its text waits for the window to go, and is right in the first frame after; its end cannot wait.
    if (Object().CoverInScene() != Cover::None) return left + kPast;
    if (SecondsLeft(*endsAt) != shownSeconds) return 0;
    // It looks again each time the second shown changes, the last time at the end, but in days and hours the text
    // changes only once the time falls below the hour it shows.
    const double tick = SecondsUntilTick(*endsAt);
    if (!dayHour || shownSeconds < kSecondsInDay) return tick + kPast;
    return tick + static_cast<double>(shownSeconds % kSecondsInHour) + kPast;
}

void UICountDown::ShowTimeLeft() {
    Label().SetText(dayHour ? GameTools::FormatLeftTime(std::chrono::seconds(shownSeconds))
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
