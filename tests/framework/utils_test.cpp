// Dates, conversions, labels and the file cache.
#include <cstdlib>
#include <limits>
#include <tuple>

#include "engine/draw/text.h"
#include "engine/storage/files.h"
#include "framework/logging/call_stack.h"
#include "framework/logging/log_file_writer.h"
#include "framework/runtime/loom.h"
#include "framework/utils/comm_util.h"
#include "framework/utils/date_time.h"
#include "framework/utils/file_cache.h"
#include "framework/utils/list_util.h"
#include "framework/utils/scene_snapshots.h"
#include "framework/utils/text_util.h"
#include "framework/utils/x_utils.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Utils = EngineTest;

// The fields are all single digits and all differ, so missing padding or a swap of month and day
// changes the text. The day is a Tuesday, which the long date format writes out.
const LocalTime kMorning = MakeTime({2024, 3, 5, 7, 8, 9});

TEST(Dates, AreWrittenAndReadByPattern) {
    // MM, dd and HH pad to two digits while a lone M does not, so one text can mix 3 and 05. In
    // the third pattern nothing stands between dd and HH: the reader has to split 0507 into day 05
    // and hour 07 by width alone. The fff part writes three digits of milliseconds even when they
    // are zero.
    const std::pair<const char*, const char*> cases[] = {{"MM/dd/yyyy HH:mm:ss", "03/05/2024 07:08:09"},
                                                         {"yyyy/M/dd HH:mm:ss", "2024/3/05 07:08:09"},
                                                         {"yyyy-MM-ddHH:mm:ss.fff", "2024-03-0507:08:09.000"}};
    for (auto [pattern, text] : cases) {
        EXPECT_EQ(FormatTime(kMorning, pattern), text);
        EXPECT_EQ(ParseTime(text, pattern), kMorning) << text;
    }
    EXPECT_EQ(FormatTime(kMorning, kLongDateFormat), "Tuesday, 05 March 2024");
    // Neither call is given a pattern here, so the default of FormatTime must be one that the
    // default of ParseTime reads back without loss.
    EXPECT_EQ(ParseTime(FormatTime(MakeTime({}))), MakeTime({}));
}

TEST(Dates, StoredOnesAreReadInAnyUsualFormOrGiveTheDefault) {
    // The default is an empty time in this loop and kMorning in the next one. A text that could
    // not be read would therefore fail here, while there it is the very thing expected.
    for (const char* text : {"03/05/2024 07:08:09", " 2024/3/5 7:08:09 ", "2024-03-05T07:08:09"}) {
        EXPECT_EQ(XUtils::ConvertTime(text, {}), kMorning) << text;
    }
    // Each of these has to be refused as a whole. 02/30 is no day of the calendar, 13/01 must not
    // be turned round into 13 January, hour 24 is not taken as the next midnight, and a good date
    // followed by a stray x does not count as that date.
    for (const char* text : {"", "soon", "02/30/2024", "13/01/2024", "2024-03-05 24:00:00", "2024-03-05 x"}) {
        EXPECT_EQ(XUtils::ConvertTime(text, kMorning), kMorning) << text;
    }
    // These two times are one minute apart, yet the answer is 1: dates are compared, not elapsed
    // time divided by 24 hours.
    EXPECT_EQ(CalendarDaysBetween(MakeTime({2024, 12, 31, 23, 59}), MakeTime({2025, 1, 1})), 1);
    EXPECT_EQ(DayOfYear(MakeTime({2024, 12, 31})), 366);
}

