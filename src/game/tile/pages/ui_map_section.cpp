/*
 * Builds the level map one section at a time and answers taps on its levels. A section creates an
 * item for each of its levels, draws the trail between them and then refreshes them all, so an
 * item's Init runs before its Refresh. Locks follow ShownMapProgress, the progress the map last
 * showed, while taps and gifts follow the live state in TileGameManager. A tap leads to the level,
 * a replay offer, a message or, on a checkpoint, its gift or the bubble that lists what it holds.
 */
#include "game/tile/pages/ui_map_section.h"

#include "data/assets/res_mgr.h"
#include "engine/draw/line.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/layout/layout.h"
#include "engine/motion/animator.h"
#include "framework/commands/command_channel.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/x_utils.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/pages/ui_tile_game_reward_item.h"
#include "game/tile/props/tile_prop_manager.h"
#include "ui/pages/page_manager.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace TileMapGeometry;

// Relative to the section's origin, in level order from the bottom up; every section reuses them.
constexpr std::array<Vec2, kLevelsPerSection> kItemPositions{{{85, 256},
                                                              {-39, 486},
                                                              {-144, 714},
                                                              {109, 940},
                                                              {-64, 1206},
                                                              {-33, 1480},
                                                              {187, 1694},
                                                              {177, 2003},
                                                              {-32, 2205},
                                                              {-191, 2456}}};
constexpr float kRoomAboveLastLevel = 600;
constexpr int kAllStars = 3;
constexpr float kGiftOpenTime = 0.5f;
/// A bubble stays this close to the middle of the map.
constexpr float kBubbleReach = 450;
constexpr Vec2 kBubblePadding{100, 40};
constexpr float kBubbleCellScale = 1.5f;
constexpr char kClearedToast[] = "You've already cleared this level.";

const char* TemplateOf(const TileLevelDataConfig& level) {
    // Tested first, so a checkpoint that is also marked hard still gets the checkpoint prefab.
    if (level.isCheckPoint) return "MapItemCheck.prefab";
    return level.hardMark == 1 ? "MapItemHard.prefab" : "MapItemNormal.prefab";
}

}  // namespace

PEMMLE_COMPONENT(UIMapItem);
PEMMLE_COMPONENT(UIMapItemCheck);
PEMMLE_COMPONENT(UITileGamePopup);
PEMMLE_COMPONENT(UIMapSection);

Vec2 TileMapGeometry::LevelPosition(int levelIndex) {
    // Levels count from 1, so level 1 takes entry 0, {85, 256}. The section's height is added to
    // make the position one on the whole map.
    return kItemPositions.at((levelIndex - 1) % kLevelsPerSection) + Vec2{0, kSectionHeight * SectionOf(levelIndex)};
}

float TileMapGeometry::MapHeight(int levelCount) {
    int wholeSections = levelCount / kLevelsPerSection;
    // A full last section counts up to its top edge, a partial one up to its last level. With ten
    // levels to a section, 20 levels give two section heights plus 600, and 13 give one section
    // height plus 714 plus 600. A count of 0 gives 600 without asking for a position.
    bool endsWithSection = levelCount % kLevelsPerSection == 0;
    float top = endsWithSection ? kSectionHeight * wholeSections : LevelPosition(levelCount).y;
    return top + kRoomAboveLastLevel;
}

// ---- A level

void UIMapItem::Describe(Fields& fields) {
    fields("unlockState", unlockState);
    fields("lockState", lockState);
    fields("unlockAnimator", unlockAnimator);
    fields("levelName", levelName);
    fields("starRoot", starRoot);
    fields("stars", stars);
    fields("MaskImage", MaskImage);
    fields.Handler("OnClick", this, &UIMapItem::OnClick);
}

void UIMapItem::Init(int index) {
    levelIndex = index;
    Object().SetName(std::to_string(index));
    // Local to the section, so without the section height that LevelPosition adds.
    Object().SetLocalPosition(kItemPositions.at((index - 1) % kLevelsPerSection));
    levelName->SetText(std::to_string(index));
    SetStar(TileGameManager::Instance().RewardsAlreadyGet()[index]);
}

