/*
 * Builds a reward's parameters, with a title drawn at random from four localized texts; the
 * header's two shorter constructors end up here too.
 */
#include "data/models/game_reward_param.h"

#include "data/text/language_manager.h"
#include "engine/core/random.h"

namespace pemmle {
namespace {

constexpr std::array kTitleTexts{70039, 70040, 70041, 70042};

}  // namespace

GameRewardParam::GameRewardParam(std::vector<PropLocalData> rewards, PropFrom from, std::string tips)
    : rewards(std::move(rewards)),
      propFrom(from),
      title(LocalLanguage::Item(Random::Pick(kTitleTexts))),
      tips(std::move(tips)) {}

}  // namespace pemmle
