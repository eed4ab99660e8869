// What the first scene shows while the game starts, and where it leads.
#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_records.h"
#include "data/models/process_data.h"
#include "data/storage/u_player_prefs.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "game/flow/classic_entry.h"
#include "game/word/word_data.h"

namespace pemmle {
namespace {

/// When a new player first came, as seconds since 1970; empty until then.
constexpr char kActiveTimeKey[] = "ActiveTime";

std::string GetActiveTime() {
    return UPlayerPrefs::GetString(kActiveTimeKey);
}

void SetActiveTime(std::string time) {
    UPlayerPrefs::SetString(kActiveTimeKey, std::move(time));
}

}  // namespace

/// The progress bar. Once the game is ready it opens level 1 for a new player, and the home screen for anyone else.
class Main : public Component {
public:
    void Describe(Fields& fields) override {
        fields("progressText", progressText);
        fields("loading", loading);
    }

protected:
    void OnCreate() override {
        EventDispatcher::AddEventListener(GlobalEvents::DataManagerInitFinish, {this, &Main::StartLoading});
    }

    void Update() override {
        if (progress < kCreepLimit) progress = Lerp(progress, kCreepLimit, kCreepRate);
        loading->fillAmount = progress / kComplete;
        progressText->SetText(fmt::format("{}%", static_cast<int>(progress)));
    }

private:
    /// One signal comes when the services have started, and one when the player's levels are loaded.
    static constexpr int MaxCount = 2;
    static constexpr float kComplete = 100;
    /// While nothing is known, the bar creeps on by a part of the way that is left.
    static constexpr float kCreepLimit = 99;
    static constexpr float kCreepRate = 0.01f;
    static constexpr float kFullBarTime = 0.5f;
    static constexpr float kHomeDelay = 0.4f;

    void StartLoading() {
        if (++currentCount != MaxCount) return;
        StartRoutine(LoadNextScene());
        ReportDataManager::Home_loaded_start();
    }

    Routine LoadNextScene() {
        // Without a level file to play, even someone new is better off at home, where the game says what is wrong.
        const bool firstRun =
            !UPlayerPrefs::GetBool(PrefKeys::PrivacyPolicyShown) && DataManager::WordData().GameNormalSubWorld();
        if (!firstRun) DataManager::ProcessData().FromInitToLogin = true;

        std::shared_ptr<SceneLoad> load = Scenes::Load(firstRun ? SceneNames::kPlay : SceneNames::kHome, false);
        while (load->progress < SceneLoad::kReady) {
            SetLoadingProgress(Lerp(kComplete / 2, kComplete, load->progress));
            co_await NextFrame();
        }
        SetLoadingProgress(kComplete);
        co_await Seconds(kFullBarTime);

        if (firstRun) {
            UPlayerPrefs::SetBool(PrefKeys::PrivacyPolicyShown, true);
            ClassicEntry::LoadLastClassicLevel();
        } else {
            co_await Seconds(kHomeDelay);
            ReportDataManager::Home_loaded_end();
            ReportDataManager::Loadlevel1();
        }
        load->allowActivation = true;
    }

    void SetLoadingProgress(float value) { progress = std::max(progress, value); }

    Ref<Text> progressText;
    Ref<Image> loading;
    int currentCount = 0;
    float progress = 0;
};
PEMMLE_COMPONENT(Main);

/// Notes when the game was first started.
class FirstSceneController : public Component {
protected:
    void OnCreate() override {
        PlayerRecords::SetPlayerOnToday();
        if (DataManager::LevelData().UnlockedLevel() == 0 && GetActiveTime().empty()) {
            SetActiveTime(std::to_string(XUtils::UTCDateTimeToTimeStamp(Time::UtcNow())));
        }
    }
};
PEMMLE_COMPONENT(FirstSceneController);

}  // namespace pemmle
