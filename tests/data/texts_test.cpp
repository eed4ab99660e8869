// The text tables, the labels that read them, and that every text which the game asks for exists.
#include <regex>

#include "data/config/sheets.h"
#include "data/text/language_manager.h"
#include "data/text/localized_labels.h"
#include "engine/core/strings.h"
#include "engine/draw/text.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::HasSubstr;

// Keeps the file beside the key so that a failed check can say where the missing text is used.
struct TextUse {
    std::string file;
    std::string key;
};

/// What `key` captures straight after each `marker` in the files below `folder`. Comments in code do not count.
std::vector<TextUse> FindUses(const char* folder, std::string_view marker, const char* key) {
    // The marker is found by a plain search and the pattern is tried only there. Its first group
    // becomes the key, so each pattern needs one.
    const std::regex pattern(key);
    std::vector<TextUse> uses;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string text = Files::Read(file);
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
            // On the first line rfind finds nothing and returns npos; adding 1 wraps that to 0,
            // the start of the text.
            std::size_t lineStart = text.rfind('\n', at) + 1;
            // Only what stands before the marker on its own line is looked at, so a comment that
            // follows code does not hide a use.
            if (Trim(std::string_view(text).substr(lineStart, at - lineStart)).starts_with("//")) continue;
            std::smatch match;
            auto after = text.begin() + at + marker.size();
            // The match must begin right after the marker. Without that flag the search could run
            // on and pick up an unrelated string further down the file.
            if (std::regex_search(after, text.end(), match, pattern, std::regex_constants::match_continuous)) {
                uses.push_back({file.path(), match[1]});
            }
        }
    }
    return uses;
}

class Texts : public EngineTest {
protected:
    static void AddText(std::string key, std::string content) {
        auto& row = Sheets::kLanguage->dataList.emplace_back();
        row.LanguageKey = std::move(key);
        row.Content = std::move(content);
    }
};

TEST_F(Texts, EveryKeyThatCodeOrALayoutUsesHasAText) {
    // The code pattern wants a whole literal followed by a comma or bracket, so a key put together
    // at run time is not checked. In layouts, a key containing a dollar sign is passed over.
    for (const auto& uses : {FindUses("src", "LanguageManager::Get(", R"re(\s*"([^"]*)"\s*[,)])re"),
                             FindUses("assets/layouts", "<LocalizeText ", R"re([^>]*?\bkey="([^"$]+)")re")}) {
        for (const auto& [file, key] : uses) EXPECT_TRUE(LanguageManager::Has(key)) << file << " uses " << key;
    }
    // The patterns capture digits only, which std::stoi needs. In layouts a textID of 0 or below
    // is left out.
    for (const auto& uses :
         {FindUses("src", "LocalLanguage::Item(", R"re(\s*(\d+)\s*[,)])re"),
          FindUses("assets/layouts", "<LocalizationAdapter ", R"re([^>]*?\btextID="([1-9]\d*)")re")}) {
        for (const auto& [file, id] : uses) EXPECT_TRUE(LanguageManager::Get(std::stoi(id))) << file << " uses " << id;
    }
}

// Merging keeps the lines of both sides, so an edited text can end up beside its old self and be hidden by it.
TEST_F(Texts, EachTextIsOneLineAndNoKeyHasTwoWordings) {
    // One map serves both tables, so a language key "12" and the tile row 12 would have to agree
    // as well.
    std::map<std::string, std::string> wordings;
    auto check = [&](const std::string& key, const std::string& content) {
        // An existing entry is left alone by try_emplace, so each row is compared with the first
        // wording of its key. An exact repeat passes.
        EXPECT_EQ(wordings.try_emplace(key, content).first->second, content) << key;
        EXPECT_FALSE(content.empty() || Contains(content, "\n")) << key;
    };
    for (const auto& row : Sheets::kLanguage->dataList) check(row.LanguageKey, row.Content);
    for (const auto& row : Sheets::kTileLanguage->dataList) check(std::to_string(row.ID), row.Content);
}

TEST_F(Texts, AreFilledInAndFallBackToTheirKey) {
    // The table holds a backslash and an n, not a real line break; Get turns the pair into one and
    // puts 25 in place of {0}.
    AddText("Test_Won", "You won\\n{0} coins");
    // Of two rows with one key the first is used, so this one must not show.
    AddText("Test_Won", "A later row");
    EXPECT_EQ(LanguageManager::Get("Test_Won", 25), "You won\n25 coins");
    EXPECT_EQ(LanguageManager::Get("Test_Missing"), "Test_Missing");
    // Unlike a missing key, a missing number gives an empty text.
    EXPECT_EQ(LocalLanguage::Item(-1), "");
}

TEST_F(Texts, LabelsFillThemselves) {
    AddText("Test_Level", "Level {0}");
    auto& tileText = Sheets::kTileLanguage->dataList.emplace_back();
    tileText.ID = -7;
    tileText.Content = "{0} of {1}";
    auto& byKey = Build(R"(<object name="A"><Text/><LocalizeText key="Test_Level" value="5"/></object>)");
    auto& byNumber = Build(R"(<object name="B"><Text/><LocalizationAdapter textID="-7"/></object>)");
    Frames();

    EXPECT_EQ(byKey.Get<Text>()->GetText(), "Level 5");
    // Without parameters the placeholders stay as written. SetTextParams then fills them at once,
    // with no frame in between.
    EXPECT_EQ(byNumber.Get<Text>()->GetText(), "{0} of {1}");
    byNumber.Get<LocalizationAdapter>()->SetTextParams({"2", "9"});
    EXPECT_EQ(byNumber.Get<Text>()->GetText(), "2 of 9");
}

TEST_F(Texts, AnUnknownKeyInALayoutNamesFileAndLine) {
    auto load = [] { ParseLayout("<object name=\"A\">\n<LocalizeText key=\"Test_Missing\"/></object>", "Gift"); };
    EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(
                          testing::AllOf(testing::ContainsRegex("Gift.*2"), HasSubstr("Test_Missing"))));
}

}  // namespace
}  // namespace pemmle
