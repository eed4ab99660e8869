#include "analytics/datasdk/game_analyze.h"

#include "analytics/datasdk/bvd_sdk.h"
#include "analytics/player_facts.h"
#include "engine/scene/scenes.h"

namespace pemmle::GameAnalyze {

using namespace PlayerFacts;

void LogEvent(const std::string& name, const EventParams& eventParams) {
    if (!name.empty()) BVDSdk::logCustomEvent(name, name, eventParams);
}

void LogAdBtnClick() {
    LogEvent("AdBtnClick", {{"AdsLevel", FrontierLevel()},
                            {"AdsleftCASH", "0"},
                            {"AdsleftKey", "0"},
                            {"AdsleftDim", "0"},
                            {"AdsScene", "2"},
                            {"UserId", UserId()}});
}

void LogInsertVideoData(InsertVideoStep step, int place, int houseSceneId) {
    LogEvent("InsertVideoData", {{"type", static_cast<int>(step)},
                                 {"mode", place},
                                 {"levelSeq", FrontierLevel()},
                                 {"sceneSeq", houseSceneId},
                                 {"UserId", UserId()}});
}

void LoggetFurniture_new(const HouseReward& reward) {
    LogEvent("getFurniture_new", {{"userid", UserId()},
                                  {"version", Version()},
                                  {"levelNum", CurrentLevel()},
                                  {"sceneName", Scenes::ActiveName()},
                                  {"userType", Tag()},
                                  {"getFurniture", reward.furniture},
                                  {"getFurnitureQuantity", reward.furnitureQuantity},
                                  {"valueFurniture", reward.furnitureValue},
                                  {"source", reward.source},
                                  {"getCASH", reward.cash},
                                  {"getKey", reward.key},
                                  {"getDim", reward.diamond}});
}

}  // namespace pemmle::GameAnalyze
