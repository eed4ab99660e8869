// A reward on its way to the page that shows and grants it.
#pragma once

#include <string>
#include <vector>

#include "data/models/prop_from.h"
#include "engine/core/ref.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

class SceneObject;

struct GameRewardParam {
    GameRewardParam(std::vector<PropLocalData> rewards, PropFrom from, std::string tips = "");
    GameRewardParam(PropLocalData reward, PropFrom from) : GameRewardParam(std::vector{reward}, from) {}
    GameRewardParam(int id, int count, PropFrom from) : GameRewardParam(PropLocalData{id, count}, from) {}

    std::vector<PropLocalData> rewards;
    PropFrom propFrom;
    std::string title;  ///< a word of praise, picked at random
    std::string tips;

    /// False when the rewards have been granted already and are only to be shown.
    bool needAddProp = true;
    bool autoClaim = false;
    bool watchAdGainSingleReward = false;
    bool canDouble = false;
    bool isGiftBox = false;
    Ref<SceneObject> cloneGo;
};

}  // namespace pemmle
