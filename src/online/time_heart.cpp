#include "online/time_heart.h"

#include "framework/events/event_key.h"
#include "framework/utils/x_utils.h"
#include "online/protocol/messages.h"
#include "online/url_setting.h"
#include "online/web_request_utility.h"

namespace pemmle {
namespace {

/// The end of the year 9999, in milliseconds. The calendar arithmetic goes no further.
constexpr std::int64_t kLastStamp = 253'402'300'799'999;
/// Seconds for which a poll is as good as a new one.
constexpr float kStillFresh = 1;

}  // namespace

void TimeHeart::Init() {
    AsyncTime();
}

void TimeHeart::Execute(float deltaTime) {
    heartCd += deltaTime;
    if (heartCd >= HeartCd) AsyncTime({}, /*wakes=*/!IsTimeReal());
}

void TimeHeart::Refresh(Action<> onRefresh) {
    heartCd > kStillFresh ? AsyncTime(std::move(onRefresh)) : onRefresh();
}

std::int64_t TimeHeart::CurTimeStamp() const {
    return XUtils::UTCDateTimeToTimeStamp(RealTime());
}

std::chrono::milliseconds TimeHeart::SubtractTimeStamp(std::int64_t timeStamp) const {
    return XUtils::TimeStampToUTCDateTime(timeStamp) - RealTime();
}

void TimeHeart::AsyncTime(Action<> callback, bool wakes) {
    heartCd = 0;
    auto answered = [this, callback](const HttpCall& call) {
        OnAnswer(call);
        callback();
    };
    WebRequestGetUtility::Instance().Get(HttpRequest{.url = URLSetting::TimeServerUrl(), .wakes = wakes},
                                         {this, answered});
}

void TimeHeart::OnAnswer(const HttpCall& call) {
    if (!call.Succeeded()) return TimeGetError(call.error);
    const auto reply = TryFromJson<RepDataPacket<std::int64_t>>(call.body);
    if (reply && !reply->Succeeded()) return TimeGetError(fmt::format("error code={}", static_cast<int>(reply->code)));
    if (!reply || *reply->data < 0 || *reply->data > kLastStamp) return TimeGetError("response error " + call.body);
    OnSuccess(*reply->data, call.endedAt.value_or(Time::UtcNow()));
}

void TimeHeart::OnSuccess(std::int64_t stamp, UtcTime answeredAt) {
    serverTime = XUtils::TimeStampToUTCDateTime(stamp);
    // Reckoned from when the answer came in, which may be a rest before it is taken in.
    fixUTCTime = serverTime - answeredAt;
    Log::Info("时间获取成功:{} delta={}", stamp, TotalSeconds(fixUTCTime));
    ErrorTimes = 0;
    OnTimeUpdate();
    EventDispatcher::TriggerEvent(EventKey::E_GetServerTimeSuccess);
}

void TimeHeart::TimeGetError(std::string_view error) {
    ++ErrorTimes;
    Log::Info("时间获取失败:{}", error);
}

}  // namespace pemmle
