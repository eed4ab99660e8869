/*
 * Holds three separate aids: a component that overwrites the player's balance and progress when it
 * is created, a component with the release and test switches, and a stopwatch that logs. The
 * stopwatch has a single start time, shared by all its callers.
 */
#include "debug/development_only.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/core/time.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/logging/logger_helper.h"
#include "monetization/store/currency_data.h"
#include "online/platform_util.h"

namespace pemmle {
namespace {

double stopwatchStart = 0;

// A start at 12.0 s read at 12.5 s gives 500.
double ElapsedMilliseconds() {
    return (Time::Real() - stopwatchStart) * 1000;
}

}  // namespace

PEMMLE_COMPONENT(DevelopmentOnly);
PEMMLE_COMPONENT(ConsoleManager);

Ref<ConsoleManager> ConsoleManager::Instance() {
    return Scenes::FindOfType<ConsoleManager>();
}

void ConsoleManager::Init() {
    AppIsRelease = PlatformUtil::GetAppIsRelease(/*ignoreForce=*/false);
    // After this the two switches are always opposites. A forced release counts as a release here.
    UseTestURL = !AppIsRelease;
    LoggerHelper::Log("正式服务器？：{}", AppIsRelease ? "True" : "False");
}

void DevelopmentOnly::Describe(Fields& fields) {
    fields("TotalSwitch", TotalSwitch);
    fields("ruby", ruby);
    fields("worldValue", worldValue);
    fields("subWorldValue", subWorldValue);
    fields("levelValue", levelValue);
    fields("lettershow", lettershow);
}

void DevelopmentOnly::OnCreate() {
    if (!TotalSwitch) return;
    // Tests whether a value was given, not what it is: 0 is written, while an unset field leaves
    // the data alone.
    if (ruby) DataManager::CurrencyData().SetBalance(*ruby);
    if (worldValue) DataManager::LevelData().UnlockedWorld = *worldValue;
    if (subWorldValue) DataManager::LevelData().UnlockedSubWorld = *subWorldValue;
    if (levelValue) DataManager::LevelData().UnlockedLevel = *levelValue;
    // Can only switch the letters on. The flag is static, so it outlasts this scene.
    lettershown |= lettershow;
}

void NETSubTimeUtils::StopWatchStart() {
    stopwatchStart = Time::Real();
}

// Measures from the start, not from the previous record.
void NETSubTimeUtils::StopWatchRecord(std::string_view recordStr) {
    Log::Info("<color=#9400D3>---------------->StopWatch:{}:{}</color>", recordStr, ElapsedMilliseconds());
}

void NETSubTimeUtils::StopWatchStop() {
    Log::Info("StopWatch:STOP:{}", ElapsedMilliseconds());
}

}  // namespace pemmle
