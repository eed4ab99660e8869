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

TEST_F(Addresses, ThatTheCodeNamesAllResolve) {
    const std::set<std::string> filesOfServersAndCaches{"fb.jpg", "hasha.txt", "hashb.txt"};
    const std::regex literal(R"re("(\w+\.(prefab|wav|ogg|mp3|jpg|png|asset|txt))")re");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : Split(AssetFile{.path = entry.path()}.Read(), '\n')) {
            if (!Contains(line, "\"") || Trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match, ++checked) {
                if (filesOfServersAndCaches.contains(match->str(1))) continue;
                EXPECT_TRUE(Resolves(match->str(1), match->str(2))) << match->str(1) << " in " << entry.path();
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace pemmle
