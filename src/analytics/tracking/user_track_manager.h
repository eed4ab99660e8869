// Sends the events that the tracking sheet asks for. Each row names an event, the behaviour that sends it, the services
// that get it, the players it applies to, and for how many hours after the first start it may fire.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/module.h"

namespace pemmle {

enum class GameMode;
struct IapProductConfig_Data;
struct UsePropInfo;
struct UserTrackConfig_Data;

/// What a row tracks, and so what its target and its property mean.
enum class CommonOutputEventType {
    Unknown = 0,
    AD_ECPM = 1,           ///< every time the summed eCPM grows by the target
    FirstEnterLevel = 2,   ///< the target is an absolute level
    FirstFinishLevel = 3,  ///< likewise
    UsePropCount = 4,      ///< the property is 10000 for coins, or 10001 to 10003 for a hint
    WatchAdTimes = 5,      ///< the property is 0 for interstitials, 1 for rewarded videos
    BuyProduct = 6,        ///< the property is a product id
    PureOutputInfoEvent = 999,
};

class UserTrackManager : public IModule {
public:
    /// Loads the sheet and starts listening. Once per start, when the data models exist.
    void StartTrack();
    /// Safe to repeat, also when the models are gone.
    void Shut() override;

private:
    /// A row that applies to this player.
    struct OutputEvent {
        std::string name;
        CommonOutputEventType type = CommonOutputEventType::Unknown;
        int target = 0;
        int subject = 0;  ///< the prop id or the ad type
        std::string product;
        int limitHours = 0;
        int platforms = 0;
    };

    /// Lasts while the manager listens, and so owns its listeners.
    struct Listening : Tracked {};

    void RegisterEvents();
    void LoadRow(const UserTrackConfig_Data& row, int userTag);
    bool IsWithinLimit(const OutputEvent& event) const;
    template <class Condition>
    void SendEach(CommonOutputEventType type, Condition condition) const;

    void OnFirstEnterLevel(GameMode mode, int level);
    void OnFinishedLevel(GameMode mode, int level);
    void OnUseProp(const UsePropInfo& info);
    void OnFinishWatchAd(int adType);
    void OnWatchAdEcpm(float ecpm);
    void AdsAdsview7d(float ecpm) const;
    void OnBuy(const IapProductConfig_Data& product);

    std::vector<OutputEvent> events;  ///< in the sheet's order
    std::int64_t installTick = 0;
    std::unique_ptr<Listening> listening;
};

}  // namespace pemmle
