/*
 * Runs the map window from its entrance to the way out. OnOpen reads the mode from the arguments
 * and sets `position`, from which the entries take their heights, cards and marker states.
 * EnterAnim then brings the worlds in and, after a win, plays the unlock, moving `position` on to
 * the real one as it goes. Only entries near the view hold a card, which FillNearbyWorlds keeps up
 * to date while the list scrolls. Choosing a level or going back makes a level current, loads the
 * scene where one is needed, and closes the window.
 */
#include "game/flow/map_panel.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "game/flow/classic_entry.h"
#include "game/flow/map_world_item.h"
#include "game/flow/scene_load_manager.h"
#include "game/flow/subworld_level_panel.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"
#include "game/word/word_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

/// Cards further than this from what can be seen are left empty.
constexpr float kFilledMargin = 800;
/// So many worlds before the current one appear in turn; earlier ones all at once.
constexpr int kCascadeLength = 3;

// Seconds.
constexpr float kShowTime = 0.5f;
// Waited after each world of the cascade, the current one included.
constexpr float kCascadeStep = 0.3f;
constexpr float kSettleTime = 0.8f;
constexpr float kUnlockDelay = 0.1f;
constexpr float kGuideDelay = 2;

int WorldCount() {
    return DataManager::MapData().WorldCount();
}

// Where the player really stands, with the last win already counted. Once everything is passed,
// `world` equals WorldCount(), which is no valid world.
MapPosition Frontier() {
    const LevelData& levels = DataManager::LevelData();
    return {levels.UnlockedWorld(), levels.UnlockedSubWorld(), levels.UnlockedLevel()};
}

MapPosition EndOfSubworldBefore(MapPosition position) {
    // Numbers the subworlds in one row, so that stepping back crosses into the world before. With
    // 5 per world, {2, 0} becomes 9, which is world 1, subworld 4. At the very start the number is
    // held at 0, which gives the end of the first subworld itself.
    int number = std::max(position.world * Const::NUM_SUBWORLD + position.subworld - 1, 0);
    int world = number / Const::NUM_SUBWORLD;
    int subworld = number % Const::NUM_SUBWORLD;
    return {world, subworld, LevelData::LevelsInSubWorld(world, subworld) - 1};
}

void MakeCurrent(MapPosition position, Action<> onLoaded = {}, Action<> onFailed = {}) {
    LevelData& levels = DataManager::LevelData();
    levels.gameMode = GameMode::Classic;
    levels.CurrentWorld = position.world;
    levels.CurrentSubWorld = position.subworld;
    levels.CurrentLevel = position.level;
    DataManager::LoadLevel(position.world, position.subworld, std::move(onLoaded), std::move(onFailed));
}

void AllowSwipes(bool allow) {
    // There may be no level running to hold back.
    if (!LevelMaster::instance || !LevelMaster::instance->gamePtr) return;
    LevelMaster::instance->gamePtr->pan->lineDrawer->canControl = allow;
}

}  // namespace

PEMMLE_COMPONENT(MapPanel);

void MapPanel::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("background", background);
    fields("coinButton", coinButton);
    fields("guideMask", guideMask);
    fields("guideHand", guideHand);
    fields("Map_WorldItem", Map_WorldItem);
    fields("Map_LevelPanel", Map_LevelPanel);
    fields.Handler("OnBackClicked", this, &MapPanel::OnBackClicked);
}

// ---- Opening

void MapPanel::OnOpen() {
    UIWindowBase::OnOpen();
    InGameScene = SceneNames::IsPlayScene(Scenes::ActiveName());
    // Arguments count only over a play scene. {true, true} sets both modes, {false, true} just
    // backToNextLevel, and {true} just unlockMode.
    unlockMode = InGameScene && ArgOr<bool>(0);
    backToNextLevel = InGameScene && objs.Count() > 1;
    // Taken back in OnCompleteExitAnim.
    if (InGameScene) AllowSwipes(false);

    // After a win the map starts at the subworld just finished, so that the unlock has something
    // to change. This must be set before InitContent, because each entry reads it to choose its
    // height.
    position = unlockMode ? EndOfSubworldBefore(Frontier()) : Frontier();
    // A player who has finished stands one past the last world, which has no picture of its own.
    int world = std::min(position.world, WorldCount() - 1);
    if (auto picture = DataManager::MapData().SubworldIcon(world, position.subworld)) background->sprite = picture;
    // The list and coin button stay off until EnterAnim has played everything, or OnShow has cut
    // it short.
    SetEnable(false);
    InitContent();
}

