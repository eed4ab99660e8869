// The rows of the sheets about decorating a house. They are loaded, but no screen offers the feature.
#pragma once

#include <string>

#include "data/config/base_sheet.h"

namespace pemmle {

// The members are named after the sheets' columns.
// NOLINTBEGIN(readability-identifier-naming)

/// A room, which opens at the absolute level `LEVEL`.
struct Scenes_Data : SheetRow {
    // These initializers run in order of declaration once the `SheetRow` base is set up, so
    // `Column` can already read the row. The quoted name picks the column and the member's type
    // picks the conversion. The two names may differ, as in `AdsConfig_Data`, where
    // `IN_BeginLevel` reads "IN_BegainLevel": rename a member freely, but change the string only
    // along with the sheet.
    int ID = Column("ID");
    std::string BGMusic = Column("BGMusic");
    std::string NAME = Column("NAME");
    std::string DES = Column("DES");
    std::string SceneNameShow = Column("SceneNameShow");
    std::string SceneName = Column("SceneName");
    std::string prefab = Column("prefab");
    int LEVEL = Column("LEVEL");
    int KeysPay = Column("KeysPay");
    int CoolDown = Column("CoolDown");
    int CashReward = Column("CashReward");
    int StarReward4 = Column("StarReward4");
    int Quantity4 = Column("Quantity4");
    int StarReward5 = Column("StarReward5");
    int Quantity5 = Column("Quantity5");
    int Condition1 = Column("Condition1");
    int QuantityCondition1 = Column("QuantityCondition1");
    int Condition2 = Column("Condition2");
    int QuantityCondition2 = Column("QuantityCondition2");
    // The ten pairs are separate members, so code that walks them has to name each one.
    // `StarEvaluate_Data` gathers its numbered columns in a vector instead.
    int FurnishingTYPE1 = Column("FurnishingTYPE1");
    int QuantityType1 = Column("QuantityType1");
    int FurnishingTYPE2 = Column("FurnishingTYPE2");
    int QuantityType2 = Column("QuantityType2");
    int FurnishingTYPE3 = Column("FurnishingTYPE3");
    int QuantityType3 = Column("QuantityType3");
    int FurnishingTYPE4 = Column("FurnishingTYPE4");
    int QuantityType4 = Column("QuantityType4");
    int FurnishingTYPE5 = Column("FurnishingTYPE5");
    int QuantityType5 = Column("QuantityType5");
    int FurnishingTYPE6 = Column("FurnishingTYPE6");
    int QuantityType6 = Column("QuantityType6");
    int FurnishingTYPE7 = Column("FurnishingTYPE7");
    int QuantityType7 = Column("QuantityType7");
    int FurnishingTYPE8 = Column("FurnishingTYPE8");
    int QuantityType8 = Column("QuantityType8");
    int FurnishingTYPE9 = Column("FurnishingTYPE9");
    int QuantityType9 = Column("QuantityType9");
    int FurnishingTYPE10 = Column("FurnishingTYPE10");
    int QuantityType10 = Column("QuantityType10");
};

/// The sound of a piece of furniture; `Des` is its file.
struct Sound_Data : SheetRow {
    // `GetSoundName` searches from the last row back, so of two rows with ID 7 the later one
    // counts.
    int ID = Column("ID");
    // Handed out as it stands: a row that exists but has an empty `Des` yields an empty name, not
    // the button sound.
    std::string Des = Column("Des");
    std::string Name = Column("Name");
};

struct Condition_Data : SheetRow {
    int ID = Column("ID");
    std::string DES = Column("DES");
    int FurnishingTYPE = Column("FurnishingTYPE");
    int MaterialTYPE = Column("MaterialTYPE");
    int ColorTYPE = Column("ColorTYPE");
    int SetTYPE = Column("SetTYPE");
};

struct FurnishingTYPE_Data : SheetRow {
    int ID = Column("ID");
    std::string NAME = Column("NAME");
    std::string Des = Column("Des");
    std::string DisplayName = Column("DisplayName");
    std::string Res = Column("Res");
    std::string TableArtOnSize = Column("TableArtOnSize");
};

struct ColorTYPE_Data : SheetRow {
    int ID = Column("ID");
    std::string NAME = Column("NAME");
    std::string Des = Column("Des");
    int Sort = Column("Sort");
};

// `SetTYPE_Data` and `LocalItem_Data` are aliases of this type, so a column added here is asked of
// their sheets as well.
struct MaterialTYPE_Data : SheetRow {
    int ID = Column("ID");
    std::string NAME = Column("NAME");
    std::string Des = Column("Des");
};

struct FirstHomeReward_Data : SheetRow {
    int ID = Column("ID");
    std::string Des = Column("Des");
    // `HomeSubReward_Data` spells its columns `RewardID` and `RewardNum`; the two spellings aren't
    // interchangeable, as each follows its own sheet.
    int RewardId = Column("RewardId");
    int RewardNumber = Column("RewardNumber");
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pemmle
