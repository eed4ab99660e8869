/*
 * Draws the entries of the map. A MapWorldItem stays in the list for good, while its card is
 * created and destroyed as the list scrolls, so nothing that must last is kept on the card. What a
 * card and its markers look like is worked out from the panel's Position() whenever they are made.
 * The unlock animations therefore need the panel to move its position first, and then replace the
 * old look with a new one. Taps lead back to the panel, which starts a level, lists levels or
 * explains a lock.
 */
#include "game/flow/map_world_item.h"

#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/utils/x_utils.h"
#include "game/flow/map_panel.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

// The clips of cards and markers.
constexpr char Ani_Click[] = "Click";
// Played on a locked card, and on a marker both before and after its look is exchanged, so each of
// those layouts needs a clip of this name.
constexpr char Ani_Unlock[] = "2";
constexpr char Ani_Current[] = "3";
constexpr char Ani_Complete[] = "4";
constexpr char Ani_Passed[] = "5";
// For a card that is made again after its world has had its entrance; Ani_In below is the entrance
// itself.
constexpr char Ani_Appear[] = "appear";
constexpr char Ani_In[] = "in";

constexpr float kMedalTime = 0.9f;
constexpr float kGrowTime = 0.3f;

const std::string& NameOf(int world) {
    return DataManager::MapData().GetMapWorldData(world).WorldName;
}

}  // namespace

/// The medal of a finished world.
class WorldClear : public Component {
public:
    void Describe(Fields& fields) override {
        fields("particle", particle);
        fields("skeletonAni", skeletonAni);
    }

    // Shows the medal without ceremony, for worlds finished earlier.
    void SetWorldCleared() { skeletonAni->Object().SetActive(true); }

    void StartSkeletonAnimation() {
        SetWorldCleared();
        particle->SetActive(true);
        // The particles last just as long as the clip, whose end switches them off.
        skeletonAni->Play("get", {this, [this] { particle->SetActive(false); }});
        PlaySFX("intobook.wav");
    }

private:
    Ref<SceneObject> particle;
    Ref<Animator> skeletonAni;
};
PEMMLE_COMPONENT(WorldClear);

/// The parts of a card. Those of an open world have them all.
class MapWorldCard : public Component {
public:
    void Describe(Fields& fields) override {
        fields("ani", ani);
        fields("nameText", nameText);
        fields("levelText", levelText);
        fields("subWorldItems", subWorldItems);
        fields("medal", medal);
        fields("landscape", landscape);
    }

    Ref<Animator> ani;
    Ref<Text> nameText, levelText;
    /// What a locked world holds in store.
    Ref<Image> landscape;
    // In the order of the subworlds, as the index is used as the subworld's number.
    std::vector<Ref<MapSubworldItem>> subWorldItems;
    Ref<WorldClear> medal;
};
PEMMLE_COMPONENT(MapWorldCard);

/// The parts of an open marker.
class MapSubworldUnlockedItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("iconImage", iconImage);
        fields("progressImage", progressImage);
    }

    Ref<Image> iconImage, progressImage;
};
PEMMLE_COMPONENT(MapSubworldUnlockedItem);

// ---- Markers

PEMMLE_COMPONENT(MapSubworldItem);

void MapSubworldItem::Describe(Fields& fields) {
    fields("levelText", levelText);
    fields("lockedLook", lockedLook);
    fields("unlockedLook", unlockedLook);
    fields.Handler("OnClick", this, &MapSubworldItem::OnClick);
}

void MapSubworldItem::Init(Ref<MapPanel> panel, int world, int subworld, State initialState) {
    parentPanel = panel;
    worldIndex = world;
    subworldIndex = subworld;
    levelText->SetText(LevelRange::OfSubWorld(world, subworld).Text());
    Show(initialState);
}

