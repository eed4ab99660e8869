// Signing in, looking words up, reminders and the pages of questions, as a player meets them.
#include "support/scenario.h"
#include "support/shared_server.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kGift = "FBLoginGiftDialog.prefab";
constexpr const char* kComparison = "ChooseSyncDataDialog.prefab";
constexpr char kHadIt[] = "This account has already had its sign-in gift.";

void OpenLoginCard(RunningGame& game) {
    game.WaitForHome();
    game.Tap("SignInButton");
    game.Tap("Panel/Login");
    game.WaitForText("Practice sign-in");
}

void SignIn(RunningGame& game, const std::string& name) {
    OpenLoginCard(game);
    game.Type(name);
    game.Tap("Continue");
}

void OpenSettings(RunningGame& game) {
    game.WaitForHome();
    game.Tap("SettingButton");
}

class OneAccount : public testing::TestWithParam<bool /*takes the cloud copy*/> {};

TEST_P(OneAccount, TheSecondInstallChoosesOnceAndGetsNoSecondGift) {
    SharedServer server;
    auto first = Launch(AtLevel(27).WithCoins(900).WithServer(server));
    first.EnterLevel();
    first.WinLevel();
    first.GoOn();
    first.Relaunch();
    SignIn(first, "Ann");
    first.WaitForWindow(kGift);
    const int coins = first.Coins() + 200;
    first.Tap("Panel/Claim");
    first.Tap("Panel/Claim");
    first.WaitForWindowToClose(kGift);
    EXPECT_EQ(first.Coins(), coins);

    auto second = Launch(AtLevel(7).WithCoins(40).WithSeed(2).WithServer(server));
    SignIn(second, " ann");
    second.WaitForWindow(kComparison);
    EXPECT_THAT(second.Texts(), testing::IsSupersetOf({"28", "7"}));
    second.Tap(GetParam() ? "UseCloud" : "UseLocal");
    second.Tap("Confirm");
    for (int start = 0; start < 2; ++start) {
        if (start > 0) second.Relaunch();
        second.WaitForText(GetParam() ? "Level 28" : "Level 7");
        second.Wait(5);
        EXPECT_FALSE(second.HasWindow(kComparison) || second.HasWindow("SelectCloudProgressDialog.prefab"));
        EXPECT_FALSE(second.HasWindow(kGift));
    }
    OpenSettings(second);
    second.WaitForText("ann");
    EXPECT_TRUE(std::filesystem::exists(second.DataFolder() / "FaceBookImageCache"));
}

INSTANTIATE_TEST_SUITE_P(SignIn, OneAccount, testing::Bool());

class NewAccount : public testing::TestWithParam<bool /*takes the cloud copy*/> {};

TEST_P(NewAccount, GetsItsGiftOnTopOfTheGameThatIsChosen) {
    auto game = Launch(AtLevel(7).WithCoins(40));
    game.WaitForHome();
    const int chosenCoins = GetParam() ? 900 : game.Coins();
    game.Send(R"(fault ZellUpdateAData reply {"code":200,"fb":true,"data":{"UnlockedLevel":9,"Coin":900}})");
    SignIn(game, "Ann");
    game.Tap(GetParam() ? "UseCloud" : "UseLocal");
    game.Send("fault ZellUpdateAData off");
    game.Tap("Confirm");
    game.Tap("Panel/Claim");
    game.WaitForWindowToClose(kGift);

    game.Relaunch();
    game.WaitForText("Level");
    game.Wait(5);
    EXPECT_FALSE(game.HasWindow(kGift));
    EXPECT_EQ(game.Coins(), chosenCoins + 200);
}

INSTANTIATE_TEST_SUITE_P(SignIn, NewAccount, testing::Bool());

/// Left before the gift that the server grants at a first sign-in is claimed.
struct LeftUnclaimed {
    const char* name;
    /// What the server's answer to the sign-in is made into, if anything.
    const char* fault;
    /// The window on screen when the player leaves; none while the answer is awaited.
    const char* window;
    bool killed;
};

void PrintTo(const LeftUnclaimed& left, std::ostream* out) {
    *out << left.name;
}

