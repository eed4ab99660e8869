/*
 * Judges dictionary words that are not on the board, keeps the valid ones and flies them to a
 * counter. `Init` has to run first in a level: it loads the words kept so far and works out which
 * lengths are too short. `CheckExtraWordType` then either shows a toast or keeps the word and
 * starts its flight. Until `Land`, the word also sits in `inFlight`, which `ShowCount` subtracts,
 * so the number on show trails the words kept. Only with `isLastLevel` set are words also written
 * to the player's data.
 */
#include "game/word/extra_word_component.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "framework/utils/comm_util.h"
#include "framework/utils/x_utils.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "game/word/object_pool.h"
#include "game/word/pan.h"
#include "game/word/score_data.h"
#include "game/word/text_preview.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr int kShortestBonusWord = 3;

constexpr float kTakeOffDelay = 0.45f;
constexpr float kRisenScale = 1.5f;
constexpr float kLandedScale = 0.1f;

constexpr float kToastSlideIn = 0.5f;
constexpr float kToastStay = 1;
constexpr float kToastSlideOut = 0.3f;
constexpr float kNotchHeight = 80;

int ShortestAnswer(const WordList& words) {
    if (words.empty()) return 0;
    auto length = [](const auto& word) { return static_cast<int>(word->answer.size()); };
    return length(std::ranges::min(words, {}, length));
}

std::string TooShortText(int length) {
    constexpr const char* kKeys[] = {"Prohibit_Three_Des", "Prohibit_Four_Des", "Prohibit_Five_Des"};
    const int index = length - kShortestBonusWord;
    // Lengths 3, 4 and 5 map to entries 0, 1 and 2; other lengths give an empty text.
    return index >= 0 && index < std::ssize(kKeys) ? LanguageManager::Get(kKeys[index]) : "";
}

}  // namespace

/// Slides down from the top edge to say why a word of the dictionary did not count.
class BonusToast : public Component {
public:
    void Describe(Fields& fields) override {
        fields("repeatPanel", repeatPanel);
        fields("noWordPanel", noWordPanel);
        fields("noWordText", noWordText);
        fields("numberText", numberText);
    }

    Routine Play(bool isRepeat, int disabledLength) {
        // A reused toast starts again from the edge. It drops by its own height, plus the notch
        // where `IsIphoneX` holds, and the two slides with the stay between them take 0.5 + 1 +
        // 0.3 = 1.8 seconds.
        Object().SetAnchoredPosition({});
        repeatPanel->SetActive(isRepeat);
        noWordPanel->SetActive(!isRepeat);
        noWordText->SetText(TooShortText(disabledLength));
        numberText->SetText(std::to_string(disabledLength));
        const float drop = Object().Size().y + (XUtils::IsIphoneX() ? kNotchHeight : 0);
        co_await Tween::MoveAnchoredY(this, -drop, kToastSlideIn).Ease(Ease::OutBack);
        co_await Tween::MoveAnchoredY(this, 0, kToastSlideOut).Delay(kToastStay).Ease(Ease::InQuad);
    }

private:
    Ref<SceneObject> repeatPanel, noWordPanel;
    Ref<Text> noWordText, numberText;
};

PEMMLE_COMPONENT(BonusToast);
PEMMLE_COMPONENT(ExtraWordComponent);

void ExtraWordComponent::Describe(Fields& fields) {
    fields("extraWordCanvasObj", extraWordCanvasObj);
    fields("bonusCountText", bonusCountText);
    fields("disableText", disableText);
    fields("parSys", parSys);
    fields("state1Time", state1Time);
    fields("state2Time", state2Time);
    fields("quarter", quarter);
    fields.Handler("ShowExtrawordDialog", this, &ExtraWordComponent::ShowExtrawordDialog);
}

void ExtraWordComponent::Init() {
    const LevelData& levels = DataManager::LevelData();
    // The key holds the game mode, so the stored words of different modes do not mix.
    preferkey = PrefKeys::Extra_prefix + EnumName(levels.gameMode);
    isLastLevel = levels.gameMode == GameMode::Daily || levels.IsLastLevel();
    // A replay starts with an empty list and leaves the stored words alone.
    extraWords = isLastLevel ? DataManager::PlayerData().GetExtraWords(preferkey) : std::vector<std::string>{};
    inFlight.clear();
    ShowCount();

    // With a shortest answer of 4 letters this is 3, so three-letter words are turned down. An
    // empty word list gives -1, and then no word is too short.
    disableWord = ShortestAnswer(LevelMaster::instance->gamePtr->wordList) - 1;
    disableText->SetText(std::to_string(disableWord));
    CommUtil::SetParentActive(disableText, ShowDisableWordGuide());
}

void ExtraWordComponent::ShowExtraWord(bool show) {
    extraWordCanvasObj->SetActive(show);
}

void ExtraWordComponent::ShowExtrawordDialog() {
    UIManager::OpenUIAsync(UIKeys::ExtraWordDialog, {.args = {disableWord}});
}

bool ExtraWordComponent::ShowDisableWordGuide() const {
    return disableWord >= kShortestBonusWord;
}