void MapSubworldItem::Show(State value) {
    state = value;
    // Locked and open looks are separate layouts, so a change of state replaces the whole look.
    if (look) Destroy(look->Object());
    look = Instantiate<Animator>(state == State::Locked ? lockedLook : unlockedLook, Object());
    // A new child would otherwise lie over the marker's other parts, such as its level text.
    look->Object().MoveToBack();
    if (state == State::Locked) return;

    auto parts = look->Object().Get<MapSubworldUnlockedItem>();
    if (auto icon = DataManager::MapData().SubworldIcon(worldIndex, subworldIndex)) parts->iconImage->sprite = icon;
    // Progress is measured against the last index: of 18 levels, a player standing at index 17 has
    // a full bar.
    int lastLevel = LevelRange::OfSubWorld(worldIndex, subworldIndex).Count() - 1;
    parts->progressImage->fillAmount = XUtils::GetPercent(LevelsPassed(), lastLevel);
    look->Play(state == State::Current ? Ani_Current : Ani_Passed);
}

int MapSubworldItem::LevelsPassed() const {
    return state == State::Current ? parentPanel->Position().level : 0;
}

Routine MapSubworldItem::PlayClip(std::string name) {
    // `name` is taken by value because the routine still reads it after callers may have let go of
    // theirs.
    look->Play(name);
    co_await Seconds(look->ClipLength(name));
}

Routine MapSubworldItem::PlayPassAni() {
    // The state changes before the clip, so a tap during it already asks for the list of levels.
    Show(State::Passed);
    co_await PlayClip(Ani_Complete);
}

Routine MapSubworldItem::PlayUnlockAni() {
    // The locked look plays its part, is replaced, and the open look then plays a clip of the same
    // name. The panel's position must already be at this subworld, since Show reads the progress
    // from it.
    co_await PlayClip(Ani_Unlock);
    Show(State::Current);
    co_await PlayClip(Ani_Unlock);
}

void MapSubworldItem::OnClick() {
    if (state == State::Locked) {
        look->Play(Ani_Click);
        MapPanel::ExplainLock(LevelRange::OfSubWorld(worldIndex, subworldIndex).first);
    } else if (state == State::Current && LevelsPassed() == 0) {
        // With no level passed there is nothing to choose from, so the list is skipped.
        parentPanel->Play({worldIndex, subworldIndex, 0});
    } else {
        parentPanel->ShowLevelPanel(worldIndex, subworldIndex);
    }
}

// ---- Worlds

PEMMLE_COMPONENT(MapWorldItem);

void MapWorldItem::Describe(Fields& fields) {
    fields("unlockedCard", unlockedCard);
    fields("lockedCard", lockedCard);
    fields("comingSoonCard", comingSoonCard);
    fields("UnlockHeight", UnlockHeight);
    fields("LockHeight", LockHeight);
}

void MapWorldItem::Init(Ref<MapPanel> panel, int world) {
    parentPanel = panel;
    worldIndex = world;
    Object().SetName(fmt::format("World{}", world + 1));
    // Depends on the panel's position, so it has to be set again when that has changed; ShowAtOnce
    // does so through this method.
    Object().SetHeight(IsOpen() ? UnlockHeight : LockHeight);
}

bool MapWorldItem::IsComingSoon() const {
    return worldIndex == DataManager::MapData().WorldCount();
}

bool MapWorldItem::IsOpen() const {
    // A player who has passed everything stands at the index of the last entry, which would count
    // as open without the second test.
    return worldIndex <= parentPanel->Position().world && !IsComingSoon();
}

Ref<MapSubworldItem> MapWorldItem::Marker(int subworld) const {
    // Cards with no markers give null for any subworld, as does an entry without a card.
    return card && subworld < std::ssize(card->subWorldItems) ? card->subWorldItems[subworld] : nullptr;
}

void MapWorldItem::SetFilled(bool filled) {
    if (!filled) {
        // `card` is cleared in the same step, so the entry counts as empty and can be filled
        // again. Repeated calls with the same value change nothing, which matters because
        // scrolling makes many.
        if (card) Destroy(std::exchange(card, nullptr)->Object());
    } else if (!card) {
        MakeCard();
        InitMarkers(/*allLocked=*/false);
        // A card whose world has not had its turn yet is left for PlayAppearAni to bring in.
        if (isAppear && IsOpen()) card->ani->Play(Ani_Appear);
    }
}

