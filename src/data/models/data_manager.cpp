#include "data/models/data_manager.h"

#include "data/config/ab_testing.h"
#include "data/models/level_data.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/log_output.h"
#include "engine/loop.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {
namespace {

constexpr char kDailySignCountKey[] = "DailySignCount";

std::vector<std::shared_ptr<void> (*)()> droppedAtRestart;
std::vector<std::shared_ptr<RepGiftData>> giftDatas;

}  // namespace

void DataManager::TellLevelFileDamaged(const std::string& address, std::string_view problem) {
    // The level files come with the game, so one that is missing or cannot be read means that the install is damaged.
    Log::TellPlayer(
        fmt::format("Some of the game's files are damaged, so this level cannot be played. Please reinstall "
                    "Pemmle.\n\n(The level file {} {}.)",
                    address, problem));
}

void detail::DropAtRestart(std::shared_ptr<void> (*drop)()) {
    droppedAtRestart.push_back(drop);
}

void DataManager::Clear() {
    // The restart may have been asked for by a model, or by code that holds one, so their memory outlasts the frame.
    std::vector<std::shared_ptr<void>> dropped;
    for (auto drop : std::exchange(droppedAtRestart, {})) dropped.push_back(drop());
    Loop::Post(Unowned([dropped = std::move(dropped)] {}));

    GiftData = nullptr;
    giftDatas.clear();
}

const std::vector<std::shared_ptr<RepGiftData>>& DataManager::GiftDatas() {
    return giftDatas;
}

void DataManager::SetGiftDatas(std::vector<std::shared_ptr<RepGiftData>> offers) {
    LoggerHelper::LogRed("GiftDatas被重新设置");
    giftDatas = std::move(offers);
}

std::string DataManager::DailySignCount() {
    return UPlayerPrefs::GetString(kDailySignCountKey, "0|0");
}

void DataManager::SetDailySignCount(std::string count) {
    UPlayerPrefs::SetString(kDailySignCountKey, std::move(count));
}

bool DataHelper::IsNewPlayer() {
    return DataManager::LevelData().CurrentAbsUnlockLevel() < 2;
}

GroupType DataHelper::GetGroupType() {
    return DataManager::ABTestingData().GType();
}

}  // namespace pemmle
