/*
 * Runs the saved preferences, the file helpers and the folder lock against a real temporary
 * folder, checking both what the engine reads back and what lies on the disk. A fixture opens one
 * store before each test and gathers log messages, so tests can compare entries, the bytes of
 * files set aside and what the player is told. Launches are imitated by opening the store again,
 * kills by a child process, and a full disk by a limit on file size. Prefs is static state, so
 * tests that prepare a save of their own close the fixture's store before they write it.
 */
#include <SQLiteCpp/Database.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/unwritable.h"

namespace pemmle {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives no file can grow. Unlike permissions, this stops root too.
class FullDisk {
public:
    // A write past the limit fails with EFBIG, but the kernel also raises SIGXFSZ, whose default
    // action ends the process; ignoring it leaves just the failed write.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. A process without privileges cannot raise its hard limit
        // again, so lowering that too would keep the destructor from restoring it.
        rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

// Gives each test a store in a folder of its own. Tests mostly match the whole list of messages,
// so a message too many fails them as well.
class PrefsTest : public EngineTest {
protected:
    PrefsTest() {
        // Listens before the store is opened, so that whatever Open itself logs is caught.
        Log::Written().Add({this, [this](const LogEntry& entry) { messages.push_back(entry.message); }});
        Prefs::Open(file);
    }
    // Also runs after tests that have closed the store themselves, so a second Close must do no
    // harm. The body runs before the members are destroyed, so the store is closed while its
    // folder still exists.
    ~PrefsTest() override { Prefs::Close(); }

