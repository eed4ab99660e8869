// The fast race's entry button, the window with its standings, and the one that pays its prize.

#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/slider.h"
#include "events/fastrace/fast_race_data.h"
#include "events/fastrace/fast_race_play_system.h"
#include "events/offline_note.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"
#include "game/word/ruby_fly_command.h"
#include "monetization/store/currency_data.h"
#include "online/photo.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/guides/tutorials.h"
#include "ui/widgets/keep_in_sight.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Stays active itself, while the race shows and hides its `button`. A new race's tip is lit by the button that the
/// player can see: the play screen's or the win panel's, whichever is up, once no window or tutorial lies over it.
class FastRaceGameButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gameButton", gameButton);
        fields("button", button);
        fields("fastraceTip", fastraceTip);
        fields.Handler("ClickButton", this, &FastRaceGameButton::ClickButton);
    }

protected:
    void OnStart() override {
        if (Scenes::ActiveName() == SceneNames::kDaily) return;  // it shares the play screen, but its wins don't count
        if (gameButton) {
            FastRacePlaySystem::Get().SetGameButton(button);
        } else {
            FastRacePlaySystem::Get().SetWinButton(button);
        }
        // The button waits for the server's room; a player who has raced before is told why it does not come, as the
        // tournament and the tile game tell of theirs.
        if (!button->ActiveSelf() && DataManager::FastRaceData().ActivityID() != FastRaceData::kNone) {
            OfflineNote::TellIfOffline("FastRace_Offline");
        }
        joined = true;
        CheckBegin();
        EventDispatcher::AddEventListener(GlobalEvents::NewRoomEnter, {this, &FastRaceGameButton::CheckBegin});
    }

    /// A tip that is due waits until it can be seen.
    void Update() override {
        if (DataManager::FastRaceData().showBegin) CheckBegin();
    }

    /// What brings the tip into sight runs frames of its own: a panel that slides in, a window or a tutorial that ends.
    double StillFor() const override { return kStillForever; }

private:
    static constexpr float kClickPause = 0.5f;

    void CheckBegin() {
        if (!joined || !fastraceTip || !TipInSight()) return;
        if (std::exchange(DataManager::FastRaceData().showBegin, false)) fastraceTip->SetActive(true);
    }

    bool TipInSight() const {
        if (!Object().ActiveInScene() || !PopupChecker::MayShowIn(Object())) return false;
        if (gameButton && StaticUI::Instance().isWinDialogShowing) return false;  // the win panel lies over the screen
        return LiesInWindow(*fastraceTip);
    }

    static bool LiesInWindow(const SceneObject& object) {
        constexpr float kSlack = 1;  // pixels
        const Rect box = object.WorldRect();
        const Vec2 low = Screen::WorldToScreen(box.min), high = Screen::WorldToScreen(box.max);
        const Vec2 window = Screen::Size();
        return low.x >= -kSlack && low.y >= -kSlack && high.x <= window.x + kSlack && high.y <= window.y + kSlack;
    }

    void ClickButton() {
        if (!std::exchange(canclick, false)) return;
        // Not the button's own routine, which would end, and leave it dead, if the button were hidden meanwhile.
        Timer::Schedule(Loom::Current(), kClickPause, {this, [this] { canclick = true; }});
        UIManager::OpenUIAsync(FastRacePlaySystem::Get().ShowReward() ? UIKeys::FastRaceGiftDialog
                                                                      : UIKeys::FastRaceDialog);
    }

    bool gameButton = true;  ///< false on the win panel
    Ref<SceneObject> button, fastraceTip;
    bool canclick = true;
    bool joined = false;  ///< takes part in the race, which the daily level's copy does not
};
PEMMLE_COMPONENT(FastRaceGameButton);

/// Hides itself again, each time it is shown, once it has been in sight for a while: a window or a tutorial that comes
/// over it holds the count. It steps out of sight while a tutorial is in the way, whose card needs the room beside the
/// board.
class FastRaceTips : public Component {
    static constexpr float kShowTime = 3;

    void OnEnable() override {
        shownFor = 0;
        StepAside(Tutorials::InTheWay());
    }

    void Update() override {
        StepAside(Tutorials::InTheWay());
        if (!InSight()) return;
        shownFor += Time::Delta();
        if (shownFor >= kShowTime) Object().SetActive(false);
    }

    double StillFor() const override { return InSight() ? Time::RealSecondsFor(kShowTime - shownFor) : kStillForever; }

    bool InSight() const { return PopupChecker::MayShowIn(Object()); }

    void StepAside(bool aside) {
        CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
        if (group.alpha == (aside ? 0 : 1)) return;
        group.alpha = aside ? 0 : 1;
        if (Ref<KeepInSight> kept = Object().Get<KeepInSight>()) kept->SetEnabled(!aside);
    }

    float shownFor = 0;
};
PEMMLE_COMPONENT(FastRaceTips);

/// A lane of the track: red for the player, blue for the others.
class FastRaceItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("playerRedSlider", red.slider);
        fields("redRank", red.rank);
        fields("redphoto", red.photo);
        fields("playerBlueSlider", blue.slider);
        fields("blueRank", blue.rank);
        fields("bluephoto", blue.photo);
        fields("rankObj", rankObj);
        fields("rankText", rankText);
    }

    void SetPlayerInfo(const FastRacePerson& info) {
        const FastRaceData& race = DataManager::FastRaceData();
        const bool own = info.IsPlayer();
        red.slider->Object().SetActive(own);
        blue.slider->Object().SetActive(!own);

        const Runner& runner = own ? red : blue;
        runner.slider->SetValue(XUtils::GetPercent(info.Score, race.VictoryLevel()));
        runner.rank->SetText(std::to_string(info.Rink));
        if (own) {
            SetOwnHead(*runner.photo);
        } else {
            SetHead(*runner.photo, info.HeadImg);
        }

        bool finished = info.Type == FastRacePerson::kWinner || info.Score >= race.VictoryLevel();
        rankObj->SetActive(info.Reward > 0 && !finished);
        rankText->SetText(fmt::format("x{}", info.Reward));
    }