constexpr char kCloudCopyAndGift[] =
    R"(fault ZellUpdateAData reply {"code":200,"fb":true,"data":{"UnlockedSubWorld":2,"UnlockedLevel":9,"Coin":900}})";

class TheGrantedGift : public testing::TestWithParam<LeftUnclaimed> {};

TEST_P(TheGrantedGift, IsOfferedAgainUntilItIsClaimedAndPaysOnce) {
    const LeftUnclaimed& left = GetParam();
    auto game = Launch(AtLevel(20).WithCoins(200));
    game.WaitForHome();
    if (*left.fault) game.Send(left.fault);
    OpenLoginCard(game);
    game.Type("Ann");
    game.Send("key enter");
    *left.window ? game.WaitForWindow(left.window) : game.Wait(1);
    left.killed ? game.Kill() : game.Quit();

    for (int start = 0; start < 2; ++start) {
        game.Relaunch();
        game.WaitForWindow(kGift);
        EXPECT_EQ(game.Coins(), 200);
    }
    game.Tap("Panel/Claim");
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), 400);
    EXPECT_EQ(game.Prefs().value("GetFacebookLoginGift", 0), 1);

    game.Relaunch();
    game.WaitForScene("Login");
    game.Wait(5);
    EXPECT_FALSE(game.HasWindow(kGift));
    EXPECT_EQ(game.Coins(), 400);
}

