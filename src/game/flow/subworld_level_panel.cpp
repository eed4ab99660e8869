/*
 * Lists the levels of one subworld over the map and starts the one that is tapped. Show stores the
 * place, rebuilds the entries from the letters in the subworld's layout file and plays the
 * opening; each entry wears either the open or the locked look. A tap on an open entry goes
 * through GotoLevel to the map panel, while a locked one only explains itself. `isHiding` is
 * raised by Hide and lowered by Show, so a closing panel takes no second tap.
 */
#include "game/flow/subworld_level_panel.h"

#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/timer.h"
#include "game/flow/map_panel.h"
#include "game/word/game_level.h"

namespace pemmle {

namespace {

constexpr auto kBackPriority = KeyEventManager::Priority::hpp;
// Seconds between the hide trigger and the moment the object is switched off; an animation that
// runs longer is cut short.
constexpr float kHideTime = 0.4f;

/// The letters of each level. A file is read once in a run; one that cannot be read gives none.
std::vector<std::string> LettersOf(int world, int subworld) {
    static std::map<std::string, std::vector<std::string>> subworldLevels;
    std::string address = fmt::format(Const::LevelText, world, subworld);
    // Creates an empty entry for a new address. The reference stays good, since a map does not
    // move its elements.
    std::vector<std::string>& letters = subworldLevels[address];
    // Empty means either not read yet or read without success, so a file that failed is tried
    // again the next time the panel opens.
    if (!letters.empty()) return letters;

    if (Asset<TextAsset> file = Assets::TryLoad<TextAsset>(address)) {
        Guarded([&] {
            const auto layout = FromJson<SubWordLayout>(file->text);
            for (const LevelLayout& level : layout.Layouts) letters.push_back(level.letter);
        });
    }
    return letters;
}

}  // namespace

/// An open level, drawn as a small wheel of its letters.
class SubworldLevelUnlockedItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("aniCurSel", aniCurSel);
        fields("pan", pan);
        fields("curLevelBg", curLevelBg);
        fields("panLetters", panLetters);
    }

    void Init(const std::string& word, bool isCurrentLevel) {
        InitPan(ToUpper(word));
        curLevelBg->SetActive(isCurrentLevel);
        // Set in both cases, so the scale does not depend on what the layout was saved with.
        pan->SetScale(isCurrentLevel ? kCurrentScale : 1);
        if (isCurrentLevel) aniCurSel->Play("pulse");
    }

private:
    struct PanParameter {
        float Radius;
        int LetterSize;
    };
    /// For up to `kFewLetters` letters, for one more, and for any more than that.
    static constexpr PanParameter panParameters[] = {{50.4f, 30}, {52.4f, 26}, {53.4f, 24}};
    static constexpr int kFewLetters = 6;
    static constexpr float kCurrentScale = 1.2f;

    /// Anticlockwise from the top.
    void InitPan(const std::string& word) {
        // Letters beyond the number of text widgets in the layout are not drawn.
        int count = std::min(word.size(), panLetters.size());
        // Five or six letters give row 0, seven give row 1, and nine give 3, which is clamped to
        // the last row, 2. More letters mean a wider ring and smaller type.
        const PanParameter& look =
            panParameters[std::clamp<int>(count - kFewLetters, 0, std::ssize(panParameters) - 1)];
        for (int i = 0; i < count; ++i) {
            Text& letter = *panLetters[i];
            letter.SetText(word.substr(i, 1));
            letter.size = look.LetterSize;
            // Four letters land at 90, 180, 270 and 360 degrees: top, left, bottom, right. An
            // empty word never gets here, so there is no division by zero.
            letter.Object().SetLocalPosition(Direction(90 + 360.0f * i / count) * look.Radius);
        }
    }

    Ref<Animator> aniCurSel;
    Ref<SceneObject> pan, curLevelBg;
    std::vector<Ref<Text>> panLetters;
};
PEMMLE_COMPONENT(SubworldLevelUnlockedItem);

/// One level of the list.
class SubworldLevelItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("levelText", levelText);
        fields("lockedLook", lockedLook);
        fields("unlockedLook", unlockedLook);
    }

    void InitOpen(int levelNumber, const std::string& word, bool isCurrent, Action<> play) {
        Init(levelNumber, unlockedLook, Colors::kInk).Get<SubworldLevelUnlockedItem>()->Init(word, isCurrent);
        Object().Get<Button>()->onClick.Add(std::move(play));
    }

    void InitLocked(int levelNumber) {
        Ref<Animator> lockClickAni = Init(levelNumber, lockedLook, Colors::kWhite).Get<Animator>();
        Object().Get<Button>()->onClick.Add(Unowned([lockClickAni, levelNumber] {
            lockClickAni->Play("Click");
            // Level numbers count from 1 and ExplainLock takes an index from 0: level 13 passes
            // 12.
            MapPanel::ExplainLock(levelNumber - 1);
        }));
    }

