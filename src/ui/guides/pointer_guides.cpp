// The tutorials that point at one thing on the play screen. Their layouts are in assets/layouts/guides.
#include <algorithm>
#include <optional>

#include "analytics/eventlog/game_analytics.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "data/text/language_manager.h"
#include "engine/core/log.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "game/flow/currency_balance.h"
#include "game/word/cell.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "game/word/multi_hint.h"
#include "game/word/normal_hint.h"
#include "game/word/skill_data.h"
#include "game/word/skill_manager.h"
#include "game/word/specific_hint.h"
#include "game/word/swipe_gate.h"
#include "monetization/store/purchase_data.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/guides/novice_guide.h"
#include "ui/guides/tutorials.h"
#include "ui/guides/user_guide.h"
#include "ui/guides/watch_video_guide.h"
#include "ui/widgets/keep_in_sight.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

void ShowHintBar(bool show) {
    EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, show);
}

/// Introduces the shuffle and hint buttons, which are hidden until it closes.
class ShuffleHintButton : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("fakeshuffle", fakeshuffle);
        fields("fakehint", fakehint);
        fields("coinNum", coinNum);
        fields.Handler("GetIt", this, &ShuffleHintButton::GetIt);
    }

    void InitGuide(BaseGame& game) override {
        coinNum->SetText(std::to_string(DataManager::SkillData().NormalHintCost()));
        Follow(fakeshuffle, game.skillManager->shuffle);
        Follow(fakehint, game.skillManager->normalHint->Object());
        ShowHintBar(false);
    }

    void CloseBaseBoard() override {
        ShowHintBar(true);
        NoviceGuide::CloseBaseBoard();
    }

private:
    void GetIt() { ReportDataManager::Hint1_teach(); }

    Ref<SceneObject> fakeshuffle, fakehint;
    Ref<Text> coinNum;
};

/// Points at the counter of extra words.
class BonusGuide : public NoviceGuide {
public:
    void InitGuide(BaseGame& game) override {
        game.extraWords->ShowExtraWord(true);
        Lift(*game.extraWords->extraWordCanvasObj);
        PointAt({game.extraWords->extraWordCanvasObj});
    }
};

/// The same, to say that short words do not count in this level.
class DisableWordGuide : public BonusGuide {
public:
    void Describe(Fields& fields) override { fields("text", text); }

    void InitGuide(BaseGame& game) override {
        BonusGuide::InitGuide(game);
        text->SetText(LanguageManager::Get("No_Hand_Gui_Des", game.extraWords->DisableWord()));
    }

private:
    Ref<Text> text;
};

/// Points at the counter of moves, in a scene that has one.
class ReduceMovesGuide : public NoviceGuide {
public:
    void Describe(Fields& fields) override { fields("outlineObj", outlineObj); }

    void InitGuide(BaseGame&) override {
        UPlayerPrefs::SetBool(PrefKeys::NoviceGuidance_ReduceMoves, true);
        Ref<SceneObject> counter = Scenes::Find("MovesWithCollect");
        if (!counter) return;
        Lift(*counter);
        Follow(outlineObj, counter);
        outlineObj->SetActive(true);
    }

    void CloseBaseBoard() override {
        GameAnalytics::LogEvent("FinishReduceMovesGuide");
        NoviceGuide::CloseBaseBoard();
    }

private:
    Ref<SceneObject> outlineObj;
};

/// Lights up the word whose cells carry coins, and puts its card just below that word, or the nearest place below or
/// above it that leaves the board and the wheel in sight.
class ChallengeGuide : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("card", card);
        fields.Handler("ClickIt", this, &ChallengeGuide::ClickIt);
    }

    void InitGuide(BaseGame& game) override {
        std::optional<float> lowest;
        std::vector<Ref<SceneObject>> word;
        for (const Ref<Cell>& cell : game.allCells) {
            if (!cell->isCoin) continue;
            Lift(cell->Object());
            word.emplace_back(cell->Object());
            const float bottom = Object().ToLocal(cell->Object().WorldRect().min).y;
            lowest = std::min(lowest.value_or(bottom), bottom);
        }
        if (lowest && card) PlaceCardBelow(*lowest);
        PointAt(word);
    }

private:
    /// Room for the card's tail, in the board's units.
    static constexpr float kTailRoom = 70;

    /// The board and the card are placed from different edges, so on a tall screen they would drift apart.
    void PlaceCardBelow(float wordBottom) {
        const float top = Object().ToLocal(card->WorldPosition()).y + card->Size().y / 2;
        card->Place().anchoredPosition.y += wordBottom - kTailRoom - top;
    }

    void ClickIt() { ReportDataManager::Extraword_explain(); }

    Ref<SceneObject> card;
};