INSTANTIATE_TEST_SUITE_P(SignIn, TheGrantedGift,
                         testing::Values(LeftUnclaimed{"Killed", "", kGift, true},
                                         LeftUnclaimed{"Quit", "", kGift, false},
                                         LeftUnclaimed{"KilledWhileChoosing", kCloudCopyAndGift, kComparison, true},
                                         LeftUnclaimed{"QuitWhileChoosing", kCloudCopyAndGift, kComparison, false},
                                         LeftUnclaimed{"KilledBeforeTheAnswer", "fault ZellUpdateAData hang", "", true},
                                         LeftUnclaimed{"QuitBeforeTheAnswer", "fault ZellUpdateAData hang", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Closed as a player closes the window once the backend has noted the new account and before the game has read its
/// answer: the next start's answer to the same device grants the gift that the lost one carried.
TEST(SignIn, AGiftWhoseAnswerWasNotReadIsGrantedAtTheNextStart) {
    auto game = Launch(AtLevel(20).WithCoins(200));
    game.WaitForHome();
    OpenLoginCard(game);
    game.Type("Ann");
    game.Send("key enter");
    game.Wait(0.05);
    ASSERT_FALSE(game.Prefs().contains("FBPendingLoginGift")) << "the answer was read before the close";
    game.Quit();

    game.Relaunch();
    game.WaitForWindow(kGift);
    game.Tap("Panel/Claim");
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), 400);
}

/// How the install that is copied claims the account's gift, and how the server comes to hear of it.
struct OriginalClaim {
    const char* name;
    void (*claim)(RunningGame& original);
};

void PrintTo(const OriginalClaim& claim, std::ostream* out) {
    *out << claim.name;
}

void ClaimTheGift(RunningGame& game) {
    game.Tap("Panel/Claim");
    game.WaitForWindowToClose(kGift);
}

/// The synchronisation that the claim sends tells the server.
void ClaimAtOnce(RunningGame& original) {
    SignIn(original, "Zed");
    ClaimTheGift(original);
}

/// That one is lost, and the next start's tells it.
void ClaimAndLoseTheNotice(RunningGame& original) {
    SignIn(original, "Zed");
    original.WaitForWindow(kGift);
    original.Send("fault ZellUpdateAData refuse");
    ClaimTheGift(original);
    original.Kill();
    original.Relaunch();
    original.WaitForHome();
}

/// Claimed while the upload of the choice is on its way, which holds synchronisation back until it is answered.
void ClaimWhileTheChoiceIsUploaded(RunningGame& original) {
    constexpr int kUploadDelay = 5;
    original.WaitForHome();
    original.Send(kCloudCopyAndGift);
    SignIn(original, "Zed");
    original.Tap("UseLocal");
    original.Send("fault ZellUpdateAData off");
    original.Send("fault ZellWriteAdata delay " + std::to_string(kUploadDelay));
    original.Tap("Confirm");
    ClaimTheGift(original);
    original.Wait(kUploadDelay);
}

class ACopyOfTheInstall : public testing::TestWithParam<OriginalClaim> {};

TEST_P(ACopyOfTheInstall, IsNotPaidTheAccountsGiftOnceTheOriginalHasClaimedIt) {
    SharedServer server;
    // A data folder copied before signing in: the same device, and the same game.
    const LaunchSetup install = AtLevel(20).WithCoins(200).With("DeviceId", "zeds-phone").WithServer(server);
    auto original = Launch(install);
    GetParam().claim(original);
    EXPECT_EQ(original.Coins(), 400);

    auto copy = Launch(install);
    SignIn(copy, "Zed");
    copy.WaitUntil("the answer to the sign-in", [&] { return copy.HasWindow(kGift) || copy.HasText(kHadIt); });
    EXPECT_TRUE(copy.HasText(kHadIt));
    for (int start = 0; start < 2; ++start) {
        if (start > 0) copy.Relaunch();
        copy.Wait(5);
        EXPECT_FALSE(copy.HasWindow(kGift)) << start;
        EXPECT_EQ(copy.Coins(), 200) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(SignIn, ACopyOfTheInstall,
                         testing::Values(OriginalClaim{"ToldAtTheClaim", ClaimAtOnce},
                                         OriginalClaim{"ToldAtTheNextStart", ClaimAndLoseTheNotice},
                                         OriginalClaim{"ToldOnceTheChoiceIsUploaded", ClaimWhileTheChoiceIsUploaded}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What the server hears of the original's claim.
struct TheOriginalsClaim {
    const char* name;
    /// What the claim's answer is made into, if anything; the next start then sends it again.
    const char* fault;
};

void PrintTo(const TheOriginalsClaim& claim, std::ostream* out) {
    *out << claim.name;
}

class ACopyMadeWhileTheGiftIsOffered : public testing::TestWithParam<TheOriginalsClaim> {};

TEST_P(ACopyMadeWhileTheGiftIsOffered, IsToldThatTheAccountHadItOnceTheOriginalHasClaimedIt) {
    SharedServer server;
    auto original = Launch(AtLevel(20).WithCoins(200).WithServer(server));
    SignIn(original, "Zed");
    original.WaitForWindow(kGift);
    original.Quit();
    auto copy = original.LaunchCopy();
    copy.Quit();

    original.Relaunch();
    original.WaitForWindow(kGift);
    if (*GetParam().fault) original.Send(std::string("fault ZellClaimLoginGift ") + GetParam().fault);
    ClaimTheGift(original);
    EXPECT_EQ(original.Coins(), 400) << "paid, with or without the server's answer";
    original.Send("fault ZellClaimLoginGift off");
    original.Relaunch();
    original.WaitForHome();
    original.Wait(5);
    EXPECT_FALSE(original.HasWindow(kGift));
    EXPECT_EQ(original.Coins(), 400);

    for (int start = 0; start < 3; ++start) {
        copy.Relaunch();
        // The start's synchronisation says so, whether or not the gift's window has opened by then.
        if (start == 0) copy.WaitForText(kHadIt);
        copy.WaitForHome();
        copy.Wait(5);
        EXPECT_FALSE(copy.HasWindow(kGift)) << start;
        EXPECT_EQ(copy.Coins(), 200) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(SignIn, ACopyMadeWhileTheGiftIsOffered,
                         testing::Values(TheOriginalsClaim{"Answered", ""}, TheOriginalsClaim{"AnswerLost", "hang"},
                                         TheOriginalsClaim{"Refused", "refuse"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// When the game is killed after the tap on Claim, and what becomes of the claim: "cut 0" has the server pay it and the
/// answer lost, "hang" keeps it from the server.
struct AClaimsClose {
    const char* name;
    const char* fault;
    /// Killed once the gift is paid without the answer, else a second after the tap.
    bool onceUnansweredPaid;
};

void PrintTo(const AClaimsClose& close, std::ostream* out) {
    *out << close.name;
}

class AClaimKilled : public testing::TestWithParam<AClaimsClose> {};

/// The next start sends the claim again and hears its answer: what the close left unpaid is paid then, and what it left
/// paid is not paid again.
TEST_P(AClaimKilled, IsPaidOnceAtTheNextStart) {
    auto game = Launch(AtLevel(20).WithCoins(200));
    SignIn(game, "Zed");
    game.WaitForWindow(kGift);
    game.Send(std::string("fault ZellClaimLoginGift ") + GetParam().fault);
    game.Tap("Panel/Claim");
    if (GetParam().onceUnansweredPaid) {
        game.WaitUntil("the gift paid without an answer", [&] { return game.Coins() == 400; });
    } else {
        game.Wait(1);
        ASSERT_EQ(game.Coins(), 200) << "paid before the close";
    }
    game.Kill();

    game.Relaunch();
    game.WaitForHome();
    game.WaitUntil("the claim's answer", [&] { return game.Prefs().value("FBLoginGiftClaim", "").empty(); });
    EXPECT_EQ(game.Coins(), 400);
    game.Wait(5);
    EXPECT_FALSE(game.HasWindow(kGift));
    EXPECT_FALSE(game.HasText(kHadIt));
    EXPECT_EQ(game.Coins(), 400);
}

INSTANTIATE_TEST_SUITE_P(SignIn, AClaimKilled,
                         testing::Values(AClaimsClose{"BeforeItIsPaid", "cut 0", false},
                                         AClaimsClose{"OncePaidWithoutTheServersAnswer", "cut 0", true},
                                         AClaimsClose{"OncePaidUnheardByTheServer", "hang", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignIn, TwoCopiesThatSignInToANewAccountAtOnceArePaidItsGiftOnce) {
    SharedServer server;
    auto first = Launch(AtLevel(20).WithCoins(200).WithServer(server));
    first.WaitForHome();
    first.Quit();
    auto second = first.LaunchCopy();
    first.Relaunch();
    for (RunningGame* copy : {&first, &second}) {
        SignIn(*copy, "Zed");
        copy->WaitForWindow(kGift);
    }
    // Both have been granted it; the claim that reaches the server first is paid.
    ClaimTheGift(second);
    first.Tap("Panel/Claim");
    first.WaitForText(kHadIt);
    first.WaitForWindowToClose(kGift);
    EXPECT_EQ(second.Coins(), 400);
    EXPECT_EQ(first.Coins(), 200);

    for (RunningGame* copy : {&first, &second}) {
        copy->Relaunch();
        copy->WaitForHome();
        copy->Wait(5);
        EXPECT_FALSE(copy->HasWindow(kGift));
    }
    EXPECT_EQ(second.Coins(), 400);
    EXPECT_EQ(first.Coins(), 200);
}

TEST(SignIn, CanBeCancelled) {
    auto game = Launch(AtLevel(7));
    OpenLoginCard(game);
    game.Back();
    game.WaitForWindow("FBLoginFailDialog.prefab");
    game.Tap("OK");
    game.WaitForButton("SignInButton");
    EXPECT_EQ(game.Prefs().value("FaceBookID", ""), "");
}

RunningGame WithTwoWordsFound() {
    auto game = Launch(AtLevel(5));
    game.EnterLevel();
    EXPECT_FALSE(game.HasButton("DictionaryButton"));
    for (const char* word : {"STAR", "ART"}) {
        game.Swipe(word);
        game.Wait(2);
    }
    return game;
}

TEST(Dictionary, AFoundWordShowsItsDefinition) {
    auto game = WithTwoWordsFound();
    game.Tap("S");
    game.WaitForText("a celestial body of hot gases");
    // Each sense is numbered and given its word class.
    for (const char* sense : {"\n1.(noun)(astronomy) a celestial body", "(verb)"}) {
        EXPECT_TRUE(game.HasText(sense)) << sense;
    }
    EXPECT_FALSE(game.HasText("\nnoun\n")) << "no heading of its own";
    EXPECT_TRUE(game.HasText("powered by WordNet\n"));
    game.Back();

    game.Tap("DictionaryButton");
    game.WaitForText("the products of human creativity");
    EXPECT_TRUE(game.HasText("2/2"));
    game.Tap("Previous");
    game.WaitForText("1/2");
}

TEST(Dictionary, SaysWhatWentWrongOnTheFirstPage) {
    constexpr char kUnreachable[] = "The dictionary cannot be reached just now. Please try again later.";
    const std::pair<std::string, std::string> cases[] = {
        {"reply", "respone code -101"},
        {"reply not a record", "respone code -102"},
        {R"(reply {"data":[{"word":"art","def":[{"txt":"x"}]}]})", "respone code -102"},
        {"status 503", "503"},
        {"refuse", "refused"},
    };
    auto game = WithTwoWordsFound();
    const auto lookUp = [&] {
        game.Tap("S");
        game.WaitForWindow("DictionaryExplainDialog.prefab");
        game.Wait(1);
    };
    const auto close = [&] {
        game.Back();
        game.WaitForWindowToClose("DictionaryExplainDialog.prefab");
    };
    for (const auto& [fault, cause] : cases) {
        game.Send("fault dictionary " + fault);
        lookUp();
        EXPECT_THAT(game.Texts(), Contains(kUnreachable)) << fault;
        EXPECT_THAT(game.Texts(), Contains(HasSubstr(cause))) << fault;
        EXPECT_THAT(game.Send("cramped")["cramped"], testing::IsEmpty()) << fault;
        close();
    }
    game.Send("fault dictionary off");
    game.SetNetwork(false);
    lookUp();
    EXPECT_THAT(game.Texts(), Contains(kUnreachable));
    close();
    game.SetNetwork(true);

    // A reply without its list of words leaves the window waiting.
    game.Send(R"(fault dictionary reply {"code":200})");
    lookUp();
    EXPECT_THAT(game.Texts(), Each(Not(HasSubstr("respone"))));
    EXPECT_THAT(game.Texts(), Not(Contains(kUnreachable)));
    close();

    game.Send("fault dictionary hang");
    game.Tap("S");
    game.Wait(29);
    EXPECT_TRUE(game.HasWindow("DictionaryExplainDialog.prefab"));
    game.WaitForWindowToClose("DictionaryExplainDialog.prefab");
}

TEST(Reminders, AreScheduledUntilTheyAreSwitchedOff) {
    // Yesterday's other daily reminder is still pending.
    auto game = Launch(AtLevel(7).With("device.notification.401", "{}"));
    const auto pending = [&] {
        std::vector<std::string> ids;
        const nlohmann::json prefs = game.Prefs();
        for (const auto& [key, value] : prefs.items()) {
            if (key.starts_with("device.notification.")) ids.push_back(key.substr(key.rfind('.') + 1));
        }
        return ids;
    };
    OpenSettings(game);
    EXPECT_THAT(pending(), testing::UnorderedElementsAre("1", "2", "3", "101", "301"));
    EXPECT_THAT(game.Prefs()["device.notification.1"].get<std::string>(), HasSubstr("Try the word"));

    game.Tap("NotificationSwitch");
    game.Relaunch();
    game.WaitForHome();
    EXPECT_THAT(pending(), testing::IsEmpty());
}

TEST(Reminders, TheSwitchAsksForAMissingPermission) {
    auto game = Launch(AtLevel(7).WithSetting("device.notificationsAllowed", false));
    OpenSettings(game);
    game.Tap("NotificationSwitch");
    game.WaitForWindow("PushContinueDialog.prefab");
    game.Tap("Panel/Yes");
    EXPECT_TRUE(game.Prefs().contains("device.notificationsGranted"));
}

TEST(Questions, LeadToTheContactPageAndBack) {
    auto game = Launch(AtLevel(7));
    OpenSettings(game);
    game.Tap("Questions");
    game.Tap("Contact us");
    game.WaitForText("Device " + game.Prefs()["device.id"].get<std::string>());
    game.Back();
    game.WaitForText("How do I earn coins?");
    game.Back();
    game.WaitForWindowToClose("WebDialog.prefab");

    game.SetNetwork(false);
    game.Tap("Questions");
    game.Tap("Back to the game");
    game.WaitForWindowToClose("WebDialog.prefab");
}

}  // namespace
}  // namespace pemmle