void MapPanel::OnShow() {
    // Still set on the first showing, since EnterAnim is what clears it.
    if (shouldShowAni) {
        ScrollToPosition();
        return;
    }
    // Another window covered the map, which ends whatever part of the entrance was left.
    position = Frontier();
    // Drops all cards and sets the heights anew for the position above. The next call then makes
    // the cards near the view, now with their final states.
    for (const auto& item : worldItemList) item->ShowAtOnce();
    FillNearbyWorlds();
    SetEnable(true);
}

void MapPanel::InitContent() {
    // One entry more than there are worlds, so that a position past the last world still has an
    // entry to scroll to, and list indices stay equal to world indices.
    for (int world = 0; world <= WorldCount(); ++world) {
        auto& item = Instantiate<MapWorldItem>(Map_WorldItem, scrollRect->content);
        item.Init(this, world);
        worldItemList.emplace_back(item);
    }
    scrollRect->onValueChanged.Add({this, [this](Vec2) { FillNearbyWorlds(); }});
}

/// Puts the current world in the middle, as far as the list's ends allow.
void MapPanel::ScrollToPosition() {
    SceneObject& content = *scrollRect->content;
    // The entries were only just created; without a layout pass their positions, read below, would
    // not be settled yet.
    RebuildLayout(content);
    float viewHeight = scrollRect->Viewport().Size().y;
    // Positions run downwards as negative values, so the sign is turned to get a distance from the
    // top.
    float fromTop = -worldItemList.at(std::min(position.world, WorldCount()))->Object().LocalPosition().y;
    // With an entry at 3000, a view of 1000 and a content of 3200, 2500 would be wanted, but the
    // end of the list allows 2200. A content shorter than the view gives a negative limit, which
    // becomes 0.
    float offset = std::max(std::min(fromTop - viewHeight / 2, content.Size().y - viewHeight), 0.0f);
    content.SetAnchoredPosition({0, offset});
    FillNearbyWorlds();
}

void MapPanel::FillNearbyWorlds() {
    const SceneObject& content = *scrollRect->content;
    // At an offset of 2000 with a view of 1000, the band runs from 1200 to 3800. An entry is
    // judged by its position alone, not by its height, so the margin also has to cover cards that
    // reach into the view from outside.
    float top = content.AnchoredPosition().y - kFilledMargin;
    float bottom = top + scrollRect->Viewport().Size().y + 2 * kFilledMargin;
    for (const auto& item : worldItemList) {
        float fromTop = -item->Object().LocalPosition().y;
        item->SetFilled(fromTop > top && fromTop < bottom);
    }
}

void MapPanel::SetEnable(bool enable) {
    scrollRect->SetEnabled(enable);
    coinButton->interactable = enable;
}

Routine MapPanel::EnterAnim() {
    ShowAnimation();
    // This also runs when the map is uncovered, and then the worlds are there already.
    if (!std::exchange(shouldShowAni, false)) co_return OpenSuccess();

    co_await Seconds(kShowTime);
    co_await ShowWorlds();
    co_await Seconds(kSettleTime);

    if (unlockMode && ResponseClick()) {
        co_await Seconds(kUnlockDelay);
        // `position` is still at the finished subworld. If the real one is in the same world, the
        // next subworld opens; if it has moved on, a whole world was finished.
        if (Frontier().world == position.world) {
            co_await UnlockSubworld();
        } else {
            co_await UnlockWorld();
        }
    }
    SetEnable(true);
    OpenSuccess();

    ProcessData& process = DataManager::ProcessData();
    // The flag is tested last, so it is used up only when the dialog really opens. Otherwise it
    // waits for another visit.
    if (ResponseClick() && DataManager::LevelData().HasPassAllLevel() &&
        std::exchange(process.ShowLevelComingSoonInMap, false)) {
        UIManager::OpenUIAsync(UIKeys::LevelComingSoonDialog, {.type = OpenType::Over});
    }
}

Routine MapPanel::ShowWorlds() {
    // The limit is WorldCount() and not one less, because the list has its extra entry there.
    for (int world = 0; world <= std::min(position.world, WorldCount()); ++world) {
        worldItemList[world]->PlayAppearAni();
        // With the player in world 10, worlds 0 to 6 appear in one go, and 7, 8, 9 and 10 are each
        // followed by a pause.
        if (world >= position.world - kCascadeLength) co_await Seconds(kCascadeStep);
    }
}

