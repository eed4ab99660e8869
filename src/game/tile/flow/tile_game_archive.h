// The save of the tile level in progress. There is one, and it belongs to a board number.
#pragma once

#include <optional>
#include <vector>

namespace pemmle {

class JsonFields;

/// A tile on the board.
struct CacheBlockData {
    void Describe(JsonFields& fields);

    int card = 0;
    int floor = 0;
    int index = 0;  ///< of its block in the board's file
    int posId = 0;
    bool isLook = false;
    float y = 0;
    bool isPropShow = false;
};

/// A tile in the recall area. They are saved column by column, each from the bottom up.
struct CacheWithdrawBlockData {
    void Describe(JsonFields& fields);

    int col = 0;
    int index = 0;
    int card = 0;
};

/// A list that is set to none, was never saved or cannot be read comes back empty.
namespace TileGameArchive {

inline constexpr int kNone = -1;

/// The board number, or `kNone`.
void SetLevelInfo(int pLevelIndex);
int GetCacheLevelInfo();

void SetCreateBlockData(const std::optional<std::vector<CacheBlockData>>& board);
std::vector<CacheBlockData> GetCreateBlockData();
/// The faces in the slot bar.
void SetSelectBlockData(const std::optional<std::vector<int>>& bar);
std::vector<int> GetSelectBlockData();
void SetWithdrawBlockData(const std::optional<std::vector<CacheWithdrawBlockData>>& recallArea);
std::vector<CacheWithdrawBlockData> GetWithdrawBlockData();

void SetTileGamePlayTime(double seconds);
double GetTileGamePlayTime();
void SetPlayonTimes(int times);
int GetPlayonTime();
/// A flip level's clock, and how fast it runs.
void SetRemainingTime(float seconds);
float GetRemainingTime();
void SetTimeScale(float scale);
float GetTimeScale();
/// The tile that waits for its pair, or `kNone`.
void SetSelectedBlock(int block);
int GetSelectedBlock();
void SetClickNum(int taps);
int GetClickNum();
void AddClickNum();

/// For a new activity: everything but the clock's speed, and the stars of the flip levels too.
void ClearSaveData();

}  // namespace TileGameArchive
}  // namespace pemmle
