// Custom events of the data SDK for video buttons and the house's adverts and rewards. None throws.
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

}  // namespace pemmle::GameAnalyze