Routine MapPanel::UnlockSubworld() {
    MapWorldItem& item = *worldItemList.at(position.world);
    // Moved before the animation starts, because the marker reads its progress from here when it
    // turns into the current one.
    position = {position.world, position.subworld + 1, 0};
    // Started on its own rather than awaited, so that the very first unlock can bring up the hand
    // after a fixed delay instead of at the end of the clips.
    RoutineHandle unlocking = item.StartRoutine(item.PlayUnlockSubworldAni(position.subworld));
    if (position.world == 0 && position.subworld == 1) {
        co_await Seconds(kGuideDelay);
        if (auto marker = item.Marker(position.subworld)) PointAt(*marker);
    } else {
        co_await unlocking;
    }
}

Routine MapPanel::UnlockWorld() {
    // The finished world is animated while `position` still names it. The next world needs the new
    // value, which makes its entry count as open and so get the open card.
    co_await worldItemList.at(position.world)->PlayPassWorldAni();
    position = {position.world + 1, 0, 0};
    // After the last world there is nothing to open.
    if (position.world < WorldCount()) co_await worldItemList[position.world]->PlayUnlockWorldAni();
}

/// The first unlock teaches the map: everything is dimmed but a copy of the marker, with a hand on it.
void MapPanel::PointAt(const MapSubworldItem& marker) {
    guideMask->SetActive(true);
    SceneObject& copy = Instantiate(Assets::Load<Layout>("MapMarker"), guideMask);
    copy.SetName("GuideMarker");
    copy.SetWorldPosition(marker.Object().WorldPosition());
    // The copy is a working marker. Its subworld has just opened with no level passed, so a tap on
    // it starts the first level.
    copy.Get<MapSubworldItem>()->Init(this, position.world, position.subworld, MapSubworldItem::State::Current);
    guideHand->SetParent(copy);
    guideHand->SetLocalPosition({});
}

// ---- Choosing a level

void MapPanel::ShowLevelPanel(int world, int subworld) {
    if (!ResponseClick()) return;
    // Made at the first use and kept for the later ones.
    if (!LevelPanel) LevelPanel = Instantiate<SubworldLevelPanel>(Map_LevelPanel, Object());
    bool isCurrent = world == position.world && subworld == position.subworld;
    // A passed subworld hands over its full number of levels, the current one the index of the
    // level reached.
    LevelPanel->Show(this, world, subworld, isCurrent ? position.level : LevelData::LevelsInSubWorld(world, subworld));
}

void MapPanel::Play(MapPosition level) {
    if (!ResponseClick()) return;
    // Behind a map that a win opened lies the finished level, with nothing left to do, so a subworld whose level file
    // cannot be read leads home; otherwise the player stays where they were.
    Action<> onFailed;
    if (unlockMode || backToNextLevel) {
        onFailed = Unowned([] { AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome); });
    }
    // Neither callback captures anything, so they do not depend on the map, which is closed below
    // without waiting for the load.
    MakeCurrent(
        level, [] { AppFacade::GetSceneLoadManager()->LoadScene(SceneNames::kPlay); }, std::move(onFailed));
    Close();
}

void MapPanel::ExplainLock(int levelIndex) {
    PlaySFX("lock_shake.wav");
    // A position from 0 equals the number, counted from 1, of the level before it. For a subworld
    // with levels 13-30 the position is 12, and level 12 is what the player is told to pass.
    std::string text = LanguageManager::Get("Toast_Unlock_Level_Des", levelIndex);
    UIManager::OpenUIAsync(UIKeys::NormalNotice, {.type = OpenType::Replace, .args = {text}});
}

// ---- Leaving

void MapPanel::OnBackClicked() {
    if (!ResponseClick()) return;
    if (unlockMode) {
        ClassicEntry::LoadLastClassicLevel();
    } else if (backToNextLevel) {
        const LevelData& levels = DataManager::LevelData();
        MapPosition next{levels.CurrentWorld(), levels.CurrentSubWorld(), levels.CurrentLevel()};
        // The win has already moved the current level on. When that leads past the last world, the
        // last level of all is taken instead.
        MakeCurrent(next.world < WorldCount() ? next : EndOfSubworldBefore({WorldCount(), 0, 0}));
    }
    // In neither mode is anything loaded: closing uncovers what lay under the map.
    if (unlockMode || backToNextLevel) AppFacade::GetSceneLoadManager()->LoadScene(SceneNames::kPlay);
    Close();
}

Routine MapPanel::ExitAnim() {
    // The guide would otherwise stay over the map while it leaves.
    guideMask->SetActive(false);
    co_await UIWindowBase::ExitAnim();
}

void MapPanel::OnCompleteExitAnim() {
    UIWindowBase::OnCompleteExitAnim();
    // Given back only after the animation, so that swipes do not reach the level while the map
    // still covers it.
    if (InGameScene) AllowSwipes(true);
    if (unlockMode) EventDispatcher::TriggerEvent(GlobalEvents::SceneChanged);
}

}  // namespace pemmle
