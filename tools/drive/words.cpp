// The word game: `swipe WORD`, the `letters` and the `board` of `state`, and solving a level.
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "driver.h"
#include "engine/core/strings.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"

namespace pemmle::Drive {
namespace {

constexpr int kPatienceInFrames = 4 * Time::kFramesPerSecond;

Ref<BaseGame> Game() {
    return LevelMaster::instance ? LevelMaster::instance->gamePtr : nullptr;
}

/// None until they have appeared.
std::vector<Ref<PanLetter>> Letters() {
    if (!Game() || !Game()->pan->lineDrawer->IsRunning()) return {};
    return Game()->pan->panLettersList;
}

void SwipeWord(const std::string& word) {
    std::vector<Ref<PanLetter>> unused = Letters();
    if (unused.empty() || word.empty()) throw std::runtime_error("there are no letters to swipe");
    std::vector<Vec2> pixels;
    for (char character : ToUpper(word)) {
        auto found = std::ranges::find(unused, std::string{character}, [](const auto& each) { return each->letter; });
        if (found == unused.end()) throw std::runtime_error("the pan cannot spell " + word);
        pixels.push_back(PixelOf((*found)->Object().WorldPosition()));
        unused.erase(found);
    }
    Drag(pixels);
}

/// A level takes a moment to begin. What covers it for longer wants a tap, which is up to the caller.
void WaitForThePan(const Ref<BaseGame>& game) {
    for (int frames = 0; !game->pan->lineDrawer->IsListening(); ++frames) {
        if (frames == kPatienceInFrames) throw std::runtime_error("the pan does not take swipes");
        RunFrames(1);
        if (!game) throw std::runtime_error("the level was left");
    }
}

const Command swipe("swipe", [](const Arguments& arguments) {
    SwipeWord(arguments.text);
    return Json();
});

const StatePart letters("letters", [] {
    Json list = Json::array();
    for (const Ref<PanLetter>& letter : Letters()) {
        list.push_back(WithPixel({{"letter", letter->letter}}, PixelOf(letter->Object().WorldPosition())));
    }
    return list;
});

/// What the rules know of the level on screen; null when there is none.
const StatePart board("board", [] {
    Ref<BaseGame> game = Game();
    if (!game) return Json();
    const WordBoard& rules = game->board;
    Json words = Json::array();
    for (const BoardWord& word : rules.Words()) words.push_back({{"answer", word.answer}, {"found", word.hasFind}});
    Json cells = Json::array();
    for (const BoardCell& cell : rules.Cells()) {
        cells.push_back(
            {{"letter", std::string{cell.letter}}, {"row", cell.row}, {"col", cell.col}, {"shown", cell.isShown}});
    }
    const bool daily = game->gameType == GameType::Daily;
    Json extra = Json::array();
    if (game->extraWords) extra = game->extraWords->ExtraWords();
    return Json{{"words", std::move(words)},
                {"cells", std::move(cells)},
                {"record", rules.Record(daily ? &BoardCell::hasFlower : &BoardCell::isCoin)},
                {"extra", std::move(extra)},
                {"swipes", game->swipeCount},
                {"wrong", DataManager::PlayerData().WordWrongTimes},
                {"finished", game->isLevelFinish}};
});

const Solver solver([] {
    constexpr int kTriesPerWord = 3;  // a tutorial may come up, or a shuffle be under way
    Ref<BaseGame> game = Game();
    if (!game || game->isLevelFinish) return false;
    std::map<std::string, int> tries;
    while (game && !game->isLevelFinish) {
        WaitForThePan(game);
        std::string word = game->FindAnUnSolvedAnswer();
        if (++tries[word] > kTriesPerWord) throw std::runtime_error("the board does not take " + word);
        SwipeWord(word);
    }
    return true;
});

}  // namespace
}  // namespace pemmle::Drive