TEST(Stamps, ReachPast2038AndUseTheZoneOffsetOfTheirOwnInstant) {
    // Central European time is one hour ahead of UTC and two in summer, from the last Sunday of
    // March to the last Sunday of October. The C library takes up a changed TZ only at tzset, so
    // the call must come before the first conversion.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    UtcTime summer = AsUtc(MakeTime({2040, 7, 1, 12}));
    std::int64_t stamp = XUtils::UTCDateTimeToTimeStamp(summer);
    // The stamp counts seconds and is larger than 2,147,483,647, the most that a signed 32-bit
    // number holds. Any step through an int would break it.
    EXPECT_EQ(stamp, 2'224'756'800);
    // The same instant is handed over in milliseconds here and in seconds on the next line. Noon
    // UTC becomes 14:00 because July has the summer offset, whatever the offset is on the day of
    // the run.
    EXPECT_EQ(XUtils::TimeStampToUTCDateTime(stamp * 1000), summer);
    EXPECT_EQ(XUtils::TimeStampToDateTime(stamp), MakeTime({2040, 7, 1, 14}));
    // The largest stamp has to be held within the year 9999 instead of overflowing, and adding the
    // zone offset afterwards must not push it into the next year.
    EXPECT_EQ(PartsOf(AsLocal(XUtils::TimeStampToUTCDateTime(INT64_MAX))).year, 9999);
}

TEST(Conversions, GiveTheTextsThatPlayersAndStoredKeysNeed) {
    std::string ordinals;
    // 11, 12, 13 and 111 take "th" although they end in 1, 2 or 3, while 21, 22, 23 and 101 follow
    // their last digit again. The loop puts a space after each, hence the one at the end of the
    // expected text.
    for (int number : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111})
        ordinals += XUtils::NumberToOrdinal(number) + " ";
    EXPECT_EQ(ordinals, "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 101st 111th ");
    // Day 3 is written as 03 in the December key and as 3 in the October one. Both forms are
    // pinned down, since a key written in another form would not match one that is already stored.
    EXPECT_EQ(XUtils::GetDailyChallengeKey("k", 2024, 12, 3), "k20241203");
    EXPECT_EQ(XUtils::GetDailyChallengeKey("k", 2024, 10, 3), "k2024103");
    // Codes are matched by exact case: the lower-case one is not recognised and gets the dollar
    // sign as the fallback.
    EXPECT_EQ(XUtils::GetCurrencySymbol("EUR"), "€");
    EXPECT_EQ(XUtils::GetCurrencySymbol("eur"), "$");
    EXPECT_EQ(XUtils::GetErrorTypeStr(std::string(21, 'x')).size(), 18u);
    // The arguments are world, subworld and level, counted from 0, and the result counts from 1.
    // The first subworld has 12 levels, so the second starts at 13; the first world has 12 + 4 *
    // 18 = 84, so the second starts at 85.
    EXPECT_THAT((std::vector{XUtils::ClassicAbsLevel(0, 0, 0), XUtils::ClassicAbsLevel(0, 1, 0),
                             XUtils::ClassicAbsLevel(1, 0, 0)}),
                ElementsAre(1, 13, 85));
}

