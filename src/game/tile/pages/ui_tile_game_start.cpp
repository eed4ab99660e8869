// The level map, the tile scene's home page, and the page that sells a replay from it.
#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "engine/layout/fields.h"
#include "engine/widgets/scroll_view.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "game/flow/scene_load_manager.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/pages/ui_map_section.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/tile_prop_manager.h"
#include "monetization/store/currency_data.h"
#include "ui/pages/page_manager.h"
#include "ui/widgets/ui_count_down.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace ShownMapProgress;
using namespace TileMapGeometry;

constexpr float kTakeOffDelay = 1;
// The whole flight takes this long however many levels it crosses: airplaneMove divides it among
// the hops.
constexpr float kFlightTime = 0.5f;
constexpr float kPause = 0.5f;
constexpr float kScrollTimePerLevel = 0.4f;
constexpr float kLongestScroll = 2;
/// Sections are made this far ahead of the screen's edges.
constexpr float kLookAhead = 400;

// The guide's prefab, and the id of the text that LocalLanguage::Item looks up for it.
struct MapGuide {
    const char* address;
    int textId;
};
constexpr MapGuide kActivityOpenGuide{"UITileGameGuideStartGame.prefab", 95027};
constexpr MapGuide kQuickEnterGuide{"UITileGameGuideStartGame.prefab", 95038};
constexpr MapGuide kGiftGuide{"UITileGameGuideCheckPoint.prefab", 95039};
constexpr MapGuide kRepeatPlayGuide{"UITileGameGuideRepeatPlay.prefab", 95064};

TileGameManager& Manager() {
    return TileGameManager::Instance();
}

// The level where the airplane belongs: the current one, clamped to the list so that it has a
// place on the map.
int needToShowLevelId() {
    return Manager().ClampToList(Manager().CurLevelIndex());
}

}  // namespace

// The map opens where the airplane was last shown, and Greet then flies it to the current level.
// That last place is kept in ShownMapProgress rather than in a member, so it outlives the page and
// a new one can tell how far there is to fly.
class UITileGameStart final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("timeCountDown", timeCountDown);
        fields("startButtonMask", startButtonMask);
        fields("startText", startText);
        fields("mapScrollRect", mapScrollRect);
        fields("sectionRoot", sectionRoot);
        fields("airplane", airplane);
        fields.Handler("OnClickStart", this, &UITileGameStart::OnClickStart);
        fields.Handler("OnClickClose", this, &UITileGameStart::OnClickClose);
        fields.Handler("OnClickHelp", this, &UITileGameStart::OnClickHelp);
    }

