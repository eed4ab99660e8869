// The cloud progress: what travels, the wait, and the sign-in gift. The scenarios play the choice itself.
#include <nlohmann/json.hpp>

#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "framework/events/global_events.h"
#include "online/fire_base_data.h"
#include "online/login_gift.h"
#include "online/online_test.h"
#include "online/sync_data.h"
#include "ui/dialogs/wait_dialog.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace URLSetting;

// Plays the two ways a sync begins, signing in and pressing the button, and counts the waits that
// ran out.
class Sync : public OnlineTest {
protected:
    void SignIn(std::string reply) {
        Answer(SERVER_SYNC_URL, std::move(reply));
        // The id is emptied first, so that a second call is again a sign-in from nothing and not a
        // repeat for "ann". The login event comes while there is no id; the id is set only just
        // before the event that says the user's details have loaded.
        DataManager::FireBaseData().FbUserId = "";
        EventDispatcher::TriggerEvent(GlobalEvents::FaceBookLoginedSuccessful);
        Frames();
        DataManager::FireBaseData().FbUserId = "ann";
        EventDispatcher::TriggerEvent(GlobalEvents::FaceBookUserInfoLoaded);
        Frames(kSettleFrames);
    }

    void PressSync() {
        // The callback is tied to the fixture and only counts, so a test can tell a wait that
        // timed out from one that was ended.
        DataSyncManager::Instance().OnSyncBtnClick({this, [this] { ++timeOuts; }});
    }

    static bool IsWaiting() { return bool(Scenes::FindOfType<WaitDialog>()); }
    static bool GiftIsOpen() { return bool(UIManager::GetUI(UIKeys::FBLoginGiftDialog)); }

    int timeOuts = 0;
};

TEST_F(Sync, ACopyThatWasTakenIsWhatIsUploadedAfterTheRestart) {
    // The names are those of the wire format, odd spellings included: the same names are looked up
    // in the upload at the end.
    const Json copy = Json::parse(R"({"UnLockedWorld":2,"UnlockedSubWorld":3,"UnlockedLevel":4,"UserScore":5,
        "MonthScore":6,"MultiHintUnlock":true,"PurchaseRecord":{"pemmle.coins1":2},"PlayerTag":"pay_low","Coin":7,
        "SliverCoin":8,"Hint1":9,"Hint2":10,"Hint3":11,"GuidData":"DailyGuidStep:6;DailyGuidLevelIndex:5;",
        "DailyChallengeData":"2024|3|2|-1|3",
        "DailySignCount":"3|2","RandomId":12,"DynamicLevelSynced":true,"BaseDynamicLevel":13,
        "ScoreDic":{"2023":[{"id":4,"score":14}]},"SeasonGuide":1,"YearGuide":2024})");
    auto record = FromJson<RepSyncData>(copy.dump());
    // The copy must come from another device than this one, which is "here", so that the upload
    // can show both ids apart.
    record.DeviceId = "there";
    DataSyncManager::ShowUserChooseDialog(record);
    DataSyncManager::ApplyOnlineSyncData(record);
    Frames();
    // Taking the copy ends in a restart, which only tears the game down, so the test starts it
    // again before the home screen syncs.
    Start();
    DataSyncManager::SyncAtHome();

    EXPECT_TRUE(Sent(SERVER_SYNC_URL).empty());
    const Json uploaded = Json::parse(Sent(SERVER_UPLOAD_URL).at(0));
    // Walks the names in the copy, so a field added above is checked without further work. The
    // upload may hold more fields than these.
    for (const auto& [name, value] : copy.items()) EXPECT_EQ(uploaded[name], value) << name;
    EXPECT_EQ(uploaded["DeviceId"], "here");
    EXPECT_EQ(uploaded["ChooseId"], "there");
    EXPECT_EQ(uploaded["InitData"], false);
}

TEST_F(Sync, ACopyAtNoRealLevelIsNotOffered) {
    for (const char* data : {R"({"UnLockedWorld":-1})", R"({"UnlockedSubWorld":5})", R"({"UnlockedLevel":12})", "7"}) {
        // The doubled braces are literal ones. The first case sends
        // {"code":200,"data":{"UnLockedWorld":-1}}; the last sends "data":7, which is valid JSON
        // but no object.
        Exchange(GameEvent::NormalSync, SERVER_SYNC_URL, fmt::format(R"({{"code":200,"data":{}}})", data));
        EXPECT_FALSE(DataSyncManager::CheckToShowChooseDialog()) << data;
    }
    EXPECT_FALSE(DataManager::SyncData().IsUserSyncDataDone());
}

TEST_F(Sync, NothingIsSentForAPlayerWhoCannotBeIdentified) {
    DataManager::DeviceData().DeviceId = "00000000";
    DataSyncManager::DoNormalSync();
    PressSync();
    // No frame has passed since the press: the caller is told at once, without a wait of five
    // seconds.
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(Sent(SERVER_SYNC_URL).empty());
}

