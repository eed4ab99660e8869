/*
 * Moves a race turn along from three triggers: a loaded configuration, a won level and the
 * server's replies. A stored room is resumed by uploading its score; without one a room is
 * requested, and its reply starts the turn. Wins raise LevelPass until it meets the target, when
 * the upload's standings lead to a claim, and a granted claim clears the room and asks for the
 * next. The two flags decide whether wins count and whether the buttons show.
 */
#include "events/fastrace/fast_race_play_system.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "events/fastrace/fast_race_data.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"

namespace pemmle {
namespace {

FastRaceData& Race() {
    return DataManager::FastRaceData();
}

bool IsRaceOn() {
    return Race().config && Race().config->CountDown > 0;
}

// Reads the configuration unchecked, so IsRaceOn must have returned true first.
bool IsBelowStartLevel() {
    return DataManager::LevelData().CurrentAbsLevel() < Race().config->StartLevel;
}

/// Whether enough levels are left to reach the finish.
bool LevelEnough() {
    const LevelData& levels = DataManager::LevelData();
    // With 1000 levels and 30 wins needed, level 969 may still start a turn and level 970 may not.
    return levels.CurrentAbsLevel() < levels.ClassicTotalLevelCount() - Race().VictoryLevel();
}

}  // namespace

FastRacePlaySystem& FastRacePlaySystem::Get() {
    return *AppEngine::ssystemManager->GetSystem<FastRacePlaySystem>();
}

void FastRacePlaySystem::InitSystem() {
    ISystem::InitSystem();
    EventDispatcher::AddEventListener(GlobalEvents::FRConfigInited, {this, &FastRacePlaySystem::OnConfigLoad});
}

void FastRacePlaySystem::OnConfigLoad() {
    if (!IsRaceOn()) {
        activityEnable = false;
        return;
    }
    // Set before the branch because both paths read it: below the start level neither sends
    // anything.
    notReachLevel = IsBelowStartLevel();
    if (Race().HasRoom()) {
        UpScore(false);
    } else {
        NewTurnStart();
    }
}

void FastRacePlaySystem::NewTurnStart() {
    if (!LevelEnough()) {
        Log::Info("关卡不足，关闭活动");
        activityEnable = false;
    } else if (!notReachLevel) {
        net.CreateRoom({this, &FastRacePlaySystem::OnRoom});
    }
}

void FastRacePlaySystem::OnRoom(const FastRaceRoomRepData* room) {
    if (!room) return;
    // CreateRoom has stored the room by now, so this tests the stored id; one equal to kNone
    // counts as no room.
    notReachLevel = !Race().HasRoom();
    if (notReachLevel) return;

    activityEnable = true;
    Race().showBegin = true;
    EventDispatcher::TriggerEvent(GlobalEvents::NewRoomEnter);
    CheckButtons();
}

void FastRacePlaySystem::GameWin() {
    if (!activityEnable) {
        // Also after a request for a room that failed.
        bool waitsForRoom = notReachLevel || !Race().HasRoom();
        // A win that asks for a room is not itself counted. IsRaceOn comes first, as it guards the
        // configuration that the level check reads.
        if (waitsForRoom && IsRaceOn() && !IsBelowStartLevel()) {
            // NewTurnStart asks for nothing while this is set.
            notReachLevel = false;
            NewTurnStart();
        }
        return;
    }
    const int target = Race().VictoryLevel();
    // With a target of 10 the count goes 9, 10, 10. The cap keeps the equality below true, so a
    // win after a failed claim uploads and claims again.
    Race().LevelPass = std::min(Race().LevelPass() + 1, target);
    Log::Info("得分满足{}-{}", Race().LevelPass(), target);
    const bool finished = Race().LevelPass() == target;
    if (finished) Log::Info("得分满足");
    UpScore(finished);
}

void FastRacePlaySystem::UpScore(bool getreward, Action<const UploadScoreRepData*> back) {
    if (notReachLevel) return;
    if (!Race().HasRoom()) return NewTurnStart();

    auto onReply = [this, getreward, back, room = Race().RoomId()](const UploadScoreRepData* standings) {
        // Replies can overtake each other, and one about an earlier room says nothing of this turn.
        if (standings && room == Race().RoomId()) OnStandings(*standings, getreward);
        // A reply about an earlier room changes no state here but still reaches the caller.
        back(standings);
    };
    net.UploadScore(Race().LevelPass(), Race().GetPlayerHeadImage(), {this, onReply});
}

void FastRacePlaySystem::OnStandings(const UploadScoreRepData& standings, bool getreward) {
    activityEnable = !standings.IsEnd;
    if (standings.IsEnd) Log::Info("活动结束，关闭活动");

    auto own = std::ranges::find_if(standings.RinkList, &FastRacePerson::IsPlayer);
    // The server's Type decides the win, not the local count, and the prize is claimed even if
    // these standings end the race.
    if (getreward && own != standings.RinkList.end() && own->Type == FastRacePerson::kWinner) GetReward(own->Reward);
}

void FastRacePlaySystem::GetReward(int coinNumber) {
    auto onReply = [this, coinNumber, room = Race().RoomId()](bool granted) {
        // A refusal leaves room and wins as they were. If two claims are granted for one room, the
        // first clears the id and the second stops here, so the prize is added once.
        if (!granted || room != Race().RoomId()) return;
        activityEnable = false;
        Log::Info("领取奖励，关闭活动");
        // These reach the disk together, so the prize is either still on the server or waiting here.
        Race().PendingReward += std::max(coinNumber, 0);
        Race().NewActivityStart();
        CheckButtons();
        // Must follow the reset, because the request for a room carries the stored RoomId.
        NewTurnStart();
    };
    net.Reward({this, onReply});
}

bool FastRacePlaySystem::ShowReward() const {
    return Race().PendingReward() > 0;
}

void FastRacePlaySystem::SetGameButton(Ref<SceneObject> button) {
    gameButton = button;
    CheckButtons();
}

void FastRacePlaySystem::SetWinButton(Ref<SceneObject> button) {
    winButton = button;
    CheckButtons();
}

void FastRacePlaySystem::CheckButtons() const {
    for (const Ref<SceneObject>& button : {gameButton, winButton}) {
        // A button that has not registered is null and is skipped; its setter calls this again, so
        // it gets the right state later.
        if (button) button->SetActive(activityEnable && !notReachLevel);
    }
}

}  // namespace pemmle