// Each countdown keeps the form of its own screen: what the player reads on each, against the texts that they show.
TEST(Countdowns, EachReadsInTheFormOfItsScreen) {
    struct Case {
        const char* form;
        std::string actual;
        const char* expected;
    };
    // The forms differ most at their edges. At 24h the first one changes from a clock to days and
    // hours, and 50h 59min loses its minutes: 2d 2h. The plain clock has no hours below 3600
    // seconds and never turns to days: 475198 is 131 * 3600 + 59 * 60 + 58, so 131:59:58. The
    // units form drops its seconds from a day on. A time already past reads as zero in each form
    // that is given one.
    const Case cases[] = {
        // In days and hours from a whole day on, a clock below: a countdown label that shows days.
        {"days and hours", GameTools::FormatLeftTime(59min + 5s), "00:59:05"},
        {"days and hours", GameTools::FormatLeftTime(50h + 59min), "2d 2h"},
        {"days and hours", GameTools::FormatLeftTime(24h), "1d 0h"},
        {"days and hours", GameTools::FormatLeftTime(24h - 1ms), "23:59:59"},  // a second shows until it has gone
        {"days and hours", GameTools::FormatLeftTime(-5s), "00:00:00"},
        {"with colons", CommUtil::CountDownTime(53h), "2d:5h"},
        {"with colons", CommUtil::CountDownTime(59min + 5s), "00:59:05"},
        // The race.
        {"race", XUtils::GetLastTime(TimeSpan(25h).count()), "1d:1h left"},
        {"race", XUtils::GetLastTime(TimeSpan(90min).count()), "1h:30m left"},
        {"race", XUtils::GetLastTime(TimeSpan(11h + 59min + 48s).count()), "11h:59m left"},
        {"race", XUtils::GetLastTime(-1000), "0h:0m left"},
        // The tournament's button, the offers and the hint sale: the hours go on past a day, so no day is dropped.
        {"hours", HoursClock(3 * 24h + 4h + 5min + 6s), "76:05:06"},
        {"hours", HoursClock(30h), "30:00:00"},
        {"hours", HoursClock(0s), "00:00:00"},
        {"hours", HoursClock(30h + 59s + 999ms), "30:00:59"},
        // A countdown label's plain clock, as the tile game shows its hearts, shop and event.
        {"plain", CountDownClock(3600), "1:00:00"},
        {"plain", CountDownClock(3599), "59:59"},
        {"plain", CountDownClock(90000), "25:00:00"},
        {"plain", CountDownClock(475198), "131:59:58"},
        {"plain", CountDownClock(3909), "1:05:09"},
        {"plain", CountDownClock(7), "00:07"},
        {"plain", CountDownClock(-3), "00:00"},
        // The month's ranking.
        {"units", UnitsClock(5h + 3min + 9s), "5H:3M:9S"},
        {"units", UnitsClock(2 * 24h + 4h + 30min + 59s), "2D:4H:30M"},
        {"units", UnitsClock(24h - 1s), "23H:59M:59S"},
        {"units", UnitsClock(24h), "1D:0H:0M"},
        {"units", UnitsClock(-1s), "0H:0M:0S"},
    };
    for (const auto& [form, actual, expected] : cases) EXPECT_EQ(actual, expected) << form;
}

TEST_F(Utils, AMinutesClockDropsTheHours) {
    Text& label = SceneObject::Create("Label").Add<Text>();
    // The three hours are dropped, not carried over into the minutes, so 10925 seconds read as
    // 02:05 behind the prefix.
    CExtension::SetTimeText(label, "Next in ", 3 * 3600 + 2 * 60 + 5);
    EXPECT_EQ(label.GetText(), "Next in 02:05");
}

