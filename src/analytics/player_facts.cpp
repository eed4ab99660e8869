/*
 * Gathers facts about the player, the device and the scene from the data models, so that reporters
 * need not touch the models themselves. Model and platform getters run inside Read, which turns a
 * failure into an empty value; a 0 or an empty text can therefore mean either a real value or a
 * failed read. Nothing is cached: each call asks the models again.
 */
#include "analytics/player_facts.h"

#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/enum_names.h"
#include "framework/engine/framework_const.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/skill_data.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/currency_data.h"
#include "online/platform_util.h"

namespace pemmle::PlayerFacts {

std::string UserId() {
    return Read([] { return PlatformUtil::GetIDFA(); });
}

std::string Version() {
    return Read([] { return PlatformUtil::GetVersionName(); });
}

// A failed read gives false, so the build then counts as not being a release.
bool IsReleaseBuild() {
    return Read([] { return PlatformUtil::GetAppIsRelease(false); });
}

int FrontierLevel() {
    return Read([] { return DataManager::LevelData().CurrentAbsUnlockLevel(); });
}

int CurrentLevel() {
    return Read([] { return DataManager::LevelData().CurrentAbsLevel(); });
}

int LevelNum() {
    return Read([] { return DataManager::LevelData().GetCurrentLevelNum(); });
}

int Coins() {
    return Read([] { return DataManager::CurrencyData().CurrentBalance(); });
}

Hints HintsLeft() {
    // One read covers all three counts: if any getter throws, the whole result is zeros and never
    // a mixture. HintPrices works the same way.
    return Read([] {
        SkillData& skills = DataManager::SkillData();
        return Hints{skills.NormalHintRemainCount(), skills.SpecificHintRemainCount(), skills.MultiHintRemainCount()};
    });
}

Hints HintPrices() {
    return Read([] {
        SkillData& skills = DataManager::SkillData();
        return Hints{skills.NormalHintCost(), skills.SpecificHintCost(), skills.MultiHintCost()};
    });
}

std::string Tag() {
    return Read([] { return DataManager::BusinessData().PlayerTag(); });
}

std::string TagOrUnknown() {
    // Covers a failed read as well as a player without a tag, since Tag gives the empty text for
    // both.
    const std::string tag = Tag();
    return tag.empty() ? "unknown" : tag;
}

std::string TestGroup() {
    return Read([] { return DataManager::ABTestingData().GroupAB(); });
}

int DaysSinceInstall() {
    return Read([] { return DataManager::PlayerData().GetDaysGapInstallApp(); });
}

int LoginDays() {
    return Read([] { return DataManager::PlayerData().LoginDays(); });
}

int VideosToday() {
    return Read([] { return DataManager::PlayerData().VideoShowTimes(); });
}

std::string SceneReportName() {
    return Read([] { return SceneLoadManager::GetActiveSceneName(); });
}

int SceneIndex() {
    return Read([] { return SceneUtils::GetCurrentSceneIndex(); });
}

std::string LevelTypeOfScene(const std::string& sceneName) {
    if (sceneName == SceneNames::kPlay) return "main";
    if (sceneName == SceneNames::kTournament) return "week";
    return sceneName == SceneNames::kDaily ? "daily" : "";
}

std::string ShopSource() {
    return EnumName(ShopDialog::Source);
}

std::string ShopAddress() {
    // Openers other than the three hints, including ones added later, fall under "coin" until they
    // get a case of their own.
    switch (ShopDialog::Source) {
        case ShopDialog::OpenSource::NormalHint: return "hint1";
        case ShopDialog::OpenSource::SpecificHint: return "hint2";
        case ShopDialog::OpenSource::MultiHint: return "hint3";
        default: return "coin";
    }
}

}  // namespace pemmle::PlayerFacts
