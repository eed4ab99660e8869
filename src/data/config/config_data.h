// Ids, reference sizes and animation timings that several features share.
#pragma once

#include "engine/motion/ease.h"

namespace pemmle::ConfigData {

// The texts here are char arrays: `==` between two of them compares addresses, so wrap one in a
// std::string_view to compare characters.
inline constexpr char GAME_NAME[] = "Pemmle";

// Formats and folders.
inline constexpr char TIME_TYPE_S[] = "yyyy-MM-dd HH:mm:ss";
// Case matters in these patterns: MM is the month, mm the minutes.
inline constexpr char TIME_TYPE_DAY_S[] = "yyyy-MM-dd";
// {0} and {1} are filled by position, so the order of the arguments decides the path.
inline constexpr char SEASON_CROWN_PATH[] = "UI/Seasons/{0}/Crown/{1}";
inline constexpr char SEASON_CROWN_BG_PATH[] = "UI/Seasons/{0}/CrownBg/{1}";
// Ends in a slash, so a name can be appended directly.
inline constexpr char SEASON_COMMON_CROWN_PATH[] = "UI/Seasons/CommonCrown/Crown/";
inline constexpr char SEASON_CROWN_SMALL_ICON_PATH[] = "UI/Seasons/CommonCrown/CrownBg/";
inline constexpr char SEASON_BG_PATH_ROOT[] = "UI/Seasons/StarLeagueBg/";
inline constexpr char BUTTERFLY_ROOT[] = "UI/Butterfly/";
inline constexpr char NeedAssign[] = "Need Assign";

// Reference sizes.
inline constexpr float ORIGINAL_SCENE_WIDTH_I_Old = 720.0f;
inline constexpr float ORIGINAL_SCENE_HEIGHT_I_Old = 1280.0f;
// 1.5 times the old reference size on both sides, 720 to 1080 and 1280 to 1920, so the 9:16 shape
// is the same.
inline constexpr int ORIGINAL_SCREEN_WIDTH_I = 1080;
inline constexpr int ORIGINAL_SCREEN_HEIGHT_I = 1920;
inline constexpr int ORIGINAL_CELL_WIDTH_I = 98;
inline constexpr int ORIGINAL_CELL_HEIGHT_I = 92;
inline constexpr int MAX_ROW_CELL_COUNT_I = 13;
inline constexpr int MAX_COLUMN_CELL_COUNT_I = 10;

// Props.
inline constexpr int GOLD_ID = 10010;
inline constexpr int HINT_ID1 = 10002;
inline constexpr int SHUFFLE_ID = 10003;
// The two hint ids are not adjacent, so neither follows from the other by counting.
inline constexpr int HINT_ID2 = 10011;
inline constexpr int FRAME_GOLD_ID = 10015;
inline constexpr int BEE_ID = 10013;
inline constexpr int TILE_HEART_ID = 19001;
inline constexpr int TILE_UNDO_ID = 19002;
inline constexpr int TILE_MAGNETITE_ID = 19003;
inline constexpr int TILE_SHUFFLE_ID = 19004;
// 19005 is skipped, so an id cannot be worked out from its place in this list.
inline constexpr int TILE_FLIPHINT_ID = 19006;
inline constexpr int TILE_TIMEFREEZE_ID = 19007;
inline constexpr int TILE_FLIPSHOWBLOCK_ID = 19008;
inline constexpr int TILE_RESTORE_ID = 19009;
inline constexpr int TILE_MAGNETNEW_ID = 19010;
inline constexpr int TILE_HINTNEW_ID = 19011;

// The tile game's map.
inline constexpr int TILE_MAP_HEIGHT = 2560;
inline constexpr int TILE_ITEM_COUNT_EACH_SECTION = 10;
// 1000 by 1500 is 2:3, a wider shape than the 9:16 reference screen, so one scale factor cannot
// map both sides.
inline constexpr float TILE_VIEWPORT_WIDTH = 1000.0f;
inline constexpr float TILE_VIEWPORT_HEIGHT = 1500.0f;

// Ranges of ids.
inline constexpr int TIME_LIMIT_PROP_ID_START = 20000;
// HINT_ID1 plus 10000.
inline constexpr int TIME_LIMIT_HINT_ID1 = 20002;
inline constexpr int DAILY_GAME_START_ID = 100001;
inline constexpr int ENDLESS_LEVEL_START_ID = 9000001;
// The starts are not in ascending order. A chain of "at least" tests has to begin with the
// largest, or 9000001 would already match 40000.
inline constexpr int NORMAL_GAME_START_ID = 40000;
inline constexpr int FIREBASE_SYNC_PROMPT = 40014;
inline constexpr int MEDAL_START_ID = 1;

// Folders of downloads.
inline constexpr char BusinessDBFileDicName[] = "iapfile/";
// The slash is part of each folder name here, so joining must not add another.
inline constexpr char ADBFileDicName[] = "adfile/";
inline constexpr char LevelFileDirName[] = "levelfile/";
inline constexpr char LevelFileBritishDirName[] = "levelfileBritish/";
inline constexpr char LevelMapDirName[] = "levelmap/";
inline constexpr char LevelMapBritishDirName[] = "levelmapBritish/";
inline constexpr char CodePatchDirName[] = "Fix/";

// The motion of the board and the pan.
inline constexpr int OFF_LINE_TIME = 5;
inline constexpr int BUTTERFLY_MERGE_CONSUME = 2;
inline constexpr float ANIM_TIME_F = 0.5f;
inline constexpr float COLUMN_TIME_F = 0.02f;
inline constexpr float ROW_TIME_F = 0.02f;
// Amplitude and period shape an elastic curve such as ANIM_EASE.
inline constexpr float EASE_AMPLITUDE_F = 0.2f;
inline constexpr float EASE_PERIOD_F = 1.1f;
inline constexpr float SHAKE_TIME_F = 5.0f;
// Outlasts SHUFFLE_TIME_F by 0.1; below 0.5 the wait would end before a motion of that length.
inline constexpr float SHUFFLE_WAIT_TIME_F = 0.6f;
inline constexpr float SHUFFLE_TIME_F = 0.5f;
inline constexpr float JUMP_TIME_F = 0.45f;
// The horizontal range is centred on 0 and allows both directions, while the vertical one is never
// negative.
inline constexpr float JUMP_MIN_X_F = -180;
inline constexpr float JUMP_MAX_X_F = 180;
inline constexpr float JUMP_MIN_Y_F = 0;
inline constexpr float JUMP_MAX_Y_F = 20;
inline constexpr float JUMP_POWER_F = 240;
inline constexpr float DOWN_TIME_F = 0.35f;
inline constexpr float SHUFFLE_COLUMN_T_IME_F = 0;
inline constexpr float SHUFFLE_ROW_TIME_F = 0;
inline constexpr char ANIM_ON_NAME_S[] = "On";
inline constexpr char ANIM_OFF_NAME_S[] = "Off";
inline constexpr Ease ANIM_EASE = Ease::InOutElastic;
inline constexpr float SHAKE_STRENGTH = 22;  ///< degrees
inline constexpr float SHUFFLE_ROTATE = 70;  ///< degrees

}  // namespace pemmle::ConfigData

/// What divides the values in one cell of a sheet.
namespace pemmle::ConfigSeparator {

// The CSV reader ends an unquoted cell at a comma, so a list joined by this one has to stand in
// quotes in the sheet.
inline constexpr char SeparatorComma = ',';
inline constexpr char SeparatorSemicolon = ';';
// A time written as HH:mm:ss holds two of these and would be split into three parts.
inline constexpr char SeparatorColon = ':';
inline constexpr char Underline = '_';
inline constexpr char Slash = '/';
inline constexpr char And = '&';
inline constexpr char Star = '*';
inline constexpr char At = '@';
// The lists in DailyChallengeConfig_Data are joined by this character.
inline constexpr char VLine = '|';
inline constexpr char Dot = '.';

}  // namespace pemmle::ConfigSeparator
