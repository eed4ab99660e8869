// The counters that user tracking keeps for the life of the install, each as JSON under a key of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "data/storage/u_player_prefs.h"
#include "framework/utils/date_time.h"
#include "framework/utils/json.h"

namespace pemmle {

/// The local time in whole seconds since the start of year 1. Stored times are in this unit.
inline std::int64_t TrackingSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Time::LocalNow() - MakeTime({})).count();
}

enum class UserEventType { UnknownType = 0, UseProp = 8, WatchAd = 9, AdEcpm = 11 };

struct UserEvent {
    UserEventType type = UserEventType::UnknownType;
    std::int64_t occurTime = 0;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("occurTime", occurTime);
    }
};

struct UsePropEvent : UserEvent {
    static constexpr auto kType = UserEventType::UseProp;
    static constexpr const char* kKey = "UTPreKey_UseProps";

    int paidPropCoinTotal = 0;
    int usePaidPropTimes = 0;
    int useFreePropTimes = 0;
    int useShuffleTimes = 0;
    int useHint1Times = 0;
    int useHint2Times = 0;
    int useHint3Times = 0;
    bool isFirstLess50Coin = false;

    void Describe(JsonFields& fields) {
        fields("paidPropCoinTotal", paidPropCoinTotal);
        fields("usePaidPropTimes", usePaidPropTimes);
        fields("useFreePropTimes", useFreePropTimes);
        fields("useShuffleTimes", useShuffleTimes);
        fields("useHint1Times", useHint1Times);
        fields("useHint2Times", useHint2Times);
        fields("useHint3Times", useHint3Times);
        fields("isFirstLess50Coin", isFirstLess50Coin);
        UserEvent::Describe(fields);
    }
};

/// How much eCPM has been summed towards the next step of `target`.
struct EcpmProgress {
    float target = 0;
    float cur = 0;

    void Describe(JsonFields& fields) {
        fields("target", target);
        fields("cur", cur);
    }
};

struct AdEcpmEvent : UserEvent {
    static constexpr auto kType = UserEventType::AdEcpm;
    static constexpr const char* kKey = "UTPreKey_AdEcpm";

    std::vector<EcpmProgress> ecpmProgresses;

    void Describe(JsonFields& fields) {
        fields("ecpmProgresses", ecpmProgresses);
        UserEvent::Describe(fields);
    }
};

struct WatchADEvent : UserEvent {
    static constexpr auto kType = UserEventType::WatchAd;
    static constexpr const char* kKey = "UTPreKey_Watch_Ads";

    int watchRewardAdTimes = 0;
    int watchInterAdTimes = 0;
    std::vector<EcpmProgress> ecpmProgresses;  ///< stays empty

    void Describe(JsonFields& fields) {
        fields("watchRewardAdTimes", watchRewardAdTimes);
        fields("watchInterAdTimes", watchInterAdTimes);
        fields("ecpmProgresses", ecpmProgresses);
        UserEvent::Describe(fields);
    }
};

/// A fresh record when the stored one is missing, unreadable or of another kind.
template <class Record>
Record GetUserEventData() {
    const auto stored = TryFromJson<Record>(UPlayerPrefs::GetString(Record::kKey));
    return stored && stored->type == Record::kType ? *stored : Record{};
}

template <class Record>
void SaveUserEventData(Record record) {
    record.type = Record::kType;
    record.occurTime = TrackingSeconds();
    UPlayerPrefs::SetString(Record::kKey, ToJson(record));
}

}  // namespace pemmle
