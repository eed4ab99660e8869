// The catalogue of assets, on a folder of a few files.
#include <fstream>

#include "engine/assets/assets.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

class Catalogue : public testing::Test {
protected:
    void Add(const std::filesystem::path& name, std::string_view text) {
        // A file stream does not create folders, so the nested ones have to exist first.
        std::filesystem::create_directories((folder / name).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // Mount reads the folder.
        std::ofstream(folder / name) << text;
    }

    TempFolder folder;
};

TEST_F(Catalogue, AddressesFindFilesByStemInAnyFolderAndCase) {
    Add("levels/Level_1.txt", "first");
    Add("deep/er/still/Notes.json", "{}");
    // "renamed" leads to "Opening", itself an alias, so the chain is followed to the level file,
    // whatever the case.
    Add("deep/aliases.csv", "address,target\nopening,level_1.txt\nrenamed,Opening\n");
    Assets::Mount(folder.Path());

    struct Case {
        const char* address;
        const char* text;
    };
    // Folder and extension in an address are ignored: "any/folder/level_1.asset" still finds the
    // text file by its stem.
    for (const auto& [address, text] :
         {Case{"Level_1.txt", "first"}, Case{"LEVEL_1", "first"}, Case{"any/folder/level_1.asset", "first"},
          Case{"notes.txt", "{}"}, Case{"opening.prefab", "first"}, Case{"renamed", "first"}}) {
        ASSERT_TRUE(Assets::Exists<TextAsset>(address)) << address;
        EXPECT_EQ(Assets::Load<TextAsset>(address)->text, text) << address;
    }
    EXPECT_FALSE(Assets::Exists<TextAsset>("level_2"));
    EXPECT_FALSE(Assets::Exists<TextAsset>("aliases")) << "the aliases are no asset";

    std::vector<AssetFile> files = Assets::List<TextAsset>();
    ASSERT_EQ(files.size(), 2u);
    // The name keeps the case of the file, although lookups disregard it.
    EXPECT_EQ(files[0].name, "Level_1");
    EXPECT_EQ(files[0].path, folder / "levels/Level_1.txt");
    EXPECT_EQ(files[1].name, "Notes");
    EXPECT_EQ(files[1].Read(), "{}");
}

TEST_F(Catalogue, TwoFilesOfOneAddressAreRefusedByName) {
    Add("a/Same.txt", "");
    // Differs from the first only in folder and case, which addresses ignore, so neither file
    // could be preferred.
    Add("b/c/same.TXT", "");
    try {
        Assets::Mount(folder.Path());
        // Reached only if Mount accepts the clash. The message must name both paths, so that the
        // two files can be found.
        FAIL() << "mounted";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("a/Same.txt"));
        EXPECT_THAT(error.what(), testing::HasSubstr("b/c/same.TXT"));
    }
}

}  // namespace
}  // namespace pemmle