    // Must stay above file, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.db";
    std::vector<std::string> messages;
};

TEST_F(PrefsTest, EntriesKeepTheirValuesAndTypesAcrossLaunches) {
    // The frame saves this entry, so DeleteAll has to remove a row already on the disk and not
    // just a pending change.
    Prefs::SetInt("gone", 1);
    Frames();
    Prefs::DeleteAll();
    // Values that are easily bent in storage: a whole float that must not return as an int, digits
    // that must keep their zeros, a key with a quote and an SQL comment, and a string with a zero
    // byte, which the s suffix keeps at its full length of 3.
    Prefs::SetInt("int", -2147483647);
    Prefs::SetFloat("whole float", 2);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString("digits", "007");
    Prefs::SetString("'; --", "a\0b"s);
    Prefs::SetString("empty", "");
    const Prefs::Entries written = Prefs::All();

    // No frame has run since the last writes, so Open has to save what is pending before it reads
    // the file again.
    Prefs::Open(file);
    EXPECT_EQ(Prefs::All(), written);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A getter of the wrong type returns the caller's default and converts nothing: "007" is not
    // read as 7, nor the int as text.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetString("int", "other"), "other");
}

TEST_F(PrefsTest, AKillKeepsWholeFramesOnly) {
    // A SQLite connection must not be carried over a fork, so the parent lets go of the file and
    // the child opens its own.
    Prefs::Close();
    auto playAndDie = [&] {
        Prefs::Open(file);
        Prefs::SetInt("coins", 75);
        Prefs::SetInt("hints", 1);
        // This frame saves both entries together. The 50 set after it sees no frame, and SIGKILL
        // leaves no chance to save later, so 75 is what must be found.
        Frames();
        Prefs::SetInt("coins", 50);
        std::raise(SIGKILL);
    };
    // The child's death does not end the test. Its changes to memory are lost with it, but what it
    // wrote to the file is there for the parent.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 75);
    EXPECT_EQ(Prefs::GetInt("hints"), 1);
}

TEST_F(PrefsTest, WhatIsWrittenOnTheWayToTheBackgroundIsSaved) {
    Prefs::Close();
    auto leaveAndDie = [&] {
        Prefs::Open(file);
        Prefs::SetInt("coins", 75);
        // Losing the focus has to save at once, since no frame runs between the change and the
        // kill.
        Loop::SetFocus(false);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(leaveAndDie(), testing::KilledBySignal(SIGKILL), "");

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 75);
}

TEST_F(PrefsTest, EachDamagedStoreIsSetAsideUntouched) {
    // The long string makes the file bigger than 9000 bytes, so the cut falls inside the database:
    // it still begins like one but lacks its later pages. The other damaged file does not even
    // begin like one.
    Prefs::SetString("long", std::string(20000, 'x'));
    Prefs::Close();
    const std::string cutShort = Files::Read(file).substr(0, 9000);

    int count = 0;
    for (const std::string& damaged : {cutShort, "not a database at all"s}) {
        Files::Write(file, damaged);
        Prefs::Open(file);
        EXPECT_TRUE(Prefs::All().empty());
        // The number rises with each round, so a second damaged file must not overwrite the first
        // one set aside.
        EXPECT_EQ(Files::Read(folder / fmt::format("prefs.db.damaged-{}", ++count)), damaged);

        Prefs::SetInt("coins", count);
        // Shows that the fresh store reaches the disk and is healthy when opened again.
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetInt("coins"), count);
        // Lets go of the file before the next round writes damaged bytes in its place.
        Prefs::Close();
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(PrefsTest, AnotherProgramsDatabaseIsSetAsideUntouched) {
    Prefs::Close();
    {
        // The block ends the connection, so the file is complete when its bytes are read below.
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // This database has a table named prefs too, so the name alone must not be enough for the
        // game to take the file as its own.
        other.exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine'); CREATE TABLE prefs (x)");
    }
    const std::string theirs = Files::Read(file);
    Prefs::Open(file);
    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(Files::Read(folder / "prefs.db.damaged-1"), theirs);

    Prefs::SetInt("coins", 5);
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("belongs to another program")));
}

/// A saved game, made by SQLite alone as another version of the game might have made it.
void MakeSave(const std::filesystem::path& file, const std::string& script) {
    // The connection ends with the function, so callers may read or rename the file straight away.
    SQLite::Database save(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    save.exec(script);
}

// Both values differ from those the game plays with below (level 1, coins 200 or 250), so a mix-up
// of the two saves shows in either entry.
constexpr const char* kSaveAtLevel42 =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('level', 42), ('coins', 1737);";

/// What a saved game holds, read by SQLite alone; nothing when there is no file.
Prefs::Entries EntriesOf(const std::filesystem::path& file) {
    // A read-only open of a missing file throws, which would end the test instead of failing a
    // comparison.
    if (!Files::Exists(file)) return {};
    // Read-only, so that looking cannot change the save. Values are read as ints, which suits
    // saves of whole numbers only.
    SQLite::Database save(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(save, "SELECT key, value FROM prefs");
    Prefs::Entries entries;
    while (rows.executeStep()) entries.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getInt());
    return entries;
}

TEST_F(PrefsTest, ASaveIsKnownByWhatItHoldsAndAnyOtherFileIsSetAsideUntouched) {
    Prefs::Close();
    constexpr const char* kToday =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES ('level', 42);";
    // SQLite stores application_id and user_version in the file's header and leaves their meaning
    // to the program; both are 0 until set.
    constexpr const char* kMarked = "PRAGMA application_id = 1349348716;";
    struct Case {
        const char* name;
        std::string script;
        /// Where it is set aside, and what the player is told of it; with none, it opens with its entries, and takes
        /// new ones.
        const char* aside = nullptr;
        const char* told = nullptr;
    };
    // With the mark, version 1 opens and version 7 counts as later, whatever its tables look like.
    // Without the mark, the bare table at version 0 is accepted, while one more table, one more
    // column or a user_version of 3 makes the file another program's.
    const Case cases[] = {
        {"an earlier version's, before the mark", kToday},
        {"today's", std::string(kToday) + kMarked + "PRAGMA user_version = 1;"},
        {"another program's, with our table and one more", std::string(kToday) + "CREATE TABLE notes (text TEXT);",
         "prefs.db.damaged-1", "belongs to another program"},
        {"another program's, with our table alone but a column more",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, kind); INSERT INTO prefs VALUES ('level', 42, 'int');",
         "prefs.db.damaged-1", "belongs to another program"},
        {"another program's, with our table alone and a version of its own",
         std::string(kToday) + "PRAGMA user_version = 3;", "prefs.db.damaged-1", "belongs to another program"},
        {"a later version's that keeps the table",
         std::string(kToday) + "ALTER TABLE prefs ADD COLUMN kept TEXT;" + kMarked + "PRAGMA user_version = 7;",
         "prefs.db.later-1", "later version"},
        {"a later version's laid out otherwise",
         std::string("CREATE TABLE entries (name, value);") + kMarked + "PRAGMA user_version = 7;", "prefs.db.later-1",
         "later version"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        messages.clear();
        // Each round needs an empty folder, as the expected names end in 1 and a file left from
        // the round before could pass for this one's.
        for (const auto& made : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove(made.path());
        }
        MakeSave(file, each.script);
        const std::string before = Files::Read(file);
        Prefs::Open(file);
        // A new store starts without this entry, so finding it means that the file was accepted.
        EXPECT_EQ(Prefs::HasKey("level"), each.aside == nullptr);
        Prefs::SetInt("coins", 1497);
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetInt("coins"), 1497) << "play goes on";
        Prefs::Close();
        if (each.aside == nullptr) {
            EXPECT_THAT(messages, testing::IsEmpty()) << "nothing was set aside";
            EXPECT_EQ(EntriesOf(file), (Prefs::Entries{{"coins", 1497}, {"level", 42}}));
            continue;
        }
        const bool setAside = Files::Exists(folder / each.aside);
        EXPECT_TRUE(setAside);
        // Files::Read throws when the file is missing, which would skip the remaining cases; the
        // failure is already recorded above.
        if (setAside) EXPECT_EQ(Files::Read(folder / each.aside), before) << "never written";
        EXPECT_THAT(messages,
                    ElementsAre(AllOf(HasSubstr(each.told), HasSubstr(each.aside), HasSubstr(folder.Path().string()))));
        EXPECT_EQ(EntriesOf(file), (Prefs::Entries{{"coins", 1497}})) << "a new game beside it";
    }

    // The last case left a save that the game made anew, which must carry the mark and version by
    // which a later start knows it.
    SQLite::Database stamped(file.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(stamped.execAndGet("PRAGMA application_id").getInt(), 1349348716);
    EXPECT_EQ(stamped.execAndGet("PRAGMA user_version").getInt(), 1);
}

TEST_F(PrefsTest, AFileThatCannotBeSetAsideIsLeftAsItLiesAndTheStartSaysWhy) {
    Prefs::Close();
    MakeSave(file, "CREATE TABLE notes (text TEXT); PRAGMA application_id = 1349348716; PRAGMA user_version = 7;");
    const std::string before = Files::Read(file);
    {
        Unwritable frozen(folder.Path());
        // The refusal cannot be had everywhere. Where it does not hold, Open could move the file
        // and the check below would mean nothing.
        if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
        // A new save would need the name that the old file still holds, so Open has to give up
        // rather than start afresh.
        EXPECT_THAT([&] { Prefs::Open(file); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr("later version"), HasSubstr("cannot be moved aside"),
                                                   HasSubstr("--data-dir"))));
    }
    EXPECT_EQ(Files::Read(file), before);
    // The count covers journals too: the failed start may not leave even a "-wal" file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing beside it";
}

TEST_F(PrefsTest, AnEmptySaveIsSaidAndAFolderInItsPlaceStopsTheStart) {
    Prefs::Close();
    // SQLite takes a file of zero bytes for a valid, empty database and reports no error, so the
    // store has to notice this case itself.
    Files::Write(file, "");
    Prefs::Open(file);
    EXPECT_THAT(messages, ElementsAre(AllOf(HasSubstr("was empty"), HasSubstr(folder.Path().string()))));
    Prefs::Close();

    std::filesystem::remove(file);
    // The folder takes the very path of the save, so no file can be read or made there.
    std::filesystem::create_directory(file);
    EXPECT_THAT([&] { Prefs::Open(file); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(file.string() + " is a folder"), HasSubstr("--data-dir"))));
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndTriedAgain) {
    Prefs::SetInt("level", 7);
    Prefs::Close();
    {
        FullDisk full;
        Prefs::Open(file);
        Prefs::SetInt("coins", 75);
        // However often the save is tried in these ten seconds, the list below allows one message
        // about the failure.
        Pass(10);
    }
    // Nothing changes any more, so the store must try again by itself within these four seconds.
    Pass(4);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again")));
    Prefs::Open(file);
    EXPECT_EQ(Prefs::All(), (Prefs::Entries{{"coins", 75}, {"level", 7}}));
}

