// Looking words up: the play screen's button, and the windows with a page for each word.
#include <fmt/ranges.h>

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/text/language_manager.h"
#include "engine/core/settings.h"
#include "engine/draw/text.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/layout_groups.h"
#include "framework/commands/command_channel.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "online/dictionary_button_script.h"
#include "online/url_setting.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/scroll/page_view.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using Words = std::vector<std::string>;

// `Click` stores the word list in the window's parameters under this key and `OnOpen` reads it
// back, so both sides must use the same one.
constexpr char kWordsKey[] = "DictionaryDialogExtraObjectKey";

// One sense of a word. `PageText` reads `Pos.at("name")` without a check, and relies on the test
// in `Describe` for that entry to exist.
struct VexlyServerDicWordDef {
    std::string Src, Txt;
    std::map<std::string, std::string> Pos;

    void Describe(JsonFields& fields) {
        fields("src", Src);
        fields("txt", Txt);
        fields("pos", Pos);
        if (!Pos.contains("name")) throw JsonError("a definition has no part of speech");
    }
};

struct VexlyServerDicWord {
    std::string Word;
    std::vector<VexlyServerDicWordDef> Def;

    void Describe(JsonFields& fields) {
        fields("word", Word);
        fields("def", Def);
    }
};

// `Data` is optional so that `OnReply` can tell a reply without a list from one whose list is
// empty. With an empty list every page gets the "Dictionary_Unknown" line.
struct VexlyServerDicData {
    std::optional<std::vector<VexlyServerDicWord>> Data;

    void Describe(JsonFields& fields) { fields("data", Data); }
};

/// A blank line of that height, to space what follows.
std::string Gap(int height) {
    return fmt::format("<size={}> </size>\n", height);
}

/// The word, its senses numbered through in the order given, each with its word class ("1.(verb)perform…"), and the
/// dictionary's name.
std::string PageText(const std::string& word, const std::vector<VexlyServerDicWord>& entries) {
    std::string text = Gap(40) + fmt::format("<size=60>{}</size>\n", word);
    // The comparison is exact, so the caller has to pass the word in the same letter case as the
    // reply. Of two entries for one word the first is used, and an entry without senses leaves
    // just the heading and the credit.
    auto entry = std::ranges::find(entries, word, &VexlyServerDicWord::Word);
    if (entry == entries.end()) {
        text += Gap(16) + fmt::format("<size=50>{}</size>\n", LanguageManager::Get("Dictionary_Unknown"));
    } else {
        // The count starts at 0 and is raised before it is printed, so the first sense is number
        // 1.
        for (int number = 0; const VexlyServerDicWordDef& definition : entry->Def) {
            text += Gap(16) +
                    fmt::format("<size=50>{}.({}){}</size>\n", ++number, definition.Pos.at("name"), definition.Txt);
        }
    }
    // The credit names the dictionary that the definitions come from.
    const std::string credit =
        ReplaceAll(Settings::GetString("dictionary.credit"), "{0}", Settings::GetString("dictionary.name")) + "\n";
    return text + Gap(20) + fmt::format("<size=42><color=#4F4D55D1>{}</color></size>", credit);
}

// Null while there is no `LevelMaster`, and its `gamePtr` may be null too, so callers test the
// result before they use it.
Ref<BaseGame> Board() {
    return LevelMaster::instance ? LevelMaster::instance->gamePtr : nullptr;
}

// Gives the found words of the board in board order, then the extra words, with duplicates kept.
// Without a board the list is empty, even if there are extra words.
Words FoundWords() {
    Words found;
    if (!Board()) return found;
    for (const BoardWord& word : Board()->board.Words()) {
        if (word.hasFind) found.push_back(word.answer);
    }
    // Inactive objects are searched as well, so the extra words count while their object is
    // hidden. In the daily mode they are left out.
    auto extra = Scenes::FindOfType<ExtraWordComponent>(Include::Inactive);
    if (extra && DataManager::LevelData().gameMode != GameMode::Daily) {
        found.insert(found.end(), extra->ExtraWords().begin(), extra->ExtraWords().end());
    }
    return found;
}

/// With a page counter it pages through any number of words. Without one it has a tab for each of two words.
class DictionaryDialog : public UIWindowBase {
public:
    // `numberText` may stay unset: that is what makes `PageChanged` show tabs instead of a
    // counter. `Turn` is registered by name, for the layout's buttons to call.
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("tittle", title);
        fields("numberText", numberText);
        fields("firstPage", firstPage);
        fields("leftButton", leftButton);
        fields("rightButton", rightButton);
        fields("errorObj", errorObj);
        fields("loadingObj", loadingObj);
        fields("pageView", pageView);
        fields.Handler("Turn", this, &DictionaryDialog::Turn);
    }

    /// The number in a line such as "HTTP/1.1 200 OK", or 0.
    static int ParseResponseCode(std::string_view statusLine) {
        const Words parts = Split(statusLine, ' ');
        if (parts.size() < 3) {
            Log::Error("invalid response status: {}", statusLine);
            return 0;
        }
        const auto code = ParseNumber<int>(parts[1]);
        if (!code) Log::Error("invalid response code: {}", parts[1]);
        return code.value_or(0);
    }