/// Lights up the cell that the butterfly sits on.
class DailyMoreGuide : public NoviceGuide {
public:
    void InitGuide(BaseGame& game) override {
        int useful = 0;
        for (int i = 0; i < std::ssize(game.allCells); ++i) {
            if (!game.board.Cells()[i].hasFlower) continue;
            Lift(game.allCells[i]->Object());
            ++useful;
        }
        LoggerHelper::Log("----------- usefulList {}", useful);
    }
};

/// Points at the way into the shop.
class RemoveAdsGuide : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("storeButton", storeButton);
        fields.Handler("GotIt", this, &RemoveAdsGuide::GotIt);
        fields.Handler("OnClickStore", this, &RemoveAdsGuide::OnClickStore);
    }

    void InitGuide(BaseGame&) override {
        balance = LevelMaster::instance->Object().GetInChildren<CurrencyBalance>();
        if (!balance) return;
        Lift(balance->Object());
        Follow(storeButton, balance->Object());
    }

private:
    void GotIt() { ReportDataManager::Removeads_explain(); }

    void OnClickStore() {
        if (DataManager::ShopData().ShowNoAdsSale()) DataManager::ShopData().ShowNoAdsSale = false;
        UserGuide::EndGuide();
        if (balance) balance->Object().Get<Button>()->Click();
    }

    Ref<SceneObject> storeButton;
    Ref<CurrencyBalance> balance;
};

/// Has the player use the specific hint once, for nothing. Its first panel points at the hint, over a copy of the
/// button that says it is free; the second asks for a cell, from a gap in the board beside one. The hint ends the guide
/// when one is picked, and the tutorial then leaves one (`LevelGuides::OnFreeTryTaken`).
class GuideSpecificHint : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("firstBoard", firstBoard);
        fields("secondBoard", secondBoard);
        fields("guideButton", guideButton);
        fields("fakeButton", fakeButton);
        fields.Handler("ButtonClick", this, &GuideSpecificHint::ButtonClick);
    }

    void InitGuide(BaseGame& game) override {
        cells = game.allCells;
        hint = game.skillManager->specificHint;
        // The copy says "Free" in their place.
        hint->SetCoveredByGuide(true);
        Follow(guideButton->Object(), hint->Object());
        EventDispatcher::AddEventListener(GlobalEvents::SelectACell, {this, &GuideSpecificHint::OnSelectACell});
        ReportDataManager::Hint2TeachChoose();
    }

    void CloseBaseBoard() override {
        Uncover();
        NoviceGuide::CloseBaseBoard();
    }

protected:
    void OnDestroy() override { Uncover(); }

private:
    void ButtonClick() {
        hint->freeTime = true;
        if (!hint->isActive) hint->SpecificHintClick();
        guideButton->interactable = false;  // it still covers the real button, which would cancel
        // The copy steps behind the real button, which now shows how to give up. Its count shows again once the try has
        // left it one.
        fakeButton->SetActive(false);
        HidePanel(firstBoard);
        PlaceBesideASquare(*secondBoard);
        secondBoard->SetActive(true);
        LevelMaster::instance->userGuide->SetMaskState(false);
        ReportDataManager::Hint2_teach_use();
    }

    void OnSelectACell() {
        HidePanel(secondBoard);
        Uncover();
        DataManager::PropStatisticsData().AddReward(RewardLocation::GuidUse, {.hint2 = 1});
    }

    void Uncover() {
        if (hint) hint->SetCoveredByGuide(false);
    }

    /// Puts a panel whose tail is on its right edge just left of the first square with room for it there, in the
    /// board's space, so that it points at that square and covers none; the wheel, the hint's prompt and the buttons
    /// lie below the board. Where no square has the room, the panel stays where the layout puts it.
    void PlaceBesideASquare(SceneObject& panel) const {
        const Rect screen = Object().LocalRect();
        const Vec2 size = panel.Size();
        std::vector<Rect> squares;
        for (const Ref<Cell>& cell : cells) {
            if (cell) squares.push_back(InGuide(cell->Object().WorldRect()));
        }
        for (const Rect& square : squares) {
            const Vec2 centre{square.min.x - kTailRoom - size.x / 2, square.Center().y};
            const Rect spot{centre - size / 2, centre + size / 2};
            const bool clear =
                std::ranges::all_of(squares, [&](const Rect& other) { return spot.Intersection(other).Empty(); });
            if (!clear || spot.min.x < screen.min.x + kEdgeRoom) continue;
            panel.SetWorldPosition(Object().ToWorld(centre));
            return;
        }
    }

    Rect InGuide(const Rect& world) const { return {Object().ToLocal(world.min), Object().ToLocal(world.max)}; }

    /// What the tail reaches out past the panel's edge, and a little air before the square.
    static constexpr float kTailRoom = 48;
    /// Kept free at the window's edge.
    static constexpr float kEdgeRoom = 16;

    Ref<SceneObject> firstBoard, secondBoard, fakeButton;
    Ref<Button> guideButton;
    Ref<SpecificHint> hint;
    CellList cells;
};

