// The rows of the sheets that steer the word game, its windows and its events.
#pragma once

#include <string>

#include "data/config/base_sheet.h"

namespace pemmle {

// The members are named after the sheets' columns.
// NOLINTBEGIN(readability-identifier-naming)

/// A tunable value; `Id` is a `ConstantID`.
struct ConstantConfig_Data : SheetRow {
    int Id = Column("Id");
    std::string Value = Column("Value");
};
using ConstantConfig = BaseSheet<ConstantConfig_Data>;

/// A feature gate; `ID` is an `E_FunctionConfig`. `A` and `B` above 0 open it for that test group.
struct FunctionConfig_Data : SheetRow {
    int ID = Column("ID");
    int Level = Column("Level");
    int InHomepage = Column("InHomepage");
    int A = Column("A");
    int B = Column("B");
    std::string note = Column("note");
};
using FunctionConfig = BaseSheet<FunctionConfig_Data>;

/// The prices of the normal, specific and multi hint, and a new player's coins. Only the first row counts.
struct HintConfig_Data : SheetRow {
    int Hint1 = Column("Hint1");
    int Hint2 = Column("Hint2");
    int Hint3 = Column("Hint3");
    int DefaultCurrency = Column("DefaultCurrency");
};
using HintConfig = BaseSheet<HintConfig_Data>;

/// A text that is looked up by key.
struct LanguageConfig_Data : SheetRow {
    std::string LanguageKey = Column("LanguageKey");
    std::string Content = Column("Content");
};
using LanguageConfig = BaseSheet<LanguageConfig_Data>;

/// One subworld of the map. Colours are RRGGBB.
struct MapConfig_Data : SheetRow {
    int ID = Column("ID");
    int WorldIndex = Column("WorldIndex");
    int SubWorldIndex = Column("SubWorldIndex");
    std::string WorldName = Column("WorldName");
    int CellType = Column("CellType");
    std::string PanColor = Column("PanColor");
    std::string LevelColorIn = Column("LevelColorIn");
    std::string LevelColorOut = Column("LevelColorOut");
};
using MapConfig = BaseSheet<MapConfig_Data>;

/// When the player is asked for a rating. Only the first row counts.
struct RateConfig_Data : SheetRow {
    int ID = Column("ID");
    bool IsShown = Column("IsShown");
    int FirstBeginLevel = Column("FirstBeginLevel");
    int SecondBeginLevel = Column("SecondBeginLevel");
    bool IsFilterComment = Column("IsFilterComment");
    int RewardCoin = Column("RewardCoin");
};
using RateConfig = BaseSheet<RateConfig_Data>;

/// The stars and monthly rewards of the daily challenge, as lists joined by "|". Only the first row counts.
struct DailyChallengeConfig_Data : SheetRow {
    int ID = Column("ID");
    std::string levelStar = Column("levelStar");
    std::string rewardStar = Column("rewardStar");
    std::string rewardCoin = Column("rewardCoin");
};
using DailyChallengeConfig = BaseSheet<DailyChallengeConfig_Data>;

/// A name for a simulated opponent.
struct NameConfig_Data : SheetRow {
    int ID = Column("ID");
    std::string Name = Column("Name");
};
using NameConfig = BaseSheet<NameConfig_Data>;

/// A crown of the season, and the silver that earns it.
struct SeasonConfig_Data : SheetRow {
    int ID = Column("ID");
    int NeedSilver = Column("NeedSilver");
};
using SeasonConfig = BaseSheet<SeasonConfig_Data>;

/// A milestone that is reported once the player reaches it.
struct UserTrackConfig_Data : SheetRow {
    int Id = Column("Id");
    int EventType = Column("EventType");
    std::string EventName = Column("EventName");
    std::string LimitTime = Column("LimitTime");
    int TargetValue = Column("TargetValue");
    std::string Property = Column("Property");
    std::string AndPlatform = Column("AndPlatform");
    std::string IosPlatform = Column("IosPlatform");
    int AndUserTag = Column("AndUserTag");
    int IosUserTag = Column("IosUserTag");
};
using UserTrackConfig = BaseSheet<UserTrackConfig_Data>;

/// How a page opens. A negative `MaskAlpha` means no mask.
struct UISystemConfig_Data : SheetRow {
    std::string Name = Column("Name");
    std::string UIName = Column("UIName");
    bool CloseOtherPage = Column("CloseOtherPage");
    bool CanBack = Column("CanBack");
    int Priority = Column("Priority");
    int openSound = Column("openSound");
    float MaskAlpha = Column("MaskAlpha");
    bool NeedCache = Column("NeedCache");
};
using UISystemConfig = BaseSheet<UISystemConfig_Data>;

// NOLINTEND(readability-identifier-naming)

}  // namespace pemmle