protected:
    // The order matters: the pages are cloned and laid out, then the panel is measured and shrunk,
    // then the page view is told of its pages and moved, and last the words are sent off. Without
    // words the spinner is hidden and nothing else is set up.
    void OnOpen() override {
        UIWindowBase::OnOpen();
        words = ArgOr<DialogParams>(0).getExtraObject<Words>(kWordsKey);
        loadingObj->SetActive(!words.empty());
        if (words.empty()) return;

        // The layout already holds one page, so cloning starts at 1: three words need two clones.
        // Page and word then share an index, which `TextOfPage` relies on.
        for (std::size_t i = 1; i < words.size(); ++i) Clone(*firstPage, firstPage->Parent());
        RebuildLayout(Object());
        SceneObject& panel = Panel();
        // Both sizes are taken before `SetPanelHeight` first changes the panel. With a panel of
        // 1400 and a page of 1100, `aroundPages` is 300, the part that stays whatever the pages
        // need.
        tallestPanel = panel.Size().y;
        aroundPages = tallestPanel - firstPage->Size().y;
        // 0 is raised to `kLeastPageHeight`, which is enough for the spinner while the reply is
        // awaited.
        SetPanelHeight(0);
        pageView->ContentChildCountChanged();
        pageView->OnPageChanged = {this, &DictionaryDialog::PageChanged};
        // Opening at the last word needs both a page counter and a board that asks for it. The
        // tabbed layout starts at the first word.
        const bool newestFirst = numberText && Board() && Board()->needReverseDicOrder;
        const int first = newestFirst ? LastIndex() : 0;
        pageView->pageTo(first);
        // Called directly so that the title and the buttons are set even if the page view does not
        // report this jump. A second call with the same index changes nothing.
        PageChanged(first);
        SearchingWords();
    }

    void OnDestroy() override {
        // The reply handler is bound to this window, so a search still running is stopped with it.
        // `request` is null if the window opened without words.
        if (request) request->Abort();
    }

