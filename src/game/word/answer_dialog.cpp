// The window that tells a word which the newest level still lacks.
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "game/flow/sub_world.h"
#include "game/word/base_game.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

/// Empty when no word has a plain hidden cell.
std::string FirstMissingWord(const std::vector<std::string>& answers, const LevelProgress& record) {
    if (record.size() < answers.size()) return answers.front();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (record[i].find(CellMark::kHidden) != std::string::npos) return answers[i];
    }
    return "";
}

class AnswerDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("answerText", answerText);
        fields.Handler("Claim", this, &AnswerDialog::Close);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        const LevelData& levels = DataManager::LevelData();
        // Read apart from the loaded subworld, which may be that of a replay.
        std::string address = fmt::format(Const::LevelText, levels.UnlockedWorld(), levels.UnlockedSubWorld());
        Assets::LoadAsync<TextAsset>(address, {this, &AnswerDialog::ShowAnswer});
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns its copy

    void ShowAnswer(Asset<TextAsset> file) {
        const LevelData& levels = DataManager::LevelData();
        SubWorld subWorld(file ? FromJson<SubWordLayout>(file->text) : SubWordLayout());
        const GameLevel* level = subWorld.GetGameLevel(levels.UnlockedLevel());
        answerText->SetText(level ? FirstMissingWord(level->Answers(), levels.LevelProgress()) : "");
        if (answerText->GetText().empty()) Close();
    }

    Ref<Text> answerText;
};

}  // namespace

PEMMLE_COMPONENT(AnswerDialog);

}  // namespace pemmle