int ExtraWordComponent::BonusWordCount() const {
    return static_cast<int>(extraWords.size()) + DataManager::PlayerData().ExtraProgress();
}

bool ExtraWordComponent::IsFoundExtra(const std::string& word) const {
    return std::ranges::count(extraWords, word) > 0;
}

void ExtraWordComponent::ShowCount() const {
    // Words in flight are in `extraWords` already. With 5 counted and 1 still flying, this shows
    // 4.
    bonusCountText->SetText(std::to_string(BonusWordCount() - std::ssize(inFlight)));
}

ExtraWordType ExtraWordComponent::CheckExtraWordType(const std::string& word) {
    // Checked first, so a word kept before is reported as a repeat and cannot be added twice.
    if (IsFoundExtra(word)) {
        StartRoutine(ShowToast(ToastType::RepeatWord));
        return ExtraWordType::Found;
    }
    if (std::ssize(word) <= disableWord) {
        StartRoutine(ShowToast(ToastType::TooShort));
        return ExtraWordType::Disable;
    }
    ShowExtraWord(true);
    AddNewExtraWord(word);
    inFlight.push_back(word);
    // The start position is read now, because `Fly` waits 0.45 seconds before the word takes off
    // and the preview may have changed by then.
    StartRoutine(Fly(word, LevelMaster::instance->gamePtr->pan->textPreview->Object().WorldPosition()));
    return ExtraWordType::Valid;
}

void ExtraWordComponent::ClearExtraWords() {
    // A replay has stored nothing itself, so the words under this key belong to the newest level
    // and must stay.
    if (!isLastLevel) return;
    PlayerData& player = DataManager::PlayerData();
    player.SetExtraWords(preferkey, std::nullopt);
    if (player.ExtraProgress() > 0) player.SetExtraProgress(0);
}

Routine ExtraWordComponent::Fly(std::string word, Vec2 from) {
    co_await Seconds(kTakeOffDelay);
    ObjectPool::Pool& flyers = ObjectPool::instance->bonusGameObjectPool;
    Ref<SceneObject> flyer = flyers.Allocate();
    flyer->SetParent(LevelMaster::instance->flyMidTrans);
    CExtension::SetText(flyer, word);
    flyer->SetWorldPosition(from);
    flyer->SetScale(1);
    flyer->SetActive(true);

    Tween::Scale(flyer, kRisenScale, state1Time);
    co_await Tween::MoveY(flyer, from.y + quarter, state1Time);
    Tween::Scale(flyer, kLandedScale, state2Time).Ease(Ease::InQuad);
    // The counter's place is read as the dive begins. Only the move is awaited; the scale tween
    // beside it has the same length.
    co_await Tween::Move(flyer, extraWordCanvasObj->WorldPosition(), state2Time).Ease(Ease::InOutQuad);

    flyers.Recycle(flyer);
    Land(word);
}

void ExtraWordComponent::Land(const std::string& word) {
    // Has to come before `ShowCount`, or the landed word would still be subtracted.
    std::erase(inFlight, word);
    ShowCount();
    parSys->Play();

    // After the level's last word the tutorial waits for another extra word, or it would cover the win.
    PlayerData& player = DataManager::PlayerData();
    if (player.Unlocked_ExtraWord() || LevelMaster::instance->gamePtr->isLevelFinish) return;
    // The flag is set in the callback, not here, so until that runs a later landing can ask for
    // the tutorial again.
    LevelMaster::instance->userGuide->InitUserGuide(UserGuide::GuideType::Bonus,
                                                    [] { DataManager::PlayerData().Unlocked_ExtraWord = true; });
}

/// Kept and scored as it takes off, so that a game killed during its flight still has it.
void ExtraWordComponent::AddNewExtraWord(const std::string& word) {
    // Inserting before the first longer word keeps the list sorted by length, with equal lengths
    // in the order found: after "cat" and "tree", a new "dog" goes between them.
    auto longer = std::ranges::find_if(extraWords, [&](const std::string& each) { return each.size() > word.size(); });
    extraWords.insert(longer, word);
    ++LevelMaster::instance->gamePtr->bonusWordCount;
    // A replay still raises the game's `bonusWordCount`, but neither stores nor scores the word
    // here.
    if (!isLastLevel) return;
    DataManager::PlayerData().SetExtraWords(preferkey, extraWords);
    // It has scored once already, when it was judged.
    DataManager::ScoreData().ExtraWord(word);
}

Routine ExtraWordComponent::ShowToast(ToastType type) {
    // While a toast is up, another one is dropped rather than queued; `CheckExtraWordType` still
    // answers its verdict.
    if (std::exchange(isMessageShowing, true)) co_return;
    ObjectPool::Pool& toasts = ObjectPool::instance->toppanelPool;
    Ref<SceneObject> toast = toasts.Allocate();
    toast->SetParent(LevelMaster::instance->HighestUIGroup);
    toast->SetActive(true);
    co_await toast->Get<BonusToast>()->Play(type == ToastType::RepeatWord, disableWord);
    toasts.Recycle(toast);
    isMessageShowing = false;
}

}  // namespace pemmle
