/*
 * Stores each part of a level in progress as its own `UPlayerPrefs` entry, with no copy kept in
 * memory, so a getter reads back what its setter last put there. Plain numbers go in as they are,
 * while the three lists are turned into JSON text first. The parts are written independently of
 * each other, so a caller that saves a level has to set each one that changed.
 */
#include "game/tile/flow/tile_game_archive.h"

#include "data/storage/u_player_prefs.h"
#include "framework/logging/logger_helper.h"
#include "game/tile/flow/tile_keys.h"

namespace pemmle {

// The quoted names become the field names in the stored JSON, so renaming one would cut existing
// saves off from that value.
void CacheBlockData::Describe(JsonFields& fields) {
    fields("card", card);
    fields("floor", floor);
    fields("index", index);
    fields("posId", posId);
    fields("isLook", isLook);
    fields("y", y);
    fields("isPropShow", isPropShow);
}

void CacheWithdrawBlockData::Describe(JsonFields& fields) {
    fields("col", col);
    fields("index", index);
    fields("card", card);
}

namespace TileGameArchive {
namespace {

constexpr char kLevel[] = "TileGameArchiveLevel";
constexpr char kBoard[] = "TileGameCreateDataList";
constexpr char kBar[] = "TileGameSelectDataList";
constexpr char kRecallArea[] = "TileGameWithdrawDataList";
constexpr char kPlayTime[] = "TileGamePlayTime";
constexpr char kPlayons[] = "TileGamePlayonTimes";
constexpr char kRemainingTime[] = "TileGameRemainingTime";
constexpr char kSelected[] = "TileGameFlipSelected";
constexpr char kTimeScale[] = "TileGameTimeScale";
constexpr char kClicks[] = "TileGameClickNum";

}  // namespace

void SetLevelInfo(int pLevelIndex) {
    UPlayerPrefs::SetInt(kLevel, pLevelIndex);
}

// A level that was never saved gives the same answer as a cleared one, because the default is
// `kNone` too.
int GetCacheLevelInfo() {
    return UPlayerPrefs::GetInt(kLevel, kNone);
}

void SetCreateBlockData(const std::optional<std::vector<CacheBlockData>>& board) {
    UPlayerPrefs::SetString(kBoard, ToJson(board));
}

std::vector<CacheBlockData> GetCreateBlockData() {
    return UPlayerPrefs::GetObject<std::vector<CacheBlockData>>(kBoard);
}

void SetSelectBlockData(const std::optional<std::vector<int>>& bar) {
    UPlayerPrefs::SetString(kBar, ToJson(bar));
}

std::vector<int> GetSelectBlockData() {
    return UPlayerPrefs::GetObject<std::vector<int>>(kBar);
}

void SetWithdrawBlockData(const std::optional<std::vector<CacheWithdrawBlockData>>& recallArea) {
    UPlayerPrefs::SetString(kRecallArea, ToJson(recallArea));
}

std::vector<CacheWithdrawBlockData> GetWithdrawBlockData() {
    return UPlayerPrefs::GetObject<std::vector<CacheWithdrawBlockData>>(kRecallArea);
}

void SetTileGamePlayTime(double seconds) {
    LoggerHelper::Log("SetTileGamePlayTime:{}", seconds);
    UPlayerPrefs::SetDouble(kPlayTime, seconds);
}

double GetTileGamePlayTime() {
    const double seconds = UPlayerPrefs::GetDouble(kPlayTime);
    LoggerHelper::Log("GetTileGamePlayTime:{}", seconds);
    return seconds;
}

void SetPlayonTimes(int times) {
    UPlayerPrefs::SetInt(kPlayons, times);
}

int GetPlayonTime() {
    return UPlayerPrefs::GetInt(kPlayons);
}

void SetRemainingTime(float seconds) {
    UPlayerPrefs::SetFloat(kRemainingTime, seconds);
}

float GetRemainingTime() {
    return UPlayerPrefs::GetFloat(kRemainingTime);
}

void SetTimeScale(float scale) {
    UPlayerPrefs::SetFloat(kTimeScale, scale);
}

// Defaults to 1 and not to 0, so that a clock without a stored speed still runs.
float GetTimeScale() {
    return UPlayerPrefs::GetFloat(kTimeScale, 1);
}

void SetSelectedBlock(int block) {
    UPlayerPrefs::SetInt(kSelected, block);
}

int GetSelectedBlock() {
    return UPlayerPrefs::GetInt(kSelected, kNone);
}

void SetClickNum(int taps) {
    UPlayerPrefs::SetInt(kClicks, taps);
}

int GetClickNum() {
    return UPlayerPrefs::GetInt(kClicks);
}

void AddClickNum() {
    SetClickNum(GetClickNum() + 1);
}

// The clock's speed is left alone here; `TileGameManager::Init` sets it back to 1.
void ClearSaveData() {
    SetLevelInfo(kNone);
    SetSelectedBlock(kNone);
    SetRemainingTime(0);
    SetPlayonTimes(0);
    SetTileGamePlayTime(0);
    SetClickNum(0);
    // The last two keys belong to `TileGameManager`, which keeps the granted flip rewards and the
    // owed win page under them. A win page that has not opened yet is therefore given up with the
    // save.
    for (const char* key : {kBoard, kBar, kRecallArea, TileKeys::LevelRewards, TileKeys::WinPage})
        UPlayerPrefs::SetString(key, "");
}

}  // namespace TileGameArchive
}  // namespace pemmle