TEST(Countdowns, AShortClockNeverShowsAnImpossibleTime) {
    // Seconds are rounded up before they are split into fields, so 59.99 becomes 60 and reads
    // 01:00, never 00:60. Likewise 3599.5 becomes 3600 and brings in the hours, here with two
    // digits. Negative values and not-a-number give zero. A huge value is capped at 10^12 seconds,
    // which is 277777777 hours, 46 minutes and 40 seconds, as turning 1e300 into an integer would
    // be undefined.
    const std::pair<double, const char*> cases[] = {
        {5, "00:05"},        {1.5, "00:02"},          {0.01, "00:01"},
        {0, "00:00"},        {-0.5, "00:00"},         {59.99, "01:00"},
        {60, "01:00"},       {60.01, "01:01"},        {599.5, "10:00"},
        {600, "10:00"},      {3599.5, "01:00:00"},    {3600, "01:00:00"},
        {90000, "25:00:00"}, {std::nan(""), "00:00"}, {1e300, "277777777:46:40"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(ShortClockText(seconds), text) << seconds;
}

TEST_F(Utils, ClocksToADeadlineCountAPartOfASecondAsAWholeOneAndTickWhenItIsGone) {
    // Infinity stands for a clock that has run out and will not change again.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Taken once, before the clock is moved, so that the rows all measure against the same
    // instant.
    const UtcTime deadline = Time::UtcNow() + 1h;
    // How far the wall clock has come, what every clock to the deadline shows then, and when that changes.
    const std::tuple<TimeSpan, std::int64_t, double> cases[] = {
        {0ms, 3600, 1},          {1ms, 3600, 0.999},      {500ms, 3600, 0.5}, {999ms, 3600, 0.001}, {1000ms, 3599, 1},
        {3599s + 1ms, 1, 0.999}, {3600s - 1ms, 1, 0.001}, {3600s, 0, kNever}, {2h, 0, kNever},
    };
    TimeSpan passed{};
    for (auto [at, seconds, tick] : cases) {
        // Rows give the total time passed, but Jump moves the clock by a step. The exchange yields
        // the previous total and stores the new one: going from 1ms to 500ms jumps by 499ms. The
        // rows stand in rising order, so the clock only goes forward.
        Time::Jump(at - std::exchange(passed, at));
        EXPECT_EQ(SecondsLeft(deadline), seconds) << at.count();
        if (tick == kNever) {
            EXPECT_EQ(SecondsUntilTick(deadline), kNever) << at.count();
        } else {
            // With 500ms gone, 3599.5 seconds are left: the clock shows 3600 and changes half a
            // second later. A tolerance of a billionth leaves no room for real time, so the clock
            // must stand still between the jump and this reading.
            EXPECT_NEAR(SecondsUntilTick(deadline), tick, 1e-9) << at.count();
        }
    }
}

TEST(Conversions, SurviveBadConfigurationText) {
    // An empty entry becomes 0 and keeps its place, so the entries after it do not shift.
    EXPECT_THAT(XUtils::TryParseListInt("1,,3", ','), ElementsAre(1, 0, 3));
    // Pairs are split by semicolons. The empty entry and the 103 that has no second number are
    // skipped, and the pairs around them survive.
    EXPECT_THAT(XUtils::ParsePropListString("101,2;;102,5;103"),
                ElementsAre(PropLocalData{101, 2}, PropLocalData{102, 5}));
    // A comma is no decimal point, and the text is not read as far as it goes either: the result
    // is 0, not 1.
    EXPECT_EQ(XUtils::TryParseFloat("1,5"), 0);
    // Six hex digits without alpha give an opaque colour. A text that is no colour falls back to a
    // fixed one, the same as 8BA0EF.
    EXPECT_EQ(XUtils::ConvertColor("FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(XUtils::ConvertColor("red"), XUtils::ConvertColor("8BA0EF"));
}

TEST_F(Utils, AnEllipsisMakesALongTextFitEvenWhenAlmostNothingDoes) {
    Text& label = SceneObject::Create("Label").Add<Text>();
    // With best fit or wrapping on, the label could shrink or break the text to make it fit, and
    // no ellipsis would be needed.
    label.bestFit = label.wrap = false;
    label.Object().SetSize({300, 100});
    MethodExtension::SetTextWithEllipsis(label, "Anna");
    EXPECT_EQ(label.GetText(), "Anna");
    MethodExtension::SetTextWithEllipsis(label, "Annabel the very long winded");
    // Where the cut falls depends on the widths of the font's letters, so only the start and the
    // ellipsis are checked, and the next line asks the label itself whether the result fits.
    EXPECT_THAT(label.GetText(), testing::MatchesRegex("Anna.*…"));
    EXPECT_FALSE(label.Overflows());
    // Now there is no room for even one letter beside the ellipsis. The shortening has to stop
    // there and leave the ellipsis alone.
    label.Object().SetWidth(40);
    MethodExtension::SetTextWithEllipsis(label, "Annabel");
    EXPECT_EQ(label.GetText(), "…");
}

TEST_F(Utils, TheFileCacheDropsDamagedPicturesAndStaysInItsFolder) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("pemmle-cache-{}", getpid());
    Files::SetDataFolder(folder);
    CommUtil::SaveCacheText("card.txt", "hello");
    EXPECT_EQ(CommUtil::LoadCacheCard("card.txt"), "hello");
    // A name that climbs out of the folder with ".." must be refused, as the cache could otherwise
    // overwrite files beside it.
    EXPECT_FALSE(FileUtils::CreateFile(FileUtils::TextPathName, "../../prefs.db", "x"));

    // Must succeed, or the two checks below would pass merely because there was no file.
    ASSERT_TRUE(FileUtils::CreateFile(FileUtils::ImagePathName, "a.png", "no picture"));
    // The file exists but cannot be decoded. The failed load also deletes it, so a damaged picture
    // does not stay in the cache.
    EXPECT_FALSE(CommUtil::LoadCachedSprite(FileUtils::ImagePathName, "a.png"));
    EXPECT_FALSE(Files::Exists(folder / "Download/Image/a.png"));
    Files::Delete(folder);
}

TEST(Conversions, ShortenNumbersAndTimesAndCountByTheDay) {
    using namespace CommUtil;
    // Short numbers are cut, not rounded: 1999 with no decimals gives 1.0K, not 2.0K. The house
    // time names its largest whole unit, so 47h is 1DAY. AddIntValue works on a "day:count" text:
    // on the same day the count goes up, on another day it starts again at 1, and a count that
    // cannot be read leaves the text as it was.
    const std::pair<std::string, const char*> cases[] = {
        {ShortNum(999, 1), "999"},
        {ShortNum(1050, 2), "1.05K"},
        {ShortNum(1999, 0), "1.0K"},
        {ShortNum(2'500'000, 1), "2.5M"},
        {HoursClock(111h + 6min + 40s + 900ms), "111:06:40"},
        {HoursClock(-5s), "00:00:00"},
        {XUtils::GetHouseLastTime(47h), "1DAY"},
        {XUtils::GetHouseLastTime(150s), "2MINS"},
        {GetAbbreviatedMonthName(9), "SEPT"},
        {GetAbbreviatedMonthName(13), ""},
        {AddIntValue("20240305:2", kMorning), "20240305:3"},
        {AddIntValue("20240304:2", kMorning), "20240305:1"},
        {AddIntValue("20240305:x", kMorning), "20240305:x"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // In floating point 0.29 * 100 comes out just below 29, and cutting it to an integer would
    // lose a cent.
    EXPECT_EQ(ParseCent("0.29", 7), 29);
    // Lengths become the places where a new word starts: 3, then 3 + 4 = 7. The end of the last
    // word, 12, is left out. One bad length empties the whole list.
    EXPECT_THAT(GetWordSplit("3,4,5"), ElementsAre(3, 7));
    EXPECT_THAT(GetWordSplit("3,x"), ElementsAre());
    // Parts are compared as numbers, so 10 is above 9 though it sorts before it as text, and a
    // leading v is ignored.
    EXPECT_TRUE(CompareStringValue("v2.10", "2.9.1"));
    EXPECT_FALSE(CompareStringValue("2", "2.0.1"));
}

TEST_F(Utils, ASnapshotIsStoredAtATenthOfItsSize) {
    TempFolder folder;
    Files::SetDataFolder(folder.Path());
    Bitmap picture(200, 100);
    // Row 20, column 30 lands at row 2, column 3 of the small picture. The colour must come back
    // unchanged, so the pixel is picked and not blended with its neighbours.
    picture.Row(20)[30] = 0xFF123456;
    EXPECT_EQ(XUtils::TextureCut(picture, 0.1f).Row(2)[3], 0xFF123456);

    XUtils::SaveImage(picture, "1");
    // The picture is saved by a background job. Reading before it has ended could find no file.
    Loom::WaitForJobs();
    Vec2 size;
    // The callback writes to a local variable, so it has to run before the test ends. The second
    // wait lets the loading job finish, and the frame after it lets the callback be delivered.
    XUtils::StartRead("1", {this, [&](Asset<Sprite> sprite) { size = sprite->Size(); }});
    Loom::WaitForJobs();
    Frames();
    EXPECT_EQ(size, Vec2(20, 10));
    XUtils::DeleteSceneImage("1");
    EXPECT_FALSE(XUtils::GetImage("1"));
}

TEST_F(Utils, TheLogFileOfADayIsAppendedTo) {
    TempFolder folder;
    Files::SetDataFolder(folder.Path());
    // A new writer is made for each line, so the second one finds the file already there and must
    // add to it. The colour tags meant for the console are stripped.
    for (const char* line : {"one", "<color=#00FF00>two</color>"}) LogFileWriter().WriteLog(line);
    EXPECT_EQ(Files::Read(folder.Path() / ("logs/log_" + CommUtil::DateToStr(Time::LocalNow()) + ".txt")),
              "one\ntwo\n");
}

TEST(Conversions, ListsGoToTextsAndBackAndShuffleByASeed) {
    // Text entries are trimmed and put into upper case, and blank ones vanish. A number list also
    // skips empty entries but throws on one that is no number, unlike TryParseListInt, which puts
    // a 0 for an empty entry.
    EXPECT_THAT(XUtils::BuildListFromString<std::string>("cat, ,dog,", ','), ElementsAre("CAT", "DOG"));
    EXPECT_THROW(XUtils::BuildListFromString<int>("1,x", ','), std::invalid_argument);
    const std::vector<int> sorted = XUtils::BuildListFromString<int>("1;2;;3;4;5;6", ';');
    EXPECT_EQ(XUtils::BuildStringFromCollection(sorted, '|'), "1|2|3|4|5|6");

    std::vector<int> first = sorted, second = sorted;
    // The same seed must give the same order on equal lists. That the order differs from the
    // sorted one holds for this seed; a changed shuffle might need another. The last check shows
    // that no element is lost or doubled.
    GameExtensions::Shuffle(first, 7);
    GameExtensions::Shuffle(second, 7);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, sorted);
    EXPECT_THAT(first, testing::UnorderedElementsAreArray(sorted));
}

TEST(CallStack, NamesTheCallerAndListsFrames) {
    // The TEST macro builds a class out of the suite and test names and puts the body into its
    // TestBody method. Renaming this test therefore changes the expected text.
    EXPECT_EQ(LoggerHelper::GetStackInfo(), "CallStack_NamesTheCallerAndListsFrames_Test.TestBody(): ");
    const std::string frames = LoggerHelper::GetStacksInfo();
    EXPECT_GT(std::ranges::count(frames, '\n'), 1);
    // Named from the program's own symbol table, which exports nothing.
    EXPECT_THAT(frames, testing::HasSubstr("testing.Test.Run\n"));
}

TEST(CallStack, FunctionNamesAreShortened) {
    // Return type, own namespace, template arguments, parameters and trailing qualifiers go, and
    // "::" becomes a dot. The brackets of operator<< and operator[] must not be taken for template
    // or parameter lists. A lambda keeps its number, as that alone tells it from others in the
    // same function.
    for (auto [demangled, shortened] : std::initializer_list<std::pair<const char*, const char*>>{
             {"void pemmle::Pan::Load<int>(int) const", "Pan.Load"},
             {"pemmle::(anonymous namespace)::Record(pemmle::LogEntry const&, bool)", "Record"},
             {"pemmle::BaseGame::Check(std::__cxx11::basic_string<char, std::char_traits<char>, "
              "std::allocator<char> > const&) &&",
              "BaseGame.Check"},
             {"pemmle::Loop::Post(pemmle::Action<> const&)::{lambda()#1}::operator()() const", "Loop.Post.{lambda#1}"},
             {"std::vector<int, std::allocator<int> >::operator[](unsigned long)", "std.vector.operator[]"},
             {"pemmle::operator<<(std::ostream&, pemmle::Vec2)", "operator<<"},
             {"std::__cxx11::basic_string<char>::basic_string[abi:cxx11](char const*)",
              "std.__cxx11.basic_string.basic_string"},
             {"main", "main"},
         }) {
        EXPECT_EQ(LoggerHelper::ShortFunctionName(demangled), shortened) << demangled;
    }
}

}  // namespace
}  // namespace pemmle
