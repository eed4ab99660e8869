// Reading sheets, the shipped ones above all, and loading assets.
#include "data/config/sheets.h"

#include "data/assets/pre_load_manager.h"
#include "data/config/excel_data_manager.h"
#include "data/config/keyed_table.h"
#include "data/config/spare_rows.h"
#include "data/models/business_data.h"
#include "engine/core/enum_names.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each member names the header of its column, and its own type decides how the cell is read. The
// order of the members need not be that of the columns.
struct TestRow : SheetRow {
    int Key = Column("Key");
    std::string Name = Column("Name");
    bool Shown = Column("Shown");
    float Alpha = Column("Alpha");
};

TEST(Sheet, ReadsTypedCellsByTheirHeaders) {
    // One text holds the awkward cases together: doubled quotes and a comma within a quoted cell,
    // line ends of two characters, a blank line and empty cells. The columns also stand in another
    // order than the members.
    BaseSheet<TestRow> sheet("Name,Key,Shown,Alpha\r\n\"Say \"\"hi\"\", Ada\",7,TRUE,-0.5\r\n\r\nBob,,,\r\n", "t.csv");
    // The blank line makes no row.
    ASSERT_EQ(sheet.dataList.size(), 2u);
    EXPECT_EQ(sheet.First().Name, "Say \"hi\", Ada");
    EXPECT_TRUE(sheet.First().Shown);
    EXPECT_EQ(sheet.First().Alpha, -0.5f);
    // Bob's empty Key reads as 0, which is how he is found, but ToString() shows the cells as they
    // were written, in the order of the sheet's columns.
    EXPECT_EQ(sheet.Find(&TestRow::Key, 0)->ToString(), "Name=Bob,Key=,Shown=,Alpha=");
    EXPECT_EQ(sheet.Find(&TestRow::Key, 8), nullptr);
}