private:
    struct Runner {
        Ref<Slider> slider;
        Ref<Text> rank;
        Ref<Photo> photo;
    };

    /// The same face as in the rankings. The name that goes to the server is that of the head before it.
    static void SetOwnHead(Photo& picture) {
        picture.sprite = WeekendRankManager::GetHeaderIcon(InsightRankData::HeadIndex());
        picture.url = InsightRankData::HeadUrl();
        picture.Load();
    }

    static void SetHead(Photo& picture, const std::string& headImg) {
        if (headImg.starts_with("head_")) {
            picture.sprite = SpriteAtlas("TournameyHeadAtlas.spriteatlas").GetSprite(headImg);
        } else {
            picture.url = headImg;
        }
        picture.Load();
    }

    Runner red, blue;
    Ref<SceneObject> rankObj;  ///< the prize that is still to be won
    Ref<Text> rankText;
};
PEMMLE_COMPONENT(FastRaceItem);

class FastRaceDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("items", items);
        fields("TargetLevels", TargetLevels);
        fields("okButton", okButton);
        fields("timeText", timeText);
        fields("loading", loading);
        fields("NetError", NetError);
        fields("RaceUI", RaceUI);
        fields("RaceOut", RaceOut);
        fields("Time", timeDisplay);
        fields("textDes", textDes);
        fields.Handler("ClickHelp", this, &FastRaceDialog::ClickHelp);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        okButton->SetText(LanguageManager::Get("FastRace_Play"));
        FastRacePlaySystem::Get().UpScore(false, {this, &FastRaceDialog::UpScoreBack});
    }

    void Update() override { timeText->SetText(XUtils::GetLastTime(SecondsLeft(endsAt) * kMillisecondsInSecond)); }

    /// Until its text changes; under the help it waits for the help to go.
    double StillFor() const override {
        if (Object().CoverInScene() != Cover::None) return kStillForever;
        // The text shows whole minutes, or whole hours while days are left, and stays on nought.
        const std::int64_t left = SecondsLeft(endsAt);
        if (left == 0) return kStillForever;
        constexpr std::int64_t kSecondsInDay = 86400;
        const std::int64_t unit = left >= kSecondsInDay ? 3600 : 60;
        constexpr double kPast = 1e-3;
        return SecondsUntilTick(endsAt) + static_cast<double>(left % unit) + kPast;
    }

private:
    static constexpr std::int64_t kMillisecondsInSecond = 1000;
    static constexpr int kMilestones = 3;

    void UpScoreBack(const UploadScoreRepData* data) {
        loading->SetActive(false);
        NetError->SetActive(!data);
        if (!data) return;

        RaceUI->SetActive(true);
        SetPlayerInfo(*data);
        RaceOut->SetActive(data->IsEnd);
        timeDisplay->SetActive(!data->IsEnd);
        textDes->SetActive(!data->IsEnd);
        if (data->IsEnd) okButton->SetText(LanguageManager::Get("Event_GotIt"));
    }

    void SetPlayerInfo(const UploadScoreRepData& data) {
        const int stretch = DataManager::FastRaceData().VictoryLevel() / kMilestones;
        for (int i = 0; i < std::ssize(TargetLevels); ++i) TargetLevels[i]->SetText(std::to_string(stretch * (i + 1)));

        Log::Info("房间人数:{}", data.RinkList.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->Object().SetActive(i < data.RinkList.size());
            if (i < data.RinkList.size()) items[i]->SetPlayerInfo(data.RinkList[i]);
        }
        endsAt = Time::UtcNow() + std::chrono::milliseconds(data.CountDown);
    }

    void ClickHelp() { UIManager::OpenUIAsync(UIKeys::FastRaceHelpDialog); }

    std::vector<Ref<FastRaceItem>> items;
    std::vector<Ref<Text>> TargetLevels;
    Ref<Text> okButton, timeText;
    Ref<SceneObject> loading, NetError, RaceUI, RaceOut, timeDisplay, textDes;
    UtcTime endsAt;  ///< on the wall clock, so that the clock also runs while the help covers it
};
PEMMLE_COMPONENT(FastRaceDialog);

/// Closed without collecting, it leaves the prize waiting.
class FastRaceGiftDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("reward", reward);
        fields("coinTran", coinTran);
        fields("btn", btn);
        fields.Handler("OK", this, &FastRaceGiftDialog::OK);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        reward->SetText(fmt::format("x {}", DataManager::FastRaceData().PendingReward()));
    }

    /// Being covered by another window drops the timer.
    void OnShow() override {
        if (!btn->ActiveSelf()) CloseSoon();
    }

private:
    static constexpr float kCoinFlightTime = 1.2f;
    static constexpr float kLingerTime = 1;

    void OK() {
        if (!ResponseClick()) return;
        btn->SetActive(false);
        PrefData<int>& pending = DataManager::FastRaceData().PendingReward;
        DataManager::CurrencyData().CreditBalance(pending(), RubyAniType::MoreCoin, kCoinFlightTime);
        pending = 0;
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, coinTran});
        CloseSoon();
    }

    void CloseSoon() {
        Timer::Schedule(this, kLingerTime, [this] { Close(); });
    }

    Ref<Text> reward;
    Ref<SceneObject> coinTran, btn;
};
PEMMLE_COMPONENT(FastRaceGiftDialog);

}  // namespace
}  // namespace pemmle
