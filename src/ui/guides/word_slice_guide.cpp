// The swipe tutorial: a hand traces an answer on the pan, again and again, until the player touches a letter.
#include "analytics/eventlog/report_data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/screen.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "game/word/base_game.h"
#include "game/word/cell.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"
#include "ui/guides/novice_guide.h"
#include "ui/guides/user_guide.h"

namespace pemmle {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kHandFadeDelay = 0.05f;
constexpr float kHandFadeTime = 0.5f;
constexpr float kTraceTime = 3;

/// The pan letters that spell `answer`, each used once. One that the pan lacks is skipped.
std::vector<Vec2> LetterPositions(const Pan& pan, const std::string& answer) {
    std::vector<Ref<PanLetter>> unused = pan.panLettersList;
    std::vector<Vec2> positions;
    for (char wanted : ToUpper(answer)) {
        auto found = std::ranges::find_if(unused, [&](const auto& each) { return each->letter.starts_with(wanted); });
        if (found == unused.end()) continue;
        positions.push_back((*found)->Object().WorldPosition());
        unused.erase(found);
    }
    return positions;
}

class WordSliceGuide : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("answerText", answerText);
        fields("hand", hand);
        fields("handAni", handAni);
    }

    void InitGuide(BaseGame& game) override {
        const WordList unsolved = game.GetUnFinishWord();
        if (unsolved.empty()) return UserGuide::EndGuide();
        const Word& word = *unsolved.front();

        Explain(word.answer);
        HighlightCells(word);
        Lift(*game.pan->centerPoint, Sorting::kPan);
        hintLine = Object().GetInParents<DrawLines>();
        hintLine->color = LevelMaster::instance->look.panColor;
        StartRoutine(Trace(game.pan, word.answer));
        EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, false);
    }

    void CloseBaseBoard() override {
        StopAllRoutines();  // a turn that began while the board fades would draw the line again
        if (hintLine) hintLine->DestroyLine();
        NoviceGuide::CloseBaseBoard();
    }

private:
    /// The cells stay above the mask when this board goes: the words already spelt stay lit under the next one.
    static void HighlightCells(const Word& word) {
        if (word.cellList.empty()) return LoggerHelper::Log("HighlightCurrentWordCells count is zero");
        for (const Ref<Cell>& cell : word.cellList) Sorting::Lift(cell->Object());
    }

    void Explain(const std::string& answer) {
        const char* key = "DailyWord_Gui";
        if (Scenes::ActiveName() != SceneNames::kDaily) {
            const bool isFirst = LevelMaster::instance->userGuide->guideTypeStatus == UserGuide::GuideType::FirstWord;
            key = isFirst ? "Guide_Word1" : "Guide_Word2";
            isFirst ? ReportDataManager::Level1_spell1() : ReportDataManager::Level1_spell2();
        }
        answerText->SetText(LanguageManager::Get(key, answer));
    }

    Routine Trace(Ref<Pan> pan, std::string answer) {
        co_await Seconds(kStartDelay);
        // The letters are looked up for each turn, because the window can change size.
        for (auto points = LetterPositions(*pan, answer); !points.empty(); points = LetterPositions(*pan, answer)) {
            co_await OneTurnMove(points);
        }
    }

    Routine OneTurnMove(std::vector<Vec2> points) {
        std::vector<Vec2> onScreen;
        std::ranges::transform(points, std::back_inserter(onScreen), &Screen::WorldToScreen);
        hintLine->Draw(onScreen);

        hand->SetWorldPosition(points.front());
        co_await Tween::Fade(hand, 1, kHandFadeTime).Delay(kHandFadeDelay);
        handAni->SetTrigger("down");
        // Letter to letter at an even pace, in straight lines, as a finger would go.
        co_await Tween::Path(hand, points, kTraceTime, PathType::Linear).Ease(Ease::Linear);
        handAni->SetTrigger("up");
        co_await Tween::Fade(hand, 0, kHandFadeTime);
    }

    Ref<Text> answerText;
    Ref<SceneObject> hand;
    Ref<Animator> handAni;
    Ref<DrawLines> hintLine;
};

}  // namespace

PEMMLE_COMPONENT(WordSliceGuide);

}  // namespace pemmle
