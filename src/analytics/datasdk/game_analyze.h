// Custom events of the data SDK for video buttons and the house's levels, purchases, adverts and rewards. None throws.
#pragma once

#include <string>

#include "platform/reporting/event_params.h"

namespace pemmle::GameAnalyze {

/// The name doubles as the event's id. An empty one sends nothing.
void LogEvent(const std::string& name, const EventParams& eventParams);

/// The video dialog's button was pressed.
void LogAdBtnClick();

enum class InsertVideoStep { Displayed = 1, Closed = 2 };
/// An interstitial at one of the house's places.
void LogInsertVideoData(InsertVideoStep step, int place, int houseSceneId);

struct HouseReward {
    std::string source{};
    int cash = 0;
    int key = 0;
    int diamond = 0;
    int furniture = 0;
    int furnitureQuantity = 0;
    int furnitureValue = 0;
};
void LoggetFurniture_new(const HouseReward& reward);

struct HouseLevel {
    int scene = 0;
    int seconds = 0;
    int status = 0;
    int stars = 0;
    int leftArts = 0;
};
void LoglevelPass(const HouseLevel& level);

/// An amount of each thing that the house deals in.
struct HouseGoods {
    int cash = 0;
    int key = 0;
    int diamond = 0;
    int furniture = 0;
};
void LogitemConsume(const HouseGoods& spent);

struct HousePurchase {
    std::string userTypeBefore{}, userTypeAfter{};
    int level = 0;
    std::string itemId{}, money{};
    HouseGoods before{}, after{};
    int payDay = 0;
    int totalPayTimes = 0;
    std::string payType{}, orderId{};
};
void LoguserBuy(const HousePurchase& purchase);

}  // namespace pemmle::GameAnalyze