TEST_F(PrefsTest, ASaveThatFailsAsTheGameEndsSaysWhyAndPromisesNoOtherTry) {
    Prefs::SetInt("level", 7);
    // Saves the level while the disk still has room, leaving only the coins pending when the limit
    // falls.
    Frames();
    FullDisk full;
    Prefs::SetInt("coins", 75);
    // The disk stays full to the end of the test, so this last attempt fails, and a message that
    // speaks of trying again would be untrue.
    Prefs::Close();
    EXPECT_THAT(messages, ElementsAre(AllOf(HasSubstr("The latest progress could not be saved in the folder " +
                                                      folder.Path().string() + ": the disk is full"),
                                            testing::Not(HasSubstr("trying")))));
}

TEST_F(PrefsTest, AFailedWriteKeepsTheFileForTheGameToTryAgainOn) {
    Prefs::SetInt("level", 7);
    Frames();
    {
        FullDisk full;
        Prefs::SetInt("coins", 75);
        Frames();
    }
    // Another program opens the saved game while the game waits to try again, and keeps it open until the game has
    // closed. It is refused while the game holds the file.
    std::optional<SQLite::Database> reader;
    try {
        reader.emplace(file.string(), SQLite::OPEN_READONLY);
        // SQLite reads the file and takes its locks when a statement runs, so it is the query that
        // meets the game's hold. Refusal and success are both accepted.
        reader->execAndGet("SELECT count(*) FROM prefs");
    } catch (const SQLite::Exception&) {
    }
    // No frame has run since the disk had room again, so Close itself must make the second try and
    // report its success.
    Prefs::Close();
    reader.reset();
    EXPECT_EQ(EntriesOf(file), (Prefs::Entries{{"coins", 75}, {"level", 7}}));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again")));
}

