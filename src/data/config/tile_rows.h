// The rows of the tile game's sheets.
#pragma once

#include <string>

#include "data/config/base_sheet.h"

namespace pemmle {

// The members are named after the sheets' columns.
// NOLINTBEGIN(readability-identifier-naming)

/// An activity that follows the calendar.
struct TileOpenConfig_Data : SheetRow {
    int Id = Column("Id");
    std::string OpenTime = Column("OpenTime");
    std::string EndTime = Column("EndTime");
    std::string UserType = Column("UserType");
    std::string MapType = Column("MapType");
    int IsNewMap = Column("IsNewMap");
    int PlayMode = Column("PlayMode");
    int isWhiteList = Column("isWhiteList");
};
using TileOpenConfig = BaseSheet<TileOpenConfig_Data>;

/// An activity that opens at a word level and lasts `LimitTime` hours.
struct TileNewOpenConfig_Data : SheetRow {
    int Id = Column("Id");
    int StartLevel = Column("StartLevel");
    int LevelCount = Column("LevelCount");
    int LimitTime = Column("LimitTime");
    std::string UserGroup = Column("UserGroup");
    std::string UserType = Column("UserType");
    std::string CampaignId = Column("CampaignId");
    int MapType = Column("MapType");
    int PlayMode = Column("PlayMode");
};
using TileNewOpenConfig = BaseSheet<TileNewOpenConfig_Data>;

/// A level of a calendar activity.
struct TileLevelConfig_Data : SheetRow {
    int Id = Column("Id");
    std::string LevelReward = Column("LevelReward");
    int Checkpoint = Column("Checkpoint");
    std::string CheckpointReward = Column("CheckpointReward");
    int HardMark = Column("HardMark");
    std::string Chessboard = Column("Chessboard");
    int Scale = Column("Scale");
    int ReplayCoin = Column("ReplayCoin");
    int PlayonCoin1 = Column("PlayonCoin1");
    int PlayonCoin2 = Column("PlayonCoin2");
    int PlayonCoin3 = Column("PlayonCoin3");
    int PlayonCoin4 = Column("PlayonCoin4");
    int IconNumber = Column("IconNumber");
    int ExtraStep = Column("ExtraStep");
    int Time1 = Column("Time1");
    int Time2 = Column("Time2");
    int Time3 = Column("Time3");
};
using TileLevelConfig = BaseSheet<TileLevelConfig_Data>;

/// A board of an activity that opens at a word level.
struct TileNewLevelConfig_Data : SheetRow {
    int Id = Column("Id");
    int Chessboard = Column("Chessboard");
    int Scale = Column("Scale");
    int HardMark = Column("HardMark");
    int IconNumber = Column("IconNumber");
    int ExtraStep = Column("ExtraStep");
    int Time1 = Column("Time1");
    int Time2 = Column("Time2");
    int Time3 = Column("Time3");
};
using TileNewLevelConfig = BaseSheet<TileNewLevelConfig_Data>;

/// The rewards and prices of one place on the map of such an activity.
struct TileNewMapConfig_Data : SheetRow {
    int Id = Column("Id");
    std::string LevelReward = Column("LevelReward");
    int Checkpoint = Column("Checkpoint");
    std::string CheckpointReward = Column("CheckpointReward");
    int ReplayCoin = Column("ReplayCoin");
    int PlayonCoin1 = Column("PlayonCoin1");
    int PlayonCoin2 = Column("PlayonCoin2");
    int PlayonCoin3 = Column("PlayonCoin3");
    int PlayonCoin4 = Column("PlayonCoin4");
};
using TileNewMapConfig = BaseSheet<TileNewMapConfig_Data>;

/// A text that is looked up by number. `Note` is for its authors.
struct TileLanguage_Data : SheetRow {
    int ID = Column("ID");
    std::string Content = Column("Content");
    std::string Note = Column("Note");
};
using TileLanguage = BaseSheet<TileLanguage_Data>;

/// A prop or reward item.
struct ItemConfig_Data : SheetRow {
    int Id = Column("Id");
    int Type = Column("Type");
    std::string Param1 = Column("Param1");
    std::string Param2 = Column("Param2");
    std::string Param3 = Column("Param3");
};
using ItemConfig = BaseSheet<ItemConfig_Data>;

/// A device that is kept out of the activities.
struct testDeviceId_Data : SheetRow {
    int id = Column("id");
    std::string deviceId = Column("deviceId");
};
using testDeviceId = BaseSheet<testDeviceId_Data>;

/// A player who may join the white-list activities.
struct Compensateconfig_Data : SheetRow {
    int Id = Column("Id");
    std::string UserID = Column("UserID");
    std::string PropID = Column("PorpID");
    std::string Count = Column("Count");
    std::string BadgeID = Column("BadgeID");
    std::string BadgeNum = Column("BadgeNum");
    std::string BadgeExtra = Column("BadgeExtral");
    std::string ThemeID = Column("ThemeID");
    std::string ThemeNum = Column("ThemeNum");
    int LevelNum = Column("LeveNum");
    int TagId = Column("TagId");
    int ChapterID = Column("ChapterID");
};
using Compensateconfig = BaseSheet<Compensateconfig_Data>;

// NOLINTEND(readability-identifier-naming)

}  // namespace pemmle