private:
    void OnBeginOpen(bool) override {
        auto& manager = Manager();
        timeCountDown->Show(manager.EndDateTime(), {}, false, "Finished");
        startText->SetText(manager.AllLevelFinished() ? "Finished" : LocalLanguage::Item(95004, needToShowLevelId()));
        manager.JoinActivity();
        manager.TileScene = "Tile_LevelMap";
        PlayBGM("Tile_Popups_bgm.mp3");

        // The map has to stand before Greet runs, since the flight, the guides and the gifts all
        // reach for its sections and nodes.
        BuildMap();
        StartRoutine(Greet());
        manager.EnterTileUI();
    }

    void OnOpened(bool) override { EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner); }
    void OnBeginClose() override { EventDispatcher::TriggerEvent(GlobalEvents::HideBanner); }

    void OnClickStart() {
        // In flip mode the button does nothing once all levels are finished. In the other modes
        // EnterLevel gets the tap even then.
        if (Manager().PlayMode() != TilePlayMode::kFlip || !Manager().AllLevelFinished()) Manager().EnterLevel();
    }

    void OnClickClose() { AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome); }
    void OnClickHelp() { UIManager::OpenUIAsync(UIKeys::UITileRules, {.type = OpenType::Over}); }

    // ---- The map

    void BuildMap() {
        // -1 means that nothing has been shown yet: the airplane then starts at the current level
        // and there is no flight. A remembered level is clamped before positions are worked out
        // from it.
        showingLevelId = showingLevelId == -1 ? needToShowLevelId() : Manager().ClampToList(showingLevelId);
        if (showingMaxLevelId == -1) showingMaxLevelId = Manager().MaxReachLevelIndex();
        // The height has to be set before the scroll position, because FocusOn reads the content's
        // size to find how far the map may move.
        Content().SetHeight(sectionRoot->AnchoredPosition().y + MapHeight(Manager().EndLevelIndex()));
        airplane->SetAnchoredPosition(AirplanePlace());
        Content().SetAnchoredPosition({0, FocusOn(showingLevelId)});
        // Makes the section in focus at once, so that the first refresh has nodes to work on.
        // LateUpdate adds the neighbours.
        Section(SectionOf(showingLevelId));
        RefreshNodes();
    }

    SceneObject& Content() const { return *mapScrollRect->content; }
    float ViewHeight() const { return mapScrollRect->Viewport().Size().y; }
    // LevelPosition counts from sectionRoot, so the root's own offset is added.
    Vec2 AirplanePlace() const { return sectionRoot->AnchoredPosition() + LevelPosition(showingLevelId); }

    /// The content's height on the screen that brings a level to the middle, as far as the map's ends allow.
    float FocusOn(int level) const {
        float y = sectionRoot->AnchoredPosition().y + LevelPosition(level).y;
        // With a view 1000 high and content 3000 high the result lies between -2000 and 0: a level
        // at y 1800 gives 500 - 1800 = -1300, one at 300 would give 200 and stops at 0, one at
        // 2900 would give -2400 and stops at -2000. Content shorter than the view stays at 0,
        // because the outer min has the last word.
        return std::min(std::max(ViewHeight() / 2 - y, ViewHeight() - Content().Size().y), 0.0f);
    }

    Tween ScrollTo(int level, float seconds) const { return Tween::MoveAnchoredY(Content(), FocusOn(level), seconds); }

    /// Makes it on first use.
    UIMapSection& Section(int id) {
        if (!mapSections.contains(id)) {
            // The map is ordered by id, so the loop below sends the sections to the back from the
            // lowest to the highest, and the highest ends up rearmost. It runs over all of them
            // because a new section can belong between two that exist.
            mapSections[id] = ResMgr::CreatePrefab<UIMapSection>("MapSection.prefab", sectionRoot);
            mapSections[id]->Init(id);
            // A section's trail reaches down into the one below, which has to cover it.
            for (const auto& [each, section] : mapSections) section->Object().MoveToBack();
        }
        return *mapSections[id];
    }

    // Makes the level's section if need be, so a node can be asked for before its part of the map
    // has come into view.
    UIMapItem& Node(int level) { return Section(SectionOf(level)).GetLevelItemByIndex(level); }

    void RefreshNodes() {
        for (const auto& [id, section] : mapSections) section->RefreshItemState();
    }

    /// Makes the sections that come into view, one a frame.
    void LateUpdate() override {
        if (std::optional<int> missing = MissingSection()) Section(*missing);
    }

public:
    /// Until the map moves: a scroll, or a tween that carries it, wakes the game anyway.
    double StillFor() const override { return MissingSection() ? 0 : kStillForever; }

private:
    /// A section in view, or nearly, that has not been made yet.
    std::optional<int> MissingSection() const {
        if (!IsOpen()) return std::nullopt;
        // The content's y falls below zero as the view climbs the map. Turned round and counted
        // from sectionRoot, it is the lower edge of the view.
        const float bottom = -Content().AnchoredPosition().y - sectionRoot->AnchoredPosition().y;
        // If sections were 1000 high, a bottom of 1500 and a view of 1200 would give 1100 / 1000 =
        // 1 up to 3100 / 1000 = 3, so sections 1, 2 and 3 are wanted. Near the map's ends the
        // range is cut to the sections that exist.
        const int lowest = std::max(static_cast<int>((bottom - kLookAhead) / kSectionHeight), 0);
        const int highest = std::min(static_cast<int>((bottom + ViewHeight() + kLookAhead) / kSectionHeight),
                                     SectionOf(Manager().EndLevelIndex()));
        for (int id = lowest; id <= highest; ++id) {
            if (!mapSections.contains(id)) return id;
        }
        return std::nullopt;
    }

