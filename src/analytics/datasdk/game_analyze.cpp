/*
 * Turns what happens in the house into named events with key and value lists. The caller's struct
 * or arguments supply the facts of the moment, while the player's id, level and tag are read from
 * PlayerFacts during the call, so the moment of the call decides what they say. The finished list
 * goes through LogEvent, the one place here that calls BVDSdk. Key spelling belongs to the single
 * event: the player's id is "UserId" in one and "userid" in another, so a key copied between
 * events changes what is sent.
 */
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
    // Just the level and the player's id vary here. The other four values are fixed text, so "0"
    // says nothing about what the player holds.
    LogEvent("AdBtnClick", {{"AdsLevel", FrontierLevel()},
                            {"AdsleftCASH", "0"},
                            {"AdsleftKey", "0"},
                            {"AdsleftDim", "0"},
                            {"AdsScene", "2"},
                            {"UserId", UserId()}});
}

void LogInsertVideoData(InsertVideoStep step, int place, int houseSceneId) {
    // The step travels as its number, 1 for Displayed and 2 for Closed, so renumbering the enum
    // changes the meaning of the event.
    LogEvent("InsertVideoData", {{"type", static_cast<int>(step)},
                                 {"mode", place},
                                 {"levelSeq", FrontierLevel()},
                                 {"sceneSeq", houseSceneId},
                                 {"UserId", UserId()}});
}

void LoggetFurniture_new(const HouseReward& reward) {
    // The level and the scene are those at the time of the call, so a reward logged after a scene
    // change carries the new scene's name.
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

void LoglevelPass(const HouseLevel& level) {
    // "levelSeq" is the player's frontier level, not part of HouseLevel. If the frontier moves
    // before this call, the event carries the new number.
    LogEvent("levelPass", {{"levelSeq", FrontierLevel()},
                           {"SceneSeq", level.scene},
                           {"timeCost", level.seconds},
                           {"levelStatus", level.status},
                           {"levelStar", level.stars},
                           {"leftArts", level.leftArts},
                           {"UserId", UserId()}});
}

void LogitemConsume(const HouseGoods& spent) {
    // "levelSeq" is the current level here, whereas LoglevelPass puts the frontier level under the
    // same key.
    LogEvent("itemConsume", {{"levelSeq", CurrentLevel()},
                             {"userType", Tag()},
                             {"cashQuantity", spent.cash},
                             {"dimQuantity", spent.diamond},
                             {"keyQuantity", spent.key},
                             {"furntureQuantity", spent.furniture},
                             {"UserId", UserId()}});
}

void LoguserBuy(const HousePurchase& purchase) {
    // Spells one set of goods under a prefix, so that the holdings before and after the purchase
    // can share an event without sharing keys: "left" gives "leftCASH" and "buyleft" gives
    // "buyleftCASH".
    const auto holdings = [](const std::string& prefix, const HouseGoods& goods) {
        return EventParams{{prefix + "CASH", goods.cash},
                           {prefix + "Key", goods.key},
                           {prefix + "Dim", goods.diamond},
                           {prefix + "Furniture", goods.furniture}};
    };
    // The level comes from the purchase and not from PlayerFacts, so it stays right when the
    // report is made later.
    const EventParams item{{"userTypeBefore", purchase.userTypeBefore},
                           {"userTypeAfter", purchase.userTypeAfter},
                           {"levelSeq", purchase.level},
                           {"buyItemId", purchase.itemId},
                           {"moneyCost", purchase.money}};
    const EventParams payment{{"payDay", purchase.payDay},
                              {"totalPayTimes", purchase.totalPayTimes},
                              {"payType", purchase.payType},
                              {"orderId", purchase.orderId},
                              {"UserId", UserId()}};
    // The parts are joined in this order, 5 + 4 + 4 + 5 = 18 entries.
    LogEvent("userBuy", item + holdings("left", purchase.before) + holdings("buyleft", purchase.after) + payment);
}

}  // namespace pemmle::GameAnalyze