TEST_F(PrefsTest, ASaveThatAppearsAfterTheStartIsLeftAsItIsAndTheGameIsKeptBesideIt) {
    Prefs::Close();
    namespace fs = std::filesystem;
    const Prefs::Entries theirs{{"coins", 1737}, {"level", 42}};
    const fs::path later = folder / "later";
    const fs::path drive = folder / "drive";
    const fs::path data = folder / "data";
    struct Case {
        const char* name;
        fs::path file;                                ///< where the game keeps its save
        std::function<void(const fs::path&)> before;  ///< what the folder holds at the start
        std::function<fs::path()> appear;             ///< puts the other save in place, and says where it lies
        /// The game's own file takes its first entries before the other save appears, and is open when it does.
        bool takesWrites = false;
        /// Something changes after the other save has appeared, before the game closes.
        bool playsOn = true;
    };
    /// As a program that syncs files or restores a backup puts a file in place: a rename over the game's own file,
    /// which leaves the game's journal by its name.
    auto moveIn = [&] {
        // Built in full under another name in the same folder, because a rename swaps a file in
        // one step only within one file system.
        MakeSave(folder / "moved in", kSaveAtLevel42);
        fs::rename(folder / "moved in", file);
        return file;
    };
    // A valid save without entries: the game starts on an existing file, yet its store is as empty
    // as in the other cases.
    auto emptySave = [](const fs::path& save) {
        MakeSave(save, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    };
    // A link stands in for the mount: it leads to an empty folder first and to the drive later, so
    // the path stays the same while the folder behind it changes.
    auto mountPoint = [&](const fs::path&) {
        fs::create_directory(folder / "mount point");
        fs::create_directory_symlink(folder / "mount point", data);
    };
    auto mount = [&] {
        fs::create_directory(drive);
        MakeSave(drive / "prefs.db", kSaveAtLevel42);
        // Removes the link itself and not the folder it leads to. The save is already complete on
        // the drive when the new link makes it appear.
        fs::remove(data);
        fs::create_directory_symlink(drive, data);
        return drive / "prefs.db";
    };
    const Case cases[] = {
        {"through a link whose folder is made later", file,
         [&](const fs::path& save) { fs::create_symlink(later / "prefs.db", save); },
         [&] {
             // Until now the link led into a missing folder, so nothing could be saved through it.
             fs::create_directory(later);
             MakeSave(later / "prefs.db", kSaveAtLevel42);
             return later / "prefs.db";
         }},
        {"in a data folder on a drive that is mounted later", data / "prefs.db", mountPoint, mount},
        {"read at the start, and put in the place of another while nothing could be written", file, emptySave,
         [&] {
             MakeSave(folder / "moved in", kSaveAtLevel42);
             fs::rename(folder / "moved in", file);
             return file;
         }},
        {"read at the start, and replaced while the game writes to it", file, emptySave, moveIn, true},
        {"made by the game, and replaced while it writes to it", file, [](const fs::path&) {}, moveIn, true},
        {"read at the start, and replaced while nothing changes until the game closes", file, emptySave, moveIn, true,
         false},
        {"made by the game in a data folder that a drive is mounted over", data / "prefs.db", mountPoint, mount, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        messages.clear();
        each.before(each.file);
        Prefs::Open(each.file);
        EXPECT_TRUE(Prefs::All().empty());
        {
            std::optional<FullDisk> full;  // the link and the mount point take no save either
            if (!each.takesWrites) full.emplace();
            Prefs::SetInt("level", 1);
            Prefs::SetInt("coins", 200);
            Frames();
        }
        const fs::path appeared = each.appear();
        const std::string before = Files::Read(appeared);
        // With playsOn, 250 replaces 200 and leaves a change to save. Otherwise 200 is set again,
        // which alters nothing, and the swap must still be found by the time the store closes.
        const int coins = each.playsOn ? 250 : 200;
        Prefs::SetInt("coins", coins);
        Pass(4);
        EXPECT_EQ(Prefs::GetInt("coins"), coins) << "play goes on";
        Prefs::Close();

        // Compared inside EXPECT_TRUE, so a failure does not print the raw bytes of two databases.
        EXPECT_TRUE(Files::Read(appeared) == before) << "left untouched";
        // SQLite finds a journal by the name of its database, so one left here would be taken for
        // the other save's own.
        EXPECT_FALSE(fs::exists(appeared.string() + "-wal"));
        EXPECT_EQ(EntriesOf(appeared), theirs);
        // Follows the path the game uses and not the save's real place: beside the link in the
        // first case, and on the drive when data leads there.
        const fs::path kept = each.file.string() + ".kept-1";
        // The level may have gone into the file that was replaced, so writing just the latest
        // change would lose it.
        EXPECT_EQ(EntriesOf(kept), (Prefs::Entries{{"coins", coins}, {"level", 1}}))
            << "every entry, not only the last";
        // Looks for one message among several, as rounds with a full disk may also report the
        // failed save.
        EXPECT_THAT(messages, testing::Contains(AllOf(HasSubstr("has appeared at " + each.file.string()),
                                                      HasSubstr("kept in " + kept.string()))));

        Prefs::Open(each.file);
        EXPECT_EQ(Prefs::All(), theirs) << "the next start plays on from it";
        Prefs::Close();
        // Folders and links have to go as well, since the next round makes drive, data and the
        // kept file under the same names.
        for (const auto& made : fs::directory_iterator(folder.Path())) fs::remove_all(made.path());
    }
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    TempFolder folder;
    // The folder "new" does not exist yet, so Write has to make it; the zero byte shows that
    // content is not cut at its first zero.
    Files::Write(folder / "new/a.bin", "old\0bytes"s);
    {
        FullDisk full;
        EXPECT_THROW(Files::Write(folder / "new/a.bin", "new"), FileError);
    }
    EXPECT_EQ(Files::Read(folder / "new/a.bin"), "old\0bytes"s);
    // A temporary file left behind by the failed write would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);

    EXPECT_THROW(Files::Read(folder / "new"), FileError);
    Files::Delete(folder / "new");
    EXPECT_THROW(Files::Read(folder / "new/a.bin"), FileError);
}

TEST(Files, PathsFromOutsideStayInTheDataFolder) {
    TempFolder folder;
    Files::SetDataFolder(folder.Path());
    // Extra slashes are dropped, and two dots inside a name are not a step up.
    EXPECT_EQ(Files::InDataFolder("/Buffer//a..b.png"), folder / "Buffer/a..b.png");
    // Refused are paths that name nothing below the folder, steps out of it, even after a step in
    // (a/../../b goes one down and two up), backslashes, and a zero byte, at which system calls
    // would cut the path short.
    for (const std::string& path : {""s, "/"s, "."s, "../a"s, "a/../../b"s, "..\\a"s, "a\0b"s}) {
        EXPECT_THROW(Files::InDataFolder(path), FileError) << path;
    }
    EXPECT_FALSE(Files::IsSafeName("a/b"));
}

TEST(Files, AFolderHasOneHolderAtATime) {
    TempFolder folder;
    // The lock ends with the call, so a successful try leaves the folder free.
    auto lock = [&] { FolderLock held(folder.Path()); };
    {
        FolderLock first(folder.Path());
        // Both holders are in one process, so the lock must not belong to the process as a whole,
        // as a POSIX fcntl lock does.
        EXPECT_THAT(lock, ThrowsMessage<FileError>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(lock());
}

}  // namespace
}  // namespace pemmle
