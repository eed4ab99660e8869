// Every address that the code spells out leads to a layout, a picture, a sound or a text.
#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/draw/sprite.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using Addresses = EngineTest;

bool Resolves(const std::string& address, const std::string& extension) {
    if (extension == "prefab") return Assets::Exists<Layout>(address);
    if (extension == "jpg" || extension == "png") return Assets::Exists<Sprite>(address);
    if (extension == "asset" || extension == "txt") return Assets::Exists<TextAsset>(address);
    return Assets::Exists<AudioClip>(address);
}

/// Checks every quoted address in the files under `folder` and answers how many it found.
int CheckQuotedAddresses(const std::filesystem::path& folder) {
    const std::set<std::string> filesOfServersAndCaches{"fb.jpg", "hasha.txt", "hashb.txt"};
    const std::regex literal(R"re("(\w+\.(prefab|wav|ogg|mp3|jpg|png|asset|txt))")re");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : Split(AssetFile{.path = entry.path()}.Read(), '\n')) {
            if (!Contains(line, "\"") || Trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match, ++checked) {
                if (filesOfServersAndCaches.contains(match->str(1))) continue;
                EXPECT_TRUE(Resolves(match->str(1), match->str(2))) << match->str(1) << " in " << entry.path();
            }
        }
    }
    return checked;
}

TEST_F(Addresses, ThatTheCodeNamesAllResolve) {
    EXPECT_GT(CheckQuotedAddresses("src"), 0);
}

// Pictures and pieces are checked when a layout loads; the sounds of its buttons only when they are pressed.
TEST_F(Addresses, ThatTheLayoutsNameAllResolve) {
    EXPECT_GT(CheckQuotedAddresses(Assets::Root() / "layouts"), 0);
}

/// Addresses put together at run time, over every value the game can put in.
TEST_F(Addresses, ThatTheNumberedAddressesAllResolve) {
    struct Numbered {
        std::string_view pattern;
        std::string_view extension;
        int first, last;
    };
    const Numbered numbered[] = {
        {"play{}.ogg", "ogg", 1, 4},
        {"click_letter_{}.wav", "wav", 1, 7},
        {"starfall{}.wav", "wav", 1, 3},
        {"starhomefall{}.wav", "wav", 1, 3},
        {"DailymapLoading_S{}.prefab", "prefab", 0, 3},
        {"{}.txt", "txt", 3, 8},  // the bonus words, by length
    };
    for (const Numbered& row : numbered) {
        for (int number = row.first; number <= row.last; ++number) {
            std::string address = fmt::format(fmt::runtime(row.pattern), number);
            EXPECT_TRUE(Resolves(address, std::string(row.extension))) << address;
        }
    }
}

}  // namespace
}  // namespace pemmle