protected:
    // ---- What follows the opening: the flight, then a guide or a gift

    Routine Greet() {
        // Held until this routine ends, through the flight, the pauses and the scroll to a gift.
        InputLock lock;
        if (showingLevelId != needToShowLevelId()) co_await airplaneMove();
        // A close came between a win and its page, which the win has paid for already.
        if (std::vector<PropLocalData> owed = Manager().OwedWinPage(); !owed.empty()) {
            // The start showed its coins at once; the page shows them arriving.
            for (auto [id, count] : owed) {
                if (id == TilePropManager::kCoinId) DataManager::CurrencyData().HoldBack(count);
            }
            co_await Seconds(kPause);
            PageManager::Instance().OpenUI(TilePages::Success, UITileGameSuccessParam{std::move(owed)});
            // No guide and no gift follows in this opening.
            co_return;
        }
        const auto* params = FindParam<TileGameStartParams>();
        // Without params the reason is None. That leaves just the activity-open guide possible,
        // and otherwise the gifts get their turn.
        const OpenReason reason = params ? params->OpenReason : OpenReason::None;
        const bool isGuiding = tryShowGuide(reason);
        LoggerHelper::Log("tryShowGuide isGuiding = {}", isGuiding ? 1 : 0);
        if (!isGuiding) co_await tryOpenGifts();
    }

    Routine airplaneMove() {
        const int goal = needToShowLevelId();
        const bool isLevelPass = goal > showingLevelId;
        // Greet starts the flight when the two levels differ, so there is at least one hop to
        // share the time.
        const int hops = std::abs(goal - showingLevelId);
        co_await Seconds(kTakeOffDelay);
        PlaySFX(isLevelPass ? "Tile_Plane_Advance.mp3" : "Tile_Plane_GetBack.ogg");

        for (int hop = 0; hop < hops; ++hop) {
            showingLevelId += isLevelPass ? 1 : -1;
            // The first hop eases in, the last eases out and those between are linear, so that
            // they read as one flight. From level 3 to 6 there are three hops of 0.5 / 3, about
            // 0.17 seconds. A single hop eases in, because the first test wins.
            const Ease ease = hop == 0 ? Ease::InSine : hop == hops - 1 ? Ease::OutSine : Ease::Linear;
            const float seconds = kFlightTime / hops;
            // Not awaited: the scroll runs beside the airplane's move, with the same time and
            // ease, so that the two keep in step.
            ScrollTo(showingLevelId, seconds).Ease(ease);
            co_await Tween::MoveAnchored(airplane, AirplanePlace(), seconds).Ease(ease);
            Node(showingLevelId).UnlockLevel();
        }
        showingMaxLevelId = std::max(showingMaxLevelId, showingLevelId);
        RefreshNodes();
        co_await Seconds(kPause);
    }

    /// Opens the lowest gift that waits. The reward page leads back here for the next.
    Routine tryOpenGifts() {
        const std::vector<int> gifts = Manager().CheckPointGifts();
        if (gifts.empty()) co_return;
        const int level = gifts.front();
        Log::Info("tryOpenGifts levelIndex:{}", level);
        co_await Seconds(kPause);
        // A gift 3 levels away takes 3 * 0.4 = 1.2 seconds to reach; from 5 levels on the cap of 2
        // seconds holds.
        co_await ScrollTo(level, std::min(kScrollTimePerLevel * std::abs(showingLevelId - level), kLongestScroll));
        // The map opens a gift that waits by itself, and that is its act: the gift is stored with its mark.
        const Deferred::Act act("MapOpensGift");
        // The level's object has to carry a UIMapItemCheck besides its UIMapItem, as the result is
        // used straight away.
        Node(level).Object().Get<UIMapItemCheck>()->OpenGift();
    }

    // Shows at most one guide in an opening, tried in this order. False tells Greet to go on to
    // the gifts.
    bool tryShowGuide(OpenReason reason) {
        auto& manager = Manager();
        if (manager.CanGuideActivityOpen()) return PointAtStart(manager.CanGuideActivityOpen, kActivityOpenGuide);
        if (reason == OpenReason::Normal || reason == OpenReason::LevelFail) return TryGuideQuickEnter();
        if (reason != OpenReason::LevelPass) return false;
        // When this condition holds, TryGuideGift has the last word: if it declines, the guides
        // below are not tried.
        if (manager.isPlayingCheckLevelIndex() && manager.OpenedGifts().empty()) return TryGuideGift();
        // A quick-enter flag that is still set holds the repeat-play guide back, even when
        // TryGuideQuickEnter declines because of the level.
        return manager.CanGuideQuickEnterLevel() ? TryGuideQuickEnter() : TryGuideRepeatPlay();
    }

    bool TryGuideQuickEnter() {
        auto& manager = Manager();
        // PointAtStart comes last because it spends the flag: at level 1 the guide is withheld and
        // stays available for later.
        return manager.CanGuideQuickEnterLevel() && manager.CurLevelIndex() > 1 &&
               PointAtStart(manager.CanGuideQuickEnterLevel, kQuickEnterGuide);
    }

    bool PointAtStart(const TileGuideFlag& flag, const MapGuide& guide) {
        // Spent before the guide is shown, so it is not offered again however this showing ends.
        flag.Set(false);
        ShowGuide(guide, startButtonMask, [] {
            PlaySFX(kTileClickSound);
            Manager().EnterLevel();
        });
        return true;
    }

    bool TryGuideGift() {
        auto& manager = Manager();
        // Either refusal leaves the flag set, so the guide can still come in a later opening.
        if (!manager.CanGuideCheckPointGift() || manager.CurCheckLevelIndex() <= 1) return false;
        manager.CanGuideCheckPointGift.Set(false);
        Ref<UIMapItemCheck> node = Node(manager.CurCheckLevelIndex()).Object().Get<UIMapItemCheck>();
        // The guide gets OpenGift as its action, and the true result keeps Greet from also opening
        // a gift by itself.
        ShowGuide(kGiftGuide, node->MaskImage, {node.Get(), &UIMapItemCheck::OpenGift});
        return true;
    }

    bool TryGuideRepeatPlay() {
        if (!Manager().CanGuideRepeatPlay()) return false;
        // Looks through the sections made so far, lowest first. If none has a fitting node the
        // flag stays set, and a later opening can find one.
        for (const auto& [id, section] : mapSections) {
            if (Ref<UIMapItem> node = section->GetFirstLevelItemLessStar()) {
                Manager().CanGuideRepeatPlay.Set(false);
                StartRoutine(GuideRepeatPlay(node));
                return true;
            }
        }
        return false;
    }

    Routine GuideRepeatPlay(Ref<UIMapItem> node) {
        // A lock of its own, because Greet does not wait for this routine and its lock may be gone
        // before the scroll ends.
        InputLock lock;
        co_await ScrollTo(node->LevelIndex(), kScrollTimePerLevel);
        // The empty action makes this guide a pointer only: it starts no level.
        ShowGuide(kRepeatPlayGuide, node->MaskImage, {});
    }

    void ShowGuide(const MapGuide& which, Ref<SceneObject> hole, Action<> action) {
        auto& guide = UITileGameGuide::Create(which.address, Object());
        guide.AddGuideStep(TileGameGuideStepData::OfImage(LocalLanguage::Item(which.textId), hole, std::move(action)));
        guide.StartGuide();
    }

    Ref<UICountDown> timeCountDown;
    Ref<Text> startText;
    Ref<ScrollView> mapScrollRect;
    Ref<SceneObject> startButtonMask, sectionRoot, airplane;
    // Keyed by section id. The stacking in Section and the search in TryGuideRepeatPlay rely on
    // the order.
    std::map<int, Ref<UIMapSection>> mapSections;
};

/// A passed flip level can be played again for coins, to win its other stars.
class UIMapReplayPopup final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("repeatPlayCost", repeatPlayCost);
        fields.Handler("OnClickConfirm", this, &UIMapReplayPopup::OnClickConfirm);
    }

private:
    void OnBeginOpen(bool) override { repeatPlayCost->SetText(std::to_string(Param<UIMapReplayPopupParam>().cost)); }

    void OnClickConfirm() {
        const auto [level, cost] = Param<UIMapReplayPopupParam>();
        if (Manager().TryShowJourneyEnd() || !Manager().HasBoard(level)) return;  // nothing is paid for
        // Coins pay for this entry, so the heart check is off. If PayOrOpenShop returns false, the
        // level is not entered.
        if (TilePageSteps::PayOrOpenShop(cost)) Manager().EnterLevel(level, /*checkHeart=*/false);
    }

    Ref<Text> repeatPlayCost;
};

PEMMLE_COMPONENT(UITileGameStart);
PEMMLE_COMPONENT(UIMapReplayPopup);

}  // namespace pemmle
