// The window that lists a level's extra words, and the one in which the player suggests a word that is missing.
#include "analytics/warehouse/bq_analy_report.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Its argument is the length up to which words do not count.
class ExtraWordDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("aMaternalBody", aMaternalBody);
        fields("scroll", scroll);
        fields("empty", empty);
        fields("lengthNotes", lengthNotes);
        fields.Handler("AddMissingWordAction", this, &ExtraWordDialog::AddMissingWordAction);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        InitWords(*LevelMaster::instance->gamePtr->extraWords);
        // The first argument picks the note: with 4, only `lengthNotes[1]` is turned on, since 3 +
        // 1 == 4. A value under 3, or past the last note, leaves them all off.
        for (int i = 0; i < std::ssize(lengthNotes); ++i) lengthNotes[i]->SetActive(Arg<int>(0) == kFirstNote + i);
    }
    // The list does not scroll until the enter animation has completed, so a drag cannot move it
    // while the window is still coming in.
    void OnShow() override { scroll->SetEnabled(false); }
    void OnCompleteEnterAnim() override { scroll->SetEnabled(true); }

private:
    static constexpr int kFirstNote = 3;

    void InitWords(const ExtraWordComponent& found) {
        empty->SetActive(found.ExtraWords().empty());
        // Set on the template before the loop, so that the entries cloned from it come out with
        // the coin in the same state.
        aMaternalBody->Find("Coin")->SetActive(found.IsLastLevel());
        for (const std::string& word : found.ExtraWords()) {
            SceneObject& entry = Clone(*aMaternalBody, aMaternalBody->Parent());
            entry.SetActive(true);
            entry.GetInChildren<Text>()->SetText(word);
            // `word` is captured by value: the click comes long after the loop, and the handler
            // must not depend on the component's strings staying as they are.
            entry.Get<Button>()->onClick.Add({this, [this, word] { ClickText(word); }});
        }
    }

    void ClickText(const std::string& word) {
        if (!ResponseClick()) return;
        DialogParams params;
        params.putExtraObject("DictionaryDialogExtraObjectKey", std::vector{word});
        UIManager::OpenUIAsync(UIKeys::DictionaryExplainDialog, {.args = {params}});
    }

    void AddMissingWordAction() {
        if (ResponseClick()) UIManager::OpenUIAsync(UIKeys::EnterBonusWord, {.type = OpenType::Replace});
    }

    Ref<SceneObject> aMaternalBody;  ///< the template of an entry
    Ref<ScrollView> scroll;
    Ref<SceneObject> empty;
    std::vector<Ref<SceneObject>> lengthNotes;  ///< for three letters, four and so on
};

class BonusWordMissingWordDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("input", input);
        fields("submit", submit);
        fields.Handler("SubmitAction", this, &BonusWordMissingWordDialog::SubmitAction);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        input->onValueChanged.AddOnce({this, &BonusWordMissingWordDialog::ValueChanged});
        input->Focus();
        submit->interactable = false;
    }

private:
    static constexpr std::size_t kShortestWord = 3;

    void ValueChanged(const std::string& text) {
        // Counts characters and not bytes, after the outer spaces are gone: "né" takes three bytes
        // in UTF-8 but is two characters long, so it keeps the button off. Spaces inside the text
        // do count.
        submit->interactable = DecodeUtf8(Trim(text)).size() >= kShortestWord;
    }

    void SubmitAction() {
        if (!ResponseClick()) return;
        // Turned off before the report goes out, so that a second tap cannot send the same word
        // again while the next window is opening.
        submit->interactable = false;
        // Several words typed at once go out separated by commas: " foo bar " becomes "foo,bar".
        // Trimming comes first, or the outer spaces would turn into commas too.
        BQAnalyReport::InsertBonusWord(ReplaceAll(Trim(input->GetText()), " ", ","));
        UIManager::OpenUIAsync(UIKeys::BonusFeedBackDialog, {.type = OpenType::Replace});
    }

    Ref<InputField> input;
    Ref<Button> submit;
};

}  // namespace

PEMMLE_COMPONENT(ExtraWordDialog);
PEMMLE_COMPONENT(BonusWordMissingWordDialog);

}  // namespace pemmle