TEST(Sheet, NamesFileRowAndColumnOfWhatIsWrong) {
    // Rows are numbered as lines of the file, with the header as row 1 and blank lines counted:
    // the 1.5 below a blank line is in row 3, where an editor would show it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "t.csv, row 1: the header is missing"},
        {"Key,Name,Alpha\n", "t.csv, row 1, column Shown: the column is missing"},
        {"Key,Name,Shown,Alpha\n\n1.5,a,1,0\n", "t.csv, row 3, column Key: \"1.5\" is not a whole number"},
        {"Key,Name,Shown,Alpha\n1,a,yes,0\n", "t.csv, row 2, column Shown"},
        {"Key,Name,Shown,Alpha\n1,a\n", "t.csv, row 2, column Shown: the cell is missing"},
        {"Key,Name,Shown,Alpha\n1,a,b,1,0\n", "t.csv, row 2, column Alpha: more cells follow"},
        {"Key,Name,Shown,Alpha\n1,\"a,1,0\n", "t.csv, row 2: a quote is not closed"},
    };
    for (auto [csv, message] : cases) {
        // The constructor itself must throw, before any row can be used. Only a part of the
        // message is compared, so some cases give no more than the place.
        EXPECT_THAT([csv = csv] { BaseSheet<TestRow>(csv, "t.csv"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST(Sheet, InAKeyedTableTheLaterRowWins) {
    TableSOContainer table(BaseSheet<TestRow>("Key,Name,Shown,Alpha\n1,a,,\n1,b,,\n", "t.csv"));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table[1].Name, "b");
    // A key that is not there throws here, whereas Find() on a plain sheet answers with a null
    // pointer.
    EXPECT_THROW(table[2], std::out_of_range);
}

using Loading = EngineTest;

TEST_F(Loading, ARowOfAShippedSheetReadsItsLineAgain) {
    TempFolder folder;
    const std::string csv = "Id,Value\n13,0.8\n\n\"15\",\"3,4\"\n";
    Files::Write(folder / "Numbers.csv", csv);
    Assets::Mount(folder.Path());
    const BaseSheet<ConstantConfig_Data> sheet(*Assets::Load<TextAsset>("Numbers"));
    // The row goes back to its line, the fourth of the file, and gives the cells without their
    // quotes, so the comma within 3,4 is part of the value.
    EXPECT_EQ(sheet.dataList.at(1).ToString(), "Id=15,Value=3,4");
    // A row that was not read from a sheet has no line to go back to and gives an empty text.
    EXPECT_EQ(ConstantConfig_Data{}.ToString(), "");

    // The new row stands on the same fourth line as the old one, so the row loaded earlier now
    // shows the new cells.
    Files::Write(folder / "Numbers.csv", "Id,Value\n13,0.8\n\n16,5\n");  // the sheet keeps no copy of its own
    EXPECT_EQ(sheet.dataList.at(1).ToString(), "Id=16,Value=5");
}

TEST_F(Loading, TabsOfOneTextShareTheirRows) {
    TempFolder folder;
    const std::string open = "Id,OpenTime,EndTime,UserType,MapType,IsNewMap,PlayMode,isWhiteList\n1,,,,0,0,0,0\n";
    Files::Write(folder / "TileOpenConfig_Sheet1.csv", open);
    Files::Write(folder / "TileOpenConfig_Sheet1B.csv", open);
    Files::Write(folder / "HintConfig_HintA.csv", "Hint1,Hint2,Hint3,DefaultCurrency\n1,2,3,4\n");
    Files::Write(folder / "HintConfig_HintB.csv", "Hint1,Hint2,Hint3,DefaultCurrency\n1,2,3,5\n");
    Assets::Mount(folder.Path());
    // Compares addresses and not contents: two tabs with the same text give one and the same
    // sheet, so a row changed through one is changed in the other.
    EXPECT_EQ(&*Sheets::kTileOpenA, &*Sheets::kTileOpenB);
    EXPECT_NE(&*Sheets::kHintA, &*Sheets::kHintB);
    EXPECT_EQ(Sheets::kHintB->First().DefaultCurrency, 5);
}

TEST_F(Loading, TheShippedSheetsArriveOnALaterFrameEveryTime) {
    // Fixes the number of sheets, so that adding or dropping one has to be noted here too.
    ASSERT_EQ(Sheets::Addresses().size(), 43u);
    int finished = 0;
    for (int start = 0; start < 2; ++start) {
        PreLoadManager::PreLoadScriptableObject(Sheets::kPool, Sheets::Addresses(), {this, [&] { ++finished; }});
        // Nothing has finished within the call, not even on the second round, when the sheets were
        // loaded before. Callers can count on the answer coming later.
        EXPECT_EQ(finished, start);
        Frames();
        EXPECT_EQ(finished, start + 1);
    }
    EXPECT_EQ(PreLoadManager::GetPreLoad<HintConfig>(Sheets::kPool, "hintconfig_hinta.asset"), &*Sheets::kHintA);
    // The type asked for must be that of the sheet. A wrong type gives null, as a wrong pool does
    // on the next line.
    EXPECT_EQ(PreLoadManager::GetPreLoad<MapConfig>(Sheets::kPool, "HintConfig_HintA.asset"), nullptr);
    EXPECT_EQ(PreLoadManager::GetPreLoad<HintConfig>("Other", "HintConfig_HintA.asset"), nullptr);
}

TEST_F(Loading, TheShippedSheetsServeEveryTagAndGroup) {
    // Walks the tags by number from 0 up to pay_superhuge, so this must remain the last of them,
    // or the bound has to move.
    for (int tag = 0; tag <= static_cast<int>(PlayerTagEnum::pay_superhuge); ++tag) {
        std::string name = EnumName(static_cast<PlayerTagEnum>(tag));
        EXPECT_TRUE(Sheets::kAds->Find(&AdsConfig_Data::BusinessKey, name)) << name;
    }
    // Hint prices come from the first sheet for everyone; the second differs in its starting coins only.
    EXPECT_EQ(Sheets::kHintA->First().Hint1, Sheets::kHintB->First().Hint1);
    EXPECT_EQ(Sheets::kHintA->First().Hint2, Sheets::kHintB->First().Hint2);
    EXPECT_EQ(Sheets::kHintA->First().Hint3, Sheets::kHintB->First().Hint3);
    EXPECT_NE(Sheets::kHintA->First().DefaultCurrency, Sheets::kHintB->First().DefaultCurrency);
    for (auto sheet : {Sheets::kFunctionsA, Sheets::kFunctionsB}) {
        const auto* tileGame = sheet->Find(&FunctionConfig_Data::ID, 1);
        EXPECT_TRUE(tileGame && tileGame->A > 0 && tileGame->B > 0) << sheet.address;
    }
}

TEST_F(Loading, ABadSheetStopsTheStartAndSaysWhere) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("bad_sheet_{}", getpid());
    Files::Write(folder / "SeasonConfig_Crown.csv", "ID,NeedSilver\n1,lots\n");
    Assets::Mount(folder);
    // The callback must never run, since a start that went on would play with a sheet that could
    // not be read.
    PreLoadManager::PreLoadScriptableObject("Bad", {Sheets::kCrowns.address}, [] { FAIL() << "the start went on"; });
    Frames();
    // The folder can go before the checks, which need only the message that was kept.
    Files::Delete(folder);

    EXPECT_THAT(PreLoadManager::Failure(), HasSubstr("SeasonConfig_Crown.csv, row 2, column NeedSilver"));
    EXPECT_TRUE(Loop::QuitRequested());
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Loading, RequestsShareALoadUntilItIsReleased) {
    std::vector<int> answers;
    auto ask = [&](const char* address) {
        ResMgr::LoadAssetAsync<TextAsset>(address, false, {this, [&](int status, auto) { answers.push_back(status); }});
    };
    // The first two differ in letter case only and count as one address. The missing file is
    // answered too, with status 0.
    ask("level_0_0.txt");
    ask("LEVEL_0_0.txt");
    ask("missing.txt");
    Frames();
    // No frame runs after this request, so its answer in the list shows that a loaded asset
    // answers within the call.
    ask("level_0_0.txt");
    EXPECT_THAT(answers, ElementsAre(1, 1, 0, 1));

    answers.clear();
    ask("level_0_1.txt");
    // Released while level_0_1 is still loading: its caller hears 0 on a later frame and is not
    // left waiting.
    ResMgr::ReleaseAll();
    // This asset was loaded before the release, but now has to be loaded again, so it no longer
    // answers at once.
    ask("level_0_0.txt");
    EXPECT_THAT(answers, ElementsAre());
    Frames();
    EXPECT_THAT(answers, ElementsAre(0, 1));
}

TEST_F(Loading, ABatchAnswersOnceAndItsResidentAssetsOutlastARelease) {
    // Weak pointers watch the assets without keeping them alive, so whatever outlasts the release
    // is held by the manager.
    std::map<std::string, std::weak_ptr<const TextAsset>> loaded;
    auto keep = [&](const ResMgr::Batch<TextAsset>& batch) {
        // A second answer would find the map filled and fail here.
        EXPECT_TRUE(loaded.empty());
        loaded.insert(batch.begin(), batch.end());
    };
    ResMgr::LoadAsyncs<TextAsset>({"Level_0_0.txt", "missing.txt"}, {this, keep}, /*persist=*/true);
    Frames();
    ResMgr::ReleaseAll();

    // The batch names its assets in lower case, whatever the request looked like.
    EXPECT_FALSE(loaded.at("level_0_0.txt").expired());
    // A missing asset is part of the batch as well, but with nothing behind it, so its pointer has
    // been empty from the start.
    EXPECT_TRUE(loaded.at("missing.txt").expired());
}

TEST_F(Loading, APoolOfTextsIsFilledOnceAndReadInAnyLetterCase) {
    using namespace PreLoadManager;
    int finished = 0;
    auto fill = [&] { PreLoadTextAsset("Levels", {"level_0_0.txt", "nothing.txt"}, {this, [&] { ++finished; }}); };
    fill();
    Frames(2);
    // The pool is already filled, so this call finishes without another frame, and the count is 2
    // on the next line.
    fill();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(GetPreLoad<TextAsset>("Levels", "Level_0_0.txt"));
    EXPECT_FALSE(GetPreLoad<TextAsset>("Levels", "nothing.txt"));
    ReleaseGameObject<TextAsset>("Levels");
    EXPECT_FALSE(GetPreLoad<TextAsset>("Levels", "level_0_0.txt"));
}

TEST(Sheet, BundleTablesReadTheirKeysBesideTheColumnsTheyShare) {
    AssetBundleContainer assets({"Key,AssetKey,BundleName,AssetName,AssetType\ntap,k,sounds,tap.wav,2\n", "t.csv"});
    EXPECT_EQ(assets["tap"].BundleName, "sounds");
    EXPECT_EQ(assets["tap"].AssetType, 2);
    // The key column holds the number of the enum's value, so 12 is found as MapConfig.
    UFConfigContainer configs({"Key,ConfigType,AssetName,BundleName\n12,12,map,config\n", "t.csv"});
    EXPECT_EQ(configs[UFConfigType::MapConfig].AssetName, "map");
}

TEST(Sheet, TheCompensationSheetsMisspeltHeadersFillRightlySpeltMembers) {
    // The misspelt headers have to stay as they are in the sheet, because a column is looked up by
    // its exact name and a missing one is an error.
    Compensateconfig sheet(
        "Id,UserID,PorpID,Count,BadgeID,BadgeNum,BadgeExtral,ThemeID,ThemeNum,LeveNum,TagId,ChapterID\n"
        "1,u,7,2,,,x,,,42,0,3\n",
        "t.csv");
    ASSERT_EQ(sheet.dataList.size(), 1u);
    EXPECT_EQ(sheet.First().PropID, "7");
    EXPECT_EQ(sheet.First().BadgeExtra, "x");
    EXPECT_EQ(sheet.First().LevelNum, 42);
    EXPECT_EQ(sheet.First().ChapterID, 3);
}

TEST(Sheet, APrivateSetGivesRowsByPositionAndOnlyForItsOwnKeys) {
    using Row = ConstantConfig_Data;
    const std::string key = "asset_ConstantConfig_Sheet1";
    ExcelDataManager manager;
    // Asking before Init() gives an empty sheet and not null, so a caller can walk its rows
    // without a check.
    EXPECT_TRUE(manager.GetData<Row>(key)->dataList.empty());
    auto sheet = std::make_shared<BaseSheet<Row>>("Id,Value\n1,a\n0,b\n", "t.csv");
    manager.Init(key, sheet);
    // The set does not know this key and ignores the sheet, which is why asking for it below gives
    // null.
    manager.Init("asset_Other", sheet);
    // The number is a position counted from 0 and not an Id: position 1 is the second row, whose
    // Id is 0.
    EXPECT_EQ(manager.GetData<Row>(key, 1)->Value, "b");
    EXPECT_EQ(manager.GetData<Row>(key, 2), nullptr);
    EXPECT_EQ(manager.GetData<Row>("asset_Other"), nullptr);
    // The key is right but the row type is not, and that gives null as well.
    EXPECT_EQ(manager.GetData<TestRow>(key, 0), nullptr);
}

}  // namespace
}  // namespace pemmle