/// Points at the rocket, and uses one of the two that its window gave as it closes.
class MultiHintGuide : public NoviceGuide {
public:
    void Describe(Fields& fields) override { fields("fakehint", fakehint); }

    void InitGuide(BaseGame& game) override {
        DataManager::PropStatisticsData().AddReward(RewardLocation::GuidUse, {.hint3 = 1});
        multiHint = game.skillManager->multiHint;
        Follow(fakehint, multiHint->Object());
        ShowHintBar(false);
    }

    void CloseBaseBoard() override {
        ShowHintBar(true);
        multiHint->MultiHintClick();
        NoviceGuide::CloseBaseBoard();
    }

private:
    Ref<SceneObject> fakehint;
    Ref<MultiHint> multiHint;
};

/// Announces the multi hint and leads into its tutorial or, for the locked button, says when it will come.
class MultiHintGuideDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("lockText", lockText);
        fields("unlockText", unlockText);
    }

    void Close() override {
        if (!ResponseClick()) return;
        const bool leadsOn =
            ArgOr<DialogData>(0).para != MultiHint::kLockedClick && SceneNames::IsPlayScene(Scenes::ActiveName());
        UIWindowBase::Close();
        if (leadsOn) LevelMaster::instance->userGuide->InitUserGuide(UserGuide::GuideType::MultiHint);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        const SkillData& skills = DataManager::SkillData();
        unlockText->GetInChildren<Text>(Include::Inactive)
            ->SetText(LanguageManager::Get("Guide_Powerful_Des1", skills.MultiHintCost()));
        const bool unlocked = skills.MultiHintUnlock();
        unlockText->SetActive(unlocked);
        lockText->SetActive(!unlocked);
    }

private:
    Ref<SceneObject> lockText, unlockText;
};

/// Explains the stars of the daily level's progress bar, which is its sibling.
class StarGuide : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields.Handler("ClickOk", this, &StarGuide::ClickOk);
    }

protected:
    void OnStart() override {
        progressBar = Object().Parent()->Find("DailyProgressComp");
        if (progressBar) Sorting::Lift(*progressBar, Sorting::kAboveAll);
        if (Ref<KeepsClear> bubble = content->GetInChildren<KeepsClear>()) bubble->PointAt(progressBar);
        content->SetScale(0);
        Tween::Scale(content, 1, kScaleTime);
        Tutorials::Hold(*this);
    }

private:
    static constexpr float kScaleTime = 0.3f;

    void ClickOk() {
        PlaySFX("btn_normal.wav");
        Tween::Scale(content, 0, kScaleTime).OnComplete({this, [this] {
                                                             Sorting::Lower(progressBar);
                                                             Destroy(Object());
                                                         }});
    }

    Ref<SceneObject> content, progressBar;
};

}  // namespace

PEMMLE_COMPONENT(ShuffleHintButton);
PEMMLE_COMPONENT(BonusGuide);
PEMMLE_COMPONENT(DisableWordGuide);
PEMMLE_COMPONENT(ReduceMovesGuide);
PEMMLE_COMPONENT_NAMED(ChallengeGuide, "ChallengeGuid");
PEMMLE_COMPONENT(DailyMoreGuide);
PEMMLE_COMPONENT(RemoveAdsGuide);
PEMMLE_COMPONENT(GuideSpecificHint);
PEMMLE_COMPONENT_NAMED(MultiHintGuide, "MultiHintGuid");
PEMMLE_COMPONENT(MultiHintGuideDialog);
PEMMLE_COMPONENT_NAMED(StarGuide, "StarGuid");
PEMMLE_COMPONENT(WatchVideoGuide);

void WatchVideoGuide::Describe(Fields& fields) {
    fields("target", target);
    fields.Handler("GotItClick", this, &WatchVideoGuide::GotItClick);
}

void WatchVideoGuide::OnStart() {
    Log::Info("cancontrol false watchvideo start");
    if (!target) target = Object().Parent();
    ForbidSwiping(*LevelMaster::instance->gamePtr);
    LevelMaster::instance->userGuide->SetMaskState(true);
    Sorting::Lift(*target);
    if (Ref<KeepsClear> bubble = Object().GetInChildren<KeepsClear>(Include::Inactive)) bubble->PointAt(target);
    isShowing = true;
}

void WatchVideoGuide::OnDisable() {
    // The button also goes away by itself, and must not leave the mask behind.
    if (!std::exchange(isShowing, false) || Object().Parent()->IsBeingDestroyed()) return;
    UserGuide::EndGuide();
    Sorting::Lower(target);
    Destroy(Object());
}

void WatchVideoGuide::GotItClick() {
    PlaySFX("btn_normal.wav");
    Destroy(Object());
}

}  // namespace pemmle