private:
    SceneObject& Init(int levelNumber, const Asset<Layout>& look, Color numberColor) {
        Object().SetName(fmt::format("Level{}", levelNumber));
        levelText->SetText(std::to_string(levelNumber));
        levelText->color = numberColor;
        SceneObject& made = Instantiate(look, Object());
        // The look is added when the number is already there; left in front, it would cover it.
        made.MoveToBack();
        return made;
    }

    Ref<Text> levelText;
    Asset<Layout> lockedLook, unlockedLook;
};
PEMMLE_COMPONENT(SubworldLevelItem);

PEMMLE_COMPONENT(SubworldLevelPanel);

void SubworldLevelPanel::Describe(Fields& fields) {
    fields("ani", ani);
    fields("titleText", titleText);
    fields("levelRangeText", levelRangeText);
    fields("content", content);
    fields("levelItem", levelItem);
    fields.Handler("Hide", this, &SubworldLevelPanel::Hide);
}

void SubworldLevelPanel::OnEnable() {
    KeyEventManager::AddBackPressListener(kBackPriority, {this, &SubworldLevelPanel::onBackPressed});
}

void SubworldLevelPanel::OnDisable() {
    // Must name the same priority and handler as OnEnable, or the listener would outlive the open
    // panel.
    KeyEventManager::RemoveBackPressListener(kBackPriority, {this, &SubworldLevelPanel::onBackPressed});
}

bool SubworldLevelPanel::onBackPressed() {
    Hide();
    // True also while the panel is closing, when Hide does nothing.
    return true;
}

void SubworldLevelPanel::Show(Ref<MapPanel> panel, int shownWorld, int shownSubworld, int unlockLevelIndex) {
    parentPanel = panel;
    world = shownWorld;
    subworld = shownSubworld;
    unlockedLevelIndex = unlockLevelIndex;
    StopAllRoutines();  // it may still be hiding
    // Left true from the last closing, it would make both GotoLevel and Hide return at once on the
    // reopened panel.
    isHiding = false;

    titleText->SetText(fmt::format("{}-{}", DataManager::MapData().GetMapWorldData(world).WorldName, subworld + 1));
    levelRangeText->SetText(LevelRange::OfSubWorld(world, subworld).Text());
    InitItems();
    Object().SetActive(true);
    ani->SetTrigger("show");
    PlaySFX("panel_show.wav");
}

void SubworldLevelPanel::InitItems() {
    DestroyChildren(*content);
    const LevelRange range = LevelRange::OfSubWorld(world, subworld);
    const std::vector<std::string> letters = LettersOf(world, subworld);
    // The shorter of the two counts wins, so `letters[index]` stays in range; an unreadable file
    // leaves the list empty.
    for (int index = 0; index < std::min<int>(range.Count(), letters.size()); ++index) {
        auto& item = Instantiate<SubworldLevelItem>(levelItem, content);
        // `range.first` counts from 0 over the levels: with first 20, the entry at index 0 shows
        // 21.
        int number = range.first + index + 1;
        // With an unlocked index of 2, entries 0 to 2 are open, 2 carries the mark, and 3 onwards
        // are locked.
        if (index > unlockedLevelIndex) {
            item.InitLocked(number);
        } else {
            item.InitOpen(number, letters[index], index == unlockedLevelIndex,
                          {this, [this, index] { GotoLevel(index); }});
        }
    }
}

void SubworldLevelPanel::GotoLevel(int levelIndex) {
    if (isHiding) return;
    // Comes before Play, so that `isHiding` is up and a second tap cannot start another level.
    Hide();
    parentPanel->Play({world, subworld, levelIndex});
    PlaySFX("entergame.wav");
}

void SubworldLevelPanel::Hide() {
    if (std::exchange(isHiding, true)) return;
    PlaySFX("panel_close.wav");
    ani->SetTrigger("hide");
    // Switching the object off also runs OnDisable, which gives up the back key. Until then the
    // panel still holds it.
    Timer::Schedule(this, kHideTime, [this] { Object().SetActive(false); });
}

}  // namespace pemmle
