// The bees that a video sends to the board. What they give is marked and saved at once; their flights only show it.
#include "data/assets/res_mgr.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "events/daily/bee_count_bar.h"
#include "events/daily/bee_mgr.h"
#include "framework/commands/command_channel.h"
#include "game/word/base_game.h"
#include "game/word/cell.h"
#include "game/word/level_master.h"
#include "game/word/swipe_gate.h"
#include "ui/dialogs/popup_checker.h"

namespace pemmle {
namespace {

constexpr float kBeeInterval = 0.2f;
constexpr float kApproachTime = 1;
constexpr float kTimePerCell = 0.15f;
constexpr float kRestTime = 0.9f;
constexpr float kLeaveTime = 0.3f;
constexpr float kBeyondTheEdge = 60;

/// Words of the board, in the order in which the bees visit them.
std::vector<int> ChooseBeeWords(const WordBoard& board, int count) {
    std::vector<int> chosen = board.BeeCandidates();
    Random::Shuffle(chosen);
    chosen.resize(std::min<std::size_t>(chosen.size(), std::max(count, 0)));
    return chosen;
}

/// The level may end, and the word lose its cells, while the bee is on its way.
void VisitCell(const Word& word, int index, Ref<SceneObject> bee) {
    if (index >= std::ssize(word.cellList) || !LevelMaster::instance) return;
    Cell& cell = *word.cellList[index];
    if (index == 0) {
        cell.ShowHint(bee, HintType::SpecificHint);
        PlaySFX("beeHint.wav");
    } else if (!LevelMaster::instance->gamePtr->IsShown(cell)) {
        cell.SetBeeCoin(true);
        PlaySFX("beeCoin.wav");
    }
}

/// To the word's last letter, back along it to the first, and off the screen.
void FlyBee(Ref<SceneObject> bee, const std::shared_ptr<Word>& word, float delay) {
    const CellList& cells = word->cellList;
    int count = static_cast<int>(cells.size());
    Sequence flight(bee.Get());
    flight.Interval(delay)
        .Call([] { PlaySFX("beeAppear.wav"); })
        .Append(Tween::Move(bee, cells.back()->Object().WorldPosition(), kApproachTime).Ease(Ease::OutCubic))
        .Append(Tween::Move(bee, cells.front()->Object().WorldPosition(), kTimePerCell * static_cast<float>(count))
                    .Ease(Ease::Linear))
        .Call(Unowned([bee] { bee->Get<Animator>()->SetTrigger("hint"); }))
        .Interval(kRestTime)
        .Append(
            Tween::MoveLocalX(bee, bee->Parent()->LocalRect().min.x - kBeyondTheEdge, kLeaveTime).Ease(Ease::Linear))
        .Call(Unowned([bee] { Destroy(bee); }));
    for (int step = 0; step < count; ++step) {
        flight.InsertCall(delay + kApproachTime + kTimePerCell * static_cast<float>(step),
                          Unowned([=] { VisitCell(*word, count - 1 - step, bee); }));
    }
}

void ReleaseBees(const WordList& words, Vec2 hive) {
    float delay = 0;
    for (const auto& word : words) {
        if (word->cellList.empty()) continue;
        Ref<SceneObject> bee = ResMgr::Instantiate("BeeFly.prefab", LevelMaster::instance->flyMidTrans);
        bee->SetWorldPosition(hive);
        FlyBee(bee, word, delay);
        delay += kBeeInterval;
    }
}

}  // namespace

Routine BaseGame::OfferBees(float wait) {
    co_await Seconds(wait);
    // The offer's window replaces the one on top, so it waits for its turn, after the tutorials and the greetings.
    if (!PopupChecker::MayOpen()) co_await PopupChecker::Turn();
    BeeMgr::TryShowBeeAdWindow({this, [this] { ResumeSwiping(*this); }}, *this);
}

void BaseGame::UseBee() {
    const std::vector<int> chosen = ChooseBeeWords(board, BeeMgr::BeeCount());
    if (chosen.empty()) return BeeMgr::UnBlock();
    board.SendBees(chosen);
    WordList words;
    for (int index : chosen) {
        words.push_back(wordList[index]);
        // A letter that lands before its bee still brings the coin.
        for (int cell : board.Words()[index].cells) allCells[cell]->showBeeCoin = board.Cells()[cell].showBeeCoin;
    }
    SaveLevelProgress();

    Ref<BeeCountBar> bar = ResMgr::Instantiate("BeeCountBar.prefab", Object().Parent())->Get<BeeCountBar>();
    bar->SlideInOut(static_cast<int>(words.size()),
                    {this, [words, bar] { ReleaseBees(words, bar->beePos->WorldPosition()); }});
}

}  // namespace pemmle
