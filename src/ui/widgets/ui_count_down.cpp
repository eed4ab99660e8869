#include "ui/widgets/ui_count_down.h"

#include "data/text/language_manager.h"
#include "engine/layout/fields.h"
#include "framework/engine/app_engine.h"
#include "framework/utils/x_utils.h"
#include "online/time_heart.h"

namespace pemmle {
namespace {

TimeSpan TimeUntil(UtcTime time) {
    return time - AppEngine::STimeHeart->ServerTime();
}

std::string ClockText(int seconds) {
    std::string minutes = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds >= 3600 ? fmt::format("{}:{}", seconds / 3600, minutes) : minutes;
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

void UICountDown::Update() {
    if (!endsAt) return;
    double left = *endsAt - Time::Real();
    if (left <= 0) return CountDownOver();
    if (int seconds = static_cast<int>(left); std::exchange(shownSeconds, seconds) != seconds) ShowTimeLeft();
}

void UICountDown::ShowTimeLeft() {
    Label().SetText(dayHourTarget ? GameTools::FormatLeftTime(std::max(TimeUntil(*dayHourTarget), TimeSpan{}))
                                  : ClockText(shownSeconds));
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
    std::array values{hour / 10, hour % 10, minute / 10, minute % 10, second / 10, second % 10};
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i]->SetText(std::to_string(values[i]));
}

}  // namespace pemmle