private:
    // Used twice: as the limit given to the request, and in `OnReply` to tell a timeout from other
    // failures.
    static constexpr float kTimeout = 30;
    static constexpr float kTurnTime = 0.3f;

    /// Leaves room for the spinner, or for the picture and the message that say the dictionary could not be reached.
    static constexpr float kLeastPageHeight = 520;

    // Signed on purpose: without words it is -1, and loops up to and including it do not run.
    // `PageChanged` needs at least one word.
    int LastIndex() const { return static_cast<int>(words.size()) - 1; }
    // Counts on the pages being the only leading children of their parent, in word order, each
    // with a text object of this name.
    Text& TextOfPage(int index) const { return *firstPage->Parent()->Child(index).Find("Text_Des_1")->Get<Text>(); }

    // ---- The panel's size

    SceneObject& Panel() const { return *Object().Find("Panel"); }

    /// As tall as the tallest page needs, within the layout's height: past that the pages scroll.
    void SetPanelHeight(float pagesHeight) {
        SceneObject& panel = Panel();
        // With `tallestPanel` 1400 and `aroundPages` 300 the pages may take 520 to 1100. A page of
        // 700 gives a panel of 1000, and one of 1500 gives 1400. The layout must leave at least
        // `kLeastPageHeight` for the pages, as `std::clamp` needs its bounds in order.
        const float height = std::clamp(pagesHeight, kLeastPageHeight, tallestPanel - aroundPages) + aroundPages;
        panel.SetSize({panel.Size().x, height});
        RebuildLayout(Object());
    }

    // The first rebuild lets the texts take the size of their new content. Measured before it,
    // they would still have the old heights.
    void FitPanel() {
        RebuildLayout(Object());
        float tallest = 0;
        for (int i = 0; i <= LastIndex(); ++i) tallest = std::max(tallest, TextOfPage(i).Object().Size().y);
        SetPanelHeight(tallest);
    }

    // ---- Paging

    void Turn(int pages) {
        PlaySFX("panel_show.wav");
        // `PageChanged` goes first because it clamps the index and stores it, and the animation
        // then heads for the stored one. A step of -1 on the first page stays at 0.
        PageChanged(currentIndex + pages);
        pageView->PageToAnimation(currentIndex, kTurnTime);
    }

    // The one place that sets `currentIndex`, reached from `OnOpen`, from `Turn` and from the page
    // view. On the first of three pages the counter reads "1/3", the left button is hidden and the
    // right one shown.
    void PageChanged(int index) {
        currentIndex = std::clamp(index, 0, LastIndex());
        title->SetText(words[currentIndex]);
        if (!numberText) return ShowTabs();
        numberText->SetText(fmt::format("{}/{}", currentIndex + 1, words.size()));
        leftButton->Object().SetActive(currentIndex > 0);
        rightButton->Object().SetActive(currentIndex < LastIndex());
    }

    // With two words the tabs take the place of the title. With one word both tabs are hidden and
    // the title stays.
    void ShowTabs() {
        const bool tabbed = words.size() > 1;
        title->Object().Parent()->SetActive(!tabbed);
        for (int index = 0; const Ref<Button>& tab : {leftButton, rightButton}) {
            tab->Object().SetActive(tabbed);
            if (!tabbed) continue;
            // The tab of the current page cannot be pressed and is blue, the other is slate.
            // `index` is raised only in the last line of the loop, after this comparison, so tab
            // and word stay in step.
            tab->interactable = index != currentIndex;
            tab->Object().Get<Graphic>()->color = tab->interactable ? Colors::kSlate : Colors::kBlue;
            tab->Object().GetInChildren<Text>()->SetText(ToUpper(words[index++]));
        }
    }

    // ---- The search

    void SearchingWords() {
        // Unscaled time, so that a change of the game's time scale does not affect the timeout
        // check in `OnReply`.
        sentAt = Time::Unscaled();
        // All words go in one request, joined by commas, as in "word=cat,dog". The call is kept so
        // that `OnDestroy` can abort it.
        request = Http::Send({.method = HttpMethod::Post,
                              .url = URLSetting::Service("dictionary", "/api/dictionary/search"),
                              .body = fmt::format("word={}", fmt::join(words, ",")),
                              .contentType = "application/x-www-form-urlencoded;charset=utf8",
                              .timeout = kTimeout},
                             {this, &DictionaryDialog::OnReply});
    }

    void OnReply(const HttpCall& call) {
        // Tested before the general failure, which a timeout would match too. A call that fails
        // after 2 seconds shows its own error and leaves the window open; one that fails after 30
        // closes it.
        if (!call.Succeeded() && Time::Unscaled() - sentAt >= kTimeout) {
            ShowError("timeoutError");
            return Close();
        }
        if (!call.Succeeded()) return ShowError(call.error);
        if (call.body.empty()) return ShowError("respone code -101");
        const auto reply = TryFromJson<VexlyServerDicData>(call.body);
        if (!reply) return ShowError("respone code -102");
        // A reply without its list of words says nothing: the spinner stays until the window closes.
        if (!reply->Data) return;
        loadingObj->SetActive(false);
        // The words are put in lower case to match the entries of the reply. The panel is fitted
        // only once all pages have their text, since the tallest one decides.
        for (int i = 0; i <= LastIndex(); ++i) TextOfPage(i).SetText(PageText(ToLower(words[i]), *reply->Data));
        FitPanel();
    }

    /// The first page says what went wrong, above the picture and the message that say the dictionary could not be
    /// reached.
    void ShowError(const std::string& error) {
        Log::Warning("The words were not looked up: {}", error);
        loadingObj->SetActive(false);
        errorObj->SetActive(true);
        // The other pages are emptied, so the message is on the first page alone, and the panel
        // goes back to its least height.
        for (int i = 0; i <= LastIndex(); ++i) TextOfPage(i).SetText(i == 0 ? error : "");
        SetPanelHeight(0);
    }

    Ref<Text> title, numberText;
    Ref<SceneObject> firstPage, errorObj, loadingObj;
    Ref<Button> leftButton, rightButton;
    Ref<PageView> pageView;

    Words words;
    // Measured once, in `OnOpen`, and fixed from then on. `SetPanelHeight` derives its limits from
    // them, not from the current size.
    float tallestPanel = 0, aroundPages = 0;
    int currentIndex = 0;
    std::shared_ptr<HttpCall> request;
    double sentAt = 0;
};

}  // namespace

PEMMLE_COMPONENT(DictionaryDialog);
PEMMLE_COMPONENT(DictionaryButtonScript);

void DictionaryButtonScript::Describe(Fields& fields) {
    fields.Handler("Click", this, &DictionaryButtonScript::Click);
}

// Reads the board afresh and does not look at `curDicWords`, so it also works before
// `InitDictionaryDialog`.
bool DictionaryButtonScript::DictionaryBtnNeedShow() {
    return !FoundWords().empty();
}

// The list is static and outlives the button, so it is replaced as a whole: words of an earlier
// board do not stay in it.
void DictionaryButtonScript::InitDictionaryDialog() {
    curDicWords = FoundWords();
}

// The press is reported even when there are no words and no window opens. One word opens
// `DictionaryExplainDialog`, two or more open `DictionaryDialog`.
void DictionaryButtonScript::Click() {
    ReportDataManager::ReportDicBtnClick();
    if (curDicWords.empty()) return;
    UIManager::OpenUIAsync(curDicWords.size() > 1 ? UIKeys::DictionaryDialog : UIKeys::DictionaryExplainDialog,
                           {.args = {DialogParams().putExtraObject(kWordsKey, curDicWords)}});
}

}  // namespace pemmle