void UIMapItem::SetStar(int count) {
    starCount = count;
    starRoot->SetActive(count > 0);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

bool UIMapItem::LacksStars() const {
    // A level with no stars does not count as lacking them; 1 and 2 do.
    return starCount > 0 && starCount < kAllStars;
}

void UIMapItem::SetUnlocked(bool unlocked) {
    unlockState->SetActive(unlocked);
    lockState->SetActive(!unlocked);
}

void UIMapItem::Refresh() {
    // Compares with the progress last shown, not the live one, so a newly reached level stays
    // locked until UnlockLevel pops it open. While that value is -1, every level looks locked.
    SetUnlocked(levelIndex <= ShownMapProgress::showingMaxLevelId);
}

void UIMapItem::UnlockLevel() {
    // Keeps the pop from playing again on a level that is already open.
    if (unlockState->ActiveSelf()) return;
    SetUnlocked(true);
    unlockAnimator->Play("pop");
}

void UIMapItem::OnClick() {
    auto& manager = TileGameManager::Instance();
    if (levelIndex < manager.CurLevelIndex()) return OfferReplay();
    if (levelIndex > manager.CurLevelIndex()) return UIManager::ShowMessage("Adventure not reached.");
    if (manager.AllLevelFinished()) {
        LoggerHelper::Log("All  Level  Finished!");
        return UIManager::ShowMessage(kClearedToast);
    }
    manager.EnterLevel();
}

void UIMapItem::OfferReplay() const {
    const auto& manager = TileGameManager::Instance();
    // Only flip mode offers a paid replay, and only while there are stars left to gain.
    if (manager.PlayMode() != TilePlayMode::kFlip || starCount >= kAllStars) {
        return UIManager::ShowMessage(kClearedToast);
    }
    PageManager::Instance().OpenUI(TilePages::Replay,
                                   UIMapReplayPopupParam{levelIndex, manager.GetSelectedLevelReplayCoin(levelIndex)});
}

// ---- A checkpoint

void UITileGamePopup::Describe(Fields& fields) {
    fields("popup", popup);
    fields("cellwidth", cellwidth);
}

void UITileGamePopup::Init(const std::vector<PropLocalData>& rewards, const SceneObject& section) {
    popup->SetSize(Vec2{cellwidth * rewards.size(), cellwidth} + kBubblePadding);
    const float x = section.ToLocal(Object().WorldPosition()).x;
    // Half the bubble's width is taken off the reach. Three cells of 200 make it 700 wide and
    // leave a room of 100, so an item at x 187 shifts its bubble by -87. The floor of 0 centres a
    // bubble wider than 900 and keeps the clamp's bounds in order.
    const float room = std::max(kBubbleReach - popup->Size().x / 2, 0.0f);
    popup->SetLocalPosition({std::clamp(x, -room, room) - x, popup->LocalPosition().y});

    for (auto [id, count] : rewards) {
        auto cell = ResMgr::CreatePrefab<UITileGameRewardItem>("UITileGameRewardItem.prefab", popup);
        cell->Object().SetName(std::to_string(id));
        cell->Object().SetScale(kBubbleCellScale);
        cell->SetCount(count);
        // Without a prefab for this id the cell still shows its count.
        if (auto icon = ResMgr::CreatePrefab(fmt::format("{}.prefab", id), cell->Object())) cell->SetIcon(*icon);
    }
}

void UIMapItemCheck::Describe(Fields& fields) {
    UIMapItem::Describe(fields);
    fields("giftLooks", giftLooks);
    fields("bubble", bubble);
}

void UIMapItemCheck::Init(int index) {
    // Has to come first: it sets the index used below and the position from which the bubble works
    // out its shift.
    UIMapItem::Init(index);
    rewards = XUtils::ParsePropListString(TileGameManager::Instance().GetLevelConfig(index).checkpointReward);
    bubble->Init(rewards, *Object().Parent());
}

// The gift is locked above the current level and from the highest reached level on. With 10 as
// both, checkpoint 10 is locked; with current 10 and highest 12 it has been passed, and shows as
// ready or opened.
void UIMapItemCheck::Refresh() {
    UIMapItem::Refresh();
    const auto& manager = TileGameManager::Instance();
    // A loss can make a checkpoint that has been passed the current level again.
    if (LevelIndex() > manager.CurLevelIndex() || LevelIndex() >= manager.MaxReachLevelIndex()) {
        SetGiftState(GiftState::Lock);
    } else {
        SetGiftState(manager.IsGiftOpened(LevelIndex()) ? GiftState::Opened : GiftState::Unlock);
    }
}

void UIMapItemCheck::SetGiftState(GiftState state) {
    giftState = state;
    bubble->Object().SetActive(false);
    // The state's number is the index of its look, so giftLooks has to follow the order of
    // GiftState.
    for (int i = 0; i < std::ssize(giftLooks); ++i) giftLooks[i]->SetActive(i == static_cast<int>(state));
}

void UIMapItemCheck::OnClick() {
    // A waiting gift goes before the level itself. Otherwise a reached checkpoint acts like any
    // level, and one still ahead toggles its bubble.
    if (giftState == GiftState::Unlock) return OpenGift();
    if (LevelIndex() <= TileGameManager::Instance().CurLevelIndex()) return UIMapItem::OnClick();
    bubble->Object().SetActive(!bubble->Object().ActiveSelf());
}

void UIMapItemCheck::OpenGift() {
    if (giftState == GiftState::Opening || TileGameManager::Instance().IsGiftOpened(LevelIndex())) return;
    StartRoutine(getGameReward());
    PlaySFX("Tile_GiftBox_open.ogg");
}

/// The gift is stored as opened, with what it holds, at the tap; the box opens after.
Routine UIMapItemCheck::getGameReward() {
    InputLock lock;
    auto& manager = TileGameManager::Instance();
    // Granted and marked before the wait, so leaving during the animation costs the player nothing
    // and another tap finds the gift opened.
    TilePropManager::Instance().AddProps(rewards);
    manager.MarkGiftOpened(LevelIndex());
    SetGiftState(GiftState::Opening);
    co_await Seconds(kGiftOpenTime);

    TilePageSteps::ReportRewards(rewards, fmt::format("Tile-{}-CheckPoint-{}", manager.EventId(), LevelIndex()),
                                 "Tile_LevelMap", fmt::format("TileCheckPoint_{}", LevelIndex()));
    // The gift is marked by now, so this takes the look from Opening to Opened.
    Refresh();
    TilePageSteps::ShowGranted(rewards, PropFrom::TileGameCheckPoint);
}

// ---- A section

void UIMapSection::Describe(Fields& fields) {
    fields("mapItemsRoot", mapItemsRoot);
    fields("trail", trail);
}

// Meant to run once for each section, as items and trail points are appended. With ten levels to a
// section, section 1 holds 11 to 20; the last one stops at the end level.
void UIMapSection::Init(int sectionId) {
    Object().SetName(fmt::format("Section{}", sectionId));
    Object().SetLocalPosition({0, kSectionHeight * sectionId});

    const auto& manager = TileGameManager::Instance();
    const int first = sectionId * kLevelsPerSection + 1;
    const int last = std::min(first + kLevelsPerSection - 1, manager.EndLevelIndex());
    for (int level = first; level <= last; ++level) {
        auto item = ResMgr::CreatePrefab<UIMapItem>(TemplateOf(manager.GetLevelConfig(level)), mapItemsRoot);
        item->Object().MoveToBack();  // a gift's bubble covers the level above
        item->Init(level);
        items.push_back(item);
    }
    // Starts from the last level of the section below, so that the trails join; section 0 has none
    // below and starts at level 1.
    DrawTrail(std::max(first - 1, 1), last);
    RefreshItemState();
}

void UIMapSection::DrawTrail(int firstLevel, int lastLevel) {
    constexpr int kSteps = 8;
    for (int level = firstLevel; level < lastLevel; ++level) {
        // Brings map positions into this section's space, which needs the section to have been
        // placed already.
        const Vec2 from = LevelPosition(level) - Object().LocalPosition();
        const Vec2 to = LevelPosition(level + 1) - Object().LocalPosition();
        for (int step = 1; step <= kSteps; ++step) {
            const float t = float(step) / kSteps;
            // Height grows evenly while x eases in and out: a quarter of the way up, x has made
            // about 0.16 of its move. The trail so runs straight up through each level, without a
            // kink.
            trail->points.emplace_back(Lerp(from.x, to.x, t * t * (3 - 2 * t)), Lerp(from.y, to.y, t));
        }
    }
}

void UIMapSection::RefreshItemState() {
    if (items.empty()) return Log::Error("出错-----");
    for (const auto& item : items) item->Refresh();
}

UIMapItem& UIMapSection::GetLevelItemByIndex(int levelIndex) const {
    // Uses only the place within a section, so the caller has to pick the section that holds the
    // level. A place past the end of a short section makes at() throw.
    return *items.at((levelIndex - 1) % kLevelsPerSection);
}

Ref<UIMapItem> UIMapSection::GetFirstLevelItemLessStar() const {
    // Items are in level order, so this finds the lowest such level, or null when there is none.
    auto found = std::ranges::find_if(items, &UIMapItem::LacksStars);
    return found == items.end() ? nullptr : *found;
}

}  // namespace pemmle
