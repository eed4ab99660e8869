#include <fstream>
#include <set>

#include "backend_test.h"

namespace pemmle::backend {
namespace {

using testing::HasSubstr;
using testing::Not;

class Definitions : public BackendTest {
protected:
    Json Search(const std::string& words) {
        const Reply reply =
            service.Answer({.method = Method::Post, .path = "/api/dictionary/search", .parameters = {{"word", words}}});
        return Json::parse(reply.body).at("data");
    }
};

TEST_F(Definitions, TheCommonestSenseOfTheBaseFormComesFirst) {
    const struct {
        const char *word, *source, *partOfSpeech, *text;
    } cases[] = {
        {"CAT", "WordNet", "noun", "feline mammal"},  {"CATS", "WordNet", "noun", "cat: feline mammal"},
        {"RAN", "WordNet", "verb", "run: move fast"}, {"ARE", "WordNet", "verb", "be: "},
        {"HOPED", "WordNet", "verb", "hope: "},       {"WHO", "Pemmle", "pronoun", "what person"},
    };
    for (const auto& each : cases) {
        const Json first = Search(each.word).at(0).at("def").at(0);
        EXPECT_EQ(first["src"], each.source) << each.word;
        EXPECT_EQ(first["pos"]["name"], each.partOfSpeech) << each.word;
        EXPECT_THAT(first["txt"].get<std::string>(), HasSubstr(each.text));
    }
}

TEST_F(Definitions, LeaveOutUnknownWordsNamesAndCoarseSenses) {
    const Json entries = Search("QZXQ,../x,WAS,,SCREW");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["word"], "was");
    EXPECT_THAT(entries.dump(), Not(HasSubstr("Pacific")));
    EXPECT_THAT(entries.dump(), Not(HasSubstr("sexual")));
}

TEST_F(Definitions, AWordThatIsAllEndingIsLookedUpWithoutFailing) {
    for (const char* word : {"S", "ES", "ED", "D", "ING", "IES", "ER", "EST"}) {
        const Reply reply =
            service.Answer({.method = Method::Post, .path = "/api/dictionary/search", .parameters = {{"word", word}}});
        EXPECT_EQ(reply.status, Status::kOk) << word << ": " << reply.body;
    }
}

TEST_F(Definitions, EveryBoardWordHasOne) {
    std::set<std::string> words;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/levels")) {
        std::ifstream file(entry.path());
        for (std::string quoted; entry.is_regular_file() && std::getline(file, quoted, '"');) {
            if (auto bar = quoted.rfind('|'); bar != quoted.npos) words.insert(quoted.substr(bar + 1));
        }
    }
    ASSERT_GT(words.size(), 1000u);
    std::erase_if(words, [this](const std::string& word) { return !Search(word).empty(); });
    EXPECT_THAT(words, testing::IsEmpty());
}

}  // namespace
}  // namespace pemmle::backend
