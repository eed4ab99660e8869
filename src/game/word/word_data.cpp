#include "game/word/word_data.h"

#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/model_slot.h"

namespace pemmle {
namespace {

/// The number of the subworld that was asked for last; 0 for none. A restart forgets it.
struct WantedSubWorld {
    int number = 0;
};
constexpr ModelSlot<WantedSubWorld> wantedSubWorld;
/// The subworld whose level file could not be read, and what is wrong with it; 0 for none. The game's files do not
/// change while it runs.
int brokenSubWorld = 0;
std::string brokenProblem;

const SubWorld* LoadedSubWorld(int number) {
    const SubWorld* loaded = DataManager::WordData().GameNormalSubWorld();
    return loaded && loaded->index == number ? loaded : nullptr;
}

void InstallSubWorld(int number, const TextAsset& file) {
    SubWorld subWorld(FromJson<SubWordLayout>(file.text));
    subWorld.index = number;
    DataManager::WordData().SetGameNormalSubWorld(std::move(subWorld));
}

/// Reads a subworld, or tells the player why it cannot. The loading screen goes on either way.
bool TryInstallSubWorld(int number, const std::string& address, const Asset<TextAsset>& file) {
    std::string problem = Assets::Exists<TextAsset>(address) ? "cannot be read" : "is missing";
    if (file) {
        try {
            InstallSubWorld(number, *file);
            return true;
        } catch (const std::exception& error) {
            problem = fmt::format("cannot be read: {}", error.what());
        }
    }
    brokenSubWorld = number;
    brokenProblem = problem;
    DataManager::TellLevelFileDamaged(address, problem);
    if (!DataManager::WordData().GameNormalSubWorld()) {
        EventDispatcher::TriggerEvent(GlobalEvents::DataManagerInitFinish);
    }
    return false;
}

}  // namespace

void DataManager::LoadLevel(int world, int subWorld, Action<> done, Action<> failed) {
    int number = pemmle::LevelData::SubWorldNumber(world, subWorld);
    wantedSubWorld().number = number;
    if (LoadedSubWorld(number)) return done();
    std::string address = fmt::format(Const::LevelText, world, subWorld);
    if (number == brokenSubWorld) {
        TellLevelFileDamaged(address, brokenProblem);
        return failed();
    }

    auto arrived = [number, address, done, failed](Asset<TextAsset> file) {
        if (number != wantedSubWorld().number) return;
        if (LoadedSubWorld(number) || TryInstallSubWorld(number, address, file)) {
            done();
        } else {
            failed();
        }
    };
    ResMgr::LoadAsync<TextAsset>(address, Unowned(arrived));
}

bool DataManager::CanLoadLevel(int world, int subWorld) {
    return pemmle::LevelData::SubWorldNumber(world, subWorld) != brokenSubWorld;
}

const GameLevel* DataManager::GetGameLevel(int world, int subWorld, int level) {
    const SubWorld* loaded = LoadedSubWorld(pemmle::LevelData::SubWorldNumber(world, subWorld));
    return loaded ? loaded->GetGameLevel(level) : nullptr;
}

const GameLevel* DataManager::GetDDGameLevel(int level) {
    const auto& levels = WordData().GameDdlSubWorld.gamelevellist;
    if (auto found = std::ranges::find(levels, level, &GameLevel::level); found != levels.end()) return &*found;
    Log::Error("动态关卡出现了空值");
    return nullptr;
}

}  // namespace pemmle