void MapWorldItem::MakeCard() {
    card = Instantiate<MapWorldCard>(IsComingSoon() ? comingSoonCard : IsOpen() ? unlockedCard : lockedCard, Object());
    // The last entry has no name, levels or picture to fill in.
    if (IsComingSoon()) return;

    card->nameText->SetText(NameOf(worldIndex));
    card->levelText->SetText(LevelRange::OfWorld(worldIndex).Text());
    // Tested against the position first, as a medal is found on open cards only.
    if (worldIndex < parentPanel->Position().world) card->medal->SetWorldCleared();
    if (card->landscape) {
        if (auto picture = DataManager::MapData().SubworldIcon(worldIndex, 0)) card->landscape->sprite = picture;
    }
    // The handler is chosen once, when the card is made. A world that opens therefore needs a new
    // card, not just a new look.
    card->Object().GetInChildren<Button>()->onClick.Add(
        {this, IsOpen() ? &MapWorldItem::OnStarClick : &MapWorldItem::OnLockedWorldClick});
}

void MapWorldItem::InitMarkers(bool allLocked) {
    using enum MapSubworldItem::State;
    const MapPosition& player = parentPanel->Position();
    for (int subworld = 0; subworld < std::ssize(card->subWorldItems); ++subworld) {
        // Pairs compare the world first and then the subworld. With the player at {2, 1}, {1, 4}
        // and {2, 0} are passed, {2, 1} is current and {2, 3} is locked.
        auto order = std::pair(worldIndex, subworld) <=> std::pair(player.world, player.subworld);
        auto state = allLocked || order > 0 ? Locked : order == 0 ? Current : Passed;
        card->subWorldItems[subworld]->Init(parentPanel, worldIndex, subworld, state);
    }
}

void MapWorldItem::PlayAppearAni() {
    // Noted even without a card, so that SetFilled knows the entrance is over when it makes one.
    isAppear = true;
    if (card && IsOpen()) card->ani->Play(Ani_In);
}

void MapWorldItem::ShowAtOnce() {
    isAppear = true;
    // Removes the card with any clip still running on it; the height then follows from the new
    // position.
    SetFilled(false);
    Init(parentPanel, worldIndex);
}

Routine MapWorldItem::PlayUnlockSubworldAni(int subworld) {
    if (!card) co_return;
    // Not awaited, so the old marker closes while the new one opens. `subworld` must be at least 1
    // for there to be a marker before it.
    StartRoutine(Marker(subworld - 1)->PlayPassAni());
    PlaySFX("subworld_open.wav");
    co_await Marker(subworld)->PlayUnlockAni();
}

Routine MapWorldItem::PlayPassWorldAni() {
    if (!card) co_return;
    // The world ends with its last subworld, whose marker has to be shown as passed before the
    // medal arrives.
    co_await card->subWorldItems.back()->PlayPassAni();
    card->medal->StartSkeletonAnimation();
    co_await Seconds(kMedalTime);
}

Routine MapWorldItem::PlayUnlockWorldAni() {
    // Without a card in view the farewell of the locked one is skipped, but the open card is made
    // all the same.
    if (card) {
        card->ani->Play(Ani_Unlock);
        co_await Seconds(card->ani->ClipLength(Ani_Unlock));
    }
    SetFilled(false);
    // Called directly instead of through SetFilled, which would show the first marker as current
    // straight away. Here all start locked, and the first opens at the end.
    MakeCard();
    InitMarkers(/*allLocked=*/true);
    PlaySFX("bigwrold_open.wav");
    // The entry still has the height of a locked world, so it grows to make room before the card
    // comes in.
    Tween growing = Tween::SizeDelta(Object(), {Object().Size().x, UnlockHeight}, kGrowTime);
    co_await growing;
    PlayAppearAni();
    co_await Seconds(card->ani->ClipLength(Ani_In));
    co_await Marker(0)->PlayUnlockAni();
}

void MapWorldItem::OnLockedWorldClick() {
    card->ani->Play(Ani_Click);
    MapPanel::ExplainLock(LevelRange::OfWorld(worldIndex).first);
}

void MapWorldItem::OnStarClick() {
    // In worlds already passed a tap on this button does nothing.
    if (worldIndex != parentPanel->Position().world) return;
    std::string text = LanguageManager::Get("Toast_Blank_Hint_Des", NameOf(worldIndex));
    UIManager::OpenUIAsync(UIKeys::NormalNotice, {.type = OpenType::Replace, .args = {text}});
}

}  // namespace pemmle