TEST_F(Sync, AWaitThatEndsBeforeItsWindowLoadsLeavesNothingBehind) {
    // An answer after 60 seconds comes later than anything this test looks at, so only EndWait or
    // the time limit can end a wait.
    Answer(SERVER_SYNC_URL, R"({"code":200})", 60);
    PressSync();
    // Ends the wait in the frame of the press, before the window has had a frame to load in.
    DataSyncManager::Instance().EndWait();
    Pass(3);
    EXPECT_FALSE(IsWaiting());

    // The first wait began at 0 and would have run out at 5 seconds. This one begins at 3, so at 7
    // it must still be open, and at 8.5 it is over. A timer left from the first wait would close
    // it early and count a time-out.
    PressSync();
    Pass(4);
    EXPECT_TRUE(IsWaiting()) << "the first wait's five seconds are over, but not this one's";
    EXPECT_EQ(timeOuts, 0);
    Pass(1.5f);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(Sync, AnAccountGetsTheGiftAtItsFirstSignInOnly) {
    SignIn(R"({"code":200,"fb":true})");
    EXPECT_TRUE(GiftIsOpen());
    EXPECT_FALSE(IsWaiting());
    // Closes the first gift, so that the next check can only see one opened by the second sign-in.
    UIManager::CloseAllUI(false);

    SignIn(R"({"code":200,"fb":false})");
    EXPECT_FALSE(GiftIsOpen());
    EXPECT_TRUE(DataManager::LoginGift().IsSettled());
    EXPECT_EQ(Sent(SERVER_SYNC_URL).size(), 2u);
}

TEST_F(Sync, ASignInThatGetsNoAnswerInTimeStillOffersTheGift) {
    // The wait's end is the news that no answer came, and grants the gift in its own frame.
    Answer(SERVER_SYNC_URL, R"({"code":200,"fb":false})", 60);
    // These are the steps of SignIn, written out because SignIn would replace the late answer with
    // an immediate one.
    DataManager::FireBaseData().FbUserId = "";
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookLoginedSuccessful);
    Frames();
    DataManager::FireBaseData().FbUserId = "ann";
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookUserInfoLoaded);
    Pass(5.5f);  // the wait lasts five seconds
    EXPECT_FALSE(IsWaiting());
    // The grant is checked before the window: the state changes when the wait ends, and the gift
    // opens some frames later.
    EXPECT_EQ(DataManager::LoginGift().Current(), LoginGift::State::Granted);
    Frames(kSettleFrames);
    EXPECT_TRUE(GiftIsOpen());
}

TEST_F(Sync, TheGiftOutlastsTakingTheCloudCopy) {
    // The reply brings both a gift and a cloud copy. The choice between the copies comes first and
    // the gift is held back behind it.
    SignIn(R"({"code":200,"fb":true,"data":{"UnLockedWorld":1}})");
    ASSERT_TRUE(UIManager::GetUI(UIKeys::ChooseSyncDataDialog));
    EXPECT_FALSE(GiftIsOpen());

    // TempWebData holds the copy on offer and is dereferenced unchecked; the assertion above, that
    // the choice is open, stops the test before this if there was no offer.
    DataSyncManager::ApplyOnlineSyncData(*DataManager::SyncData().TempWebData);
    Frames();
    Start();
    DataSyncManager::SyncAtHome();
    Frames(kSettleFrames);
    EXPECT_TRUE(GiftIsOpen());
    EXPECT_EQ(DataManager::LoginGift().Current(), LoginGift::State::Granted) << "no longer held back";
}

TEST_F(Sync, AChoiceThatIsCutShortDoesNotEndSynchronisation) {
    // Three ways for the choice to go away without the cloud copy being taken: its window is
    // closed, the local data is uploaded but the reply cannot be read, or the game restarts.
    const std::vector<std::function<void()>> endings{
        [] { UIManager::CloseAllUI(false); },
        [this] {
            Answer(SERVER_UPLOAD_URL, "rubbish");
            DataSyncManager::UploadLocal();
        },
        [this] {
            CommandBinder::DispatchBinding(GameEvent::AppRestart);
            Frames();
            Start();
        },
    };
    for (const auto& end : endings) {
        SignIn(R"({"code":200,"data":{"UnLockedWorld":1}})");
        // Sent returns a reference to the living list, so the size is copied out to compare with
        // later.
        const std::size_t before = Sent(SERVER_SYNC_URL).size();
        DataSyncManager::DoNormalSync();
        EXPECT_EQ(Sent(SERVER_SYNC_URL).size(), before) << "nothing is sent during the choice";

        end();
        Frames(kSettleFrames);
        DataSyncManager::DoNormalSync();
        // Exactly one more request: the sync works again, and the one tried during the choice was
        // not saved up and sent late.
        EXPECT_EQ(Sent(SERVER_SYNC_URL).size(), before + 1);
        UIManager::CloseAllUI(false);
        Frames(kSettleFrames);
    }
}

}  // namespace
}  // namespace pemmle
