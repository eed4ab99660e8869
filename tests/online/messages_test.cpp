// The message layer, the endpoints, the server's time and the replies that are no part of the cloud progress.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>

#include "data/models/business_data.h"
#include "engine/core/settings.h"
#include "engine/storage/prefs.h"
#include "framework/engine/game_setting.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/network_manager.h"
#include "online/online_test.h"
#include "online/rep_gift_data.h"
#include "online/time_heart.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using namespace URLSetting;
using testing::ElementsAre;

// Callbacks and the packet handler write to the same list, each with its own prefix, so a test can
// check who was told, what, and in which order.
class Messages : public OnlineTest {
protected:
    static constexpr OpCodes kCode{1};

    struct Listener : IPacketHandler {
        explicit Listener(std::vector<std::string>& list) : IPacketHandler(kCode), heard(list) {}
        void Handle(const IncomingMessage& message) override { heard.push_back("handler " + message.body); }
        std::vector<std::string>& heard;
    };

    Messages() { AppEngine::SNetworkManager->SetHandler(std::make_shared<Listener>(heard)); }

    void Send(Endpoint endpoint) {
        // The address is kept by the manager and not passed with the message, so it has to be set
        // right before each one that is sent.
        AppEngine::SNetworkManager->SetUrl(endpoint());
        AppEngine::SNetworkManager->SendMessage(kCode, "{}", {this, &Messages::OnAck});
    }

    void OnAck(ResponseStatus status, const IncomingMessage& reply) {
        heard.push_back((status == ResponseStatus::Success ? "success " : "timeout ") + reply.body);
    }

    std::vector<std::string> heard;
};

// Two messages with the same code go to different addresses. Each reply has to find its own
// callback first and then the shared handler, before the next reply is handed out.
TEST_F(Messages, AReplyReachesTheCallbackAndThenTheHandlerOnce) {
    Answer(SERVER_ADS_URL, "a");
    Answer(SERVER_GIFT_URL, "b");
    Send(SERVER_ADS_URL);
    Send(SERVER_GIFT_URL);
    Pass(40);
    EXPECT_THAT(heard, ElementsAre("success a", "handler a", "success b", "handler b"));
}

// No answer is set up here, so the request fails. The handler learns of it early with code 500,
// while the callback waits for the time-out, which falls between 29 and 31 seconds, and gets code
// 501.
TEST_F(Messages, ANetworkErrorReachesTheHandlerAtOnceAndTheCallbackAtTheTimeOut) {
    Send(SERVER_ADS_URL);
    Pass(29);
    EXPECT_THAT(heard, ElementsAre(R"(handler {"code":500})"));
    Pass(2);
    EXPECT_THAT(heard, ElementsAre(R"(handler {"code":500})", R"(timeout {"code":501})"));
}

TEST_F(Messages, AReplyAfterTheTimeOutIsNeverRead) {
    // 35 seconds is later than the time-out and still within the 40 that pass, so the reply does
    // arrive during the test and has to be dropped.
    Answer(SERVER_ADS_URL, "late", 35);
    Send(SERVER_ADS_URL);
    Pass(40);
    EXPECT_THAT(heard, ElementsAre(R"(handler {"code":501})", R"(timeout {"code":501})"));
}

TEST_F(Messages, ASixthIsSentAtOnceButHeardWhenAPlaceIsFree) {
    Answer(SERVER_ADS_URL, "slow", 2);
    Answer(SERVER_GIFT_URL, "quick");
    // Five slow messages fill all the places. The sixth goes out at once and is answered quickly,
    // but at 1 second nothing is heard. At 3 seconds the slow ones, which take 2, have made room.
    for (int i = 0; i < 5; ++i) Send(SERVER_ADS_URL);
    Send(SERVER_GIFT_URL);
    EXPECT_EQ(Sent(SERVER_GIFT_URL).size(), 1u);
    Pass(1);
    EXPECT_TRUE(heard.empty());
    Pass(2);
    EXPECT_THAT(heard, testing::Contains("handler quick"));
}

TEST(Endpoints, LieOnTheBackendUnlessASettingLeadsElsewhere) {
    Settings::Launch().serverUrl = "http://here:1";
    // One service is set to a full address and the other to a path. The path is put behind the
    // server's own address, giving /dictionary/cat, while the full address replaces it. Its
    // closing slash must not be doubled.
    Settings::Overlay({{"services", {{"testFunctions", "https://test.example/"}, {"words", "/dictionary"}}}});
    EXPECT_EQ(Service("words", "/cat"), "http://here:1/dictionary/cat");
    EXPECT_EQ(SERVER_WEEKRANK_GET_URL(), "http://here:1/activeGetLists");
    // The address for the test functions is used only in debug mode, and even then the login stays
    // on the backend.
    GameSetting::IsDebugMode = true;
    EXPECT_EQ(SERVER_WEEKRANK_GET_URL(), "https://test.example/activeGetLists");
    EXPECT_EQ(APP_LOGIN_URL(), "http://here:1/ZellRegister");
}

using ServerTime = OnlineTest;

TEST_F(ServerTime, MovesInStepsAndOutlastsBadAnswers) {
    const TimeHeart& heart = *AppEngine::STimeHeart;
    EXPECT_FALSE(heart.IsTimeReal());

    const UtcTime answered(1'700'000'000s);
    // The answer is in milliseconds. The server time moves only with an answer, while the time
    // stamp runs on: the poll falls at 20 seconds, so after 30 it is about 10 ahead.
    Answer(TimeServerUrl, R"({"code":200,"data":1700000000000})");
    Pass(30);
    EXPECT_TRUE(heart.IsTimeReal());
    EXPECT_EQ(heart.ServerTime(), answered);
    EXPECT_NEAR(heart.CurTimeStamp(), 1'700'000'010, 1);

    // An answer can be empty, lack its data, report a failure, hold text or hold a number far
    // beyond any date. Each marks the time as no longer real but leaves the last known server time
    // in place.
    for (const char* body : {"", "null", R"({"code":200})", R"({"code":500,"data":5})", R"({"code":200,"data":"x"})",
                             R"({"code":200,"data":9000000000000000000})"}) {
        Answer(TimeServerUrl, body);
        Pass(20);
        EXPECT_FALSE(heart.IsTimeReal()) << body;
        EXPECT_EQ(heart.ServerTime(), answered) << body;
    }
}

TEST_F(ServerTime, IsRefreshedOnlyWhenTheLastPollIsOverASecondOld) {
    int refreshed = 0;
    const Action<> count{this, [&] { ++refreshed; }};
    Pass(5);
    const std::size_t polls = Sent(TimeServerUrl).size();
    // The last poll is old enough by now, so this call sends a new one and its callback waits for
    // the answer. The call after it finds a poll that has only just been made and calls back at
    // once, hence 1 here and 2 a few frames later, with a single request.
    AppEngine::STimeHeart->Refresh(count);
    AppEngine::STimeHeart->Refresh(count);
    EXPECT_EQ(refreshed, 1);
    Frames(kSettleFrames);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(Sent(TimeServerUrl).size(), polls + 1);
}

/// The server's clock on a server in this process, whose answers come in between frames as those of the game's own
/// server do.
class ServerClock : public OnlineTest {
protected:
    static constexpr const char* kOrigin = "http://clock.invalid";

    // The old address is saved before the body replaces it. Launch settings are shared, so the
    // destructor has to put it back for later tests.
    ServerClock() : serverBefore(Settings::Launch().serverUrl) {
        Settings::Launch().serverUrl = kOrigin;
        Http::ServeInProcess(kOrigin, [this](const HttpRequest&) {
            ++answers;
            return HttpAnswer{.body = fmt::format(R"({{"code":200,"data":{}}})", stamp.load())};
        });
        // Requests other than the time poll are refused, so no other answer can come in and
        // disturb the count of frames.
        Http::SetFaults([](const HttpRequest& request) {
            return request.url == TimeServerUrl() ? HttpFault() : HttpFault{.refuse = true};
        });
    }

    ~ServerClock() override {
        Http::ServeInProcess(kOrigin, {});
        Settings::Launch().serverUrl = serverBefore;
    }

    /// Rests as the window does, with one frame for all the time until something is due, and counts the frames that
    /// ran. The frame that ends the rest, as input would, is not counted.
    static int RestFor(double left) {
        int frames = 0;
        while (left > 0) {
            Http::Settle();
            // At least one frame time is taken, since a step of zero would never bring left down
            // and the loop would not end.
            const double still = std::max<double>(Loop::StillFor(), Time::kFrameTime);
            // A frame that falls due exactly at the end or later belongs to the end of the rest.
            // With polls every 20 seconds, a rest of 70 counts three frames and leaves 10 seconds
            // for the last, uncounted one.
            if (still < left) ++frames;
            const double step = std::min(still, left);
            Loop::Step(static_cast<float>(step));
            left -= step;
        }
        return frames;
    }

    // Atomic because the handler that answers requests uses both while the test reads and sets
    // them. This stamp is in seconds, unlike the answer in milliseconds above, and both are
    // understood as the same time.
    std::atomic<std::int64_t> stamp = 1'700'000'000;
    std::atomic<int> answers = 0;

private:
    std::string serverBefore;
};

TEST_F(ServerClock, OnceKnownItsPollsWakeTheGameOnceEachAndCountFromWhenTheAnswerCameIn) {
    const TimeHeart& heart = *AppEngine::STimeHeart;
    for (int frame = 0; frame < 1000 && !heart.IsTimeReal(); ++frame) {
        Http::Settle();
        Frames();
    }
    ASSERT_TRUE(heart.IsTimeReal());
    EXPECT_EQ(heart.ServerTime(), UtcTime(1'700'000'000s));

    constexpr std::int64_t kLater = 1'700'000'100;
    stamp = kLater;
    // Taken after the time is known, so that only the polls made during the rest are counted.
    const int asked = answers;
    // Polls fall due 20, 40 and 60 seconds on. The last one's answer comes in at 60 and is taken in by the frame that
    // ends the rest, at 70.
    EXPECT_EQ(RestFor(70), 3) << "a frame for each poll, and none for its answer";
    EXPECT_EQ(answers - asked, 3);
    EXPECT_EQ(heart.ServerTime(), UtcTime(std::chrono::seconds(kLater)));
    // The last answer came in at 60 and was read at 70. The difference of 10 shows that the clock
    // counts from the arrival; counting from the reading would give about 0.
    EXPECT_NEAR(TotalSeconds(heart.RealTime() - heart.ServerTime()), 10, 0.1);
}

class Replies : public OnlineTest {
protected:
    /// Sale offers, by product id and seconds left.
    void ReceiveOffers(const std::vector<std::pair<const char*, int>>& offers, const Json& info = nullptr) {
        Json list = Json::array();
        for (auto [id, time] : offers) {
            list.push_back(
                {{"Type", 2}, {"Time", time}, {"Belong", "pay_low"}, {"Config", {{"Id", id}, {"Coin", 77}}}});
        }
        // The info part is null unless a test passes one, as an answer without a purchase to
        // report would have it.
        Exchange(GameEvent::RequestGift, SERVER_GIFT_URL, Json{{"code", 200}, {"data", list}, {"info", info}}.dump());
    }
};

TEST_F(Replies, ALoginAsksForOffersAndAdverts) {
    // A login that fails must ask for nothing. The one after it succeeds with 201 under a key
    // spelt with a capital, and sends each of the two requests once.
    Exchange(GameEvent::Login, APP_LOGIN_URL, R"({"code":-1})");
    EXPECT_TRUE(Sent(SERVER_ADS_URL).empty());
    Exchange(GameEvent::Login, APP_LOGIN_URL, R"({"Code":201,"acRandId":"7"})");
    EXPECT_EQ(Sent(SERVER_ADS_URL).size(), 1u);
    EXPECT_EQ(Sent(SERVER_GIFT_URL).size(), 1u);
}

TEST_F(Replies, OffersCountDownAndAreAskedForAgain) {
    // The offer without an id is dropped, while the one with an unknown id stays in the list,
    // which makes three. The current offer is still one that matches a product, and its coins
    // replace those of that product.
    ReceiveOffers({{"", 99}, {"pemmle.offer1", 10}, {"unknown", 99}, {"pemmle.offer2", 99}});
    ASSERT_EQ(DataManager::GiftDatas().size(), 3u);
    EXPECT_FALSE(ReqGiftCommand::NeedReqConfig());
    EXPECT_EQ(DataManager::GiftData->Config->Id, "pemmle.offer2");
    EXPECT_EQ(IapData::GetProductDataById("pemmle.offer2")->ProductCoins, 77);
    EXPECT_EQ(DataManager::BusinessData().PlayerTag(), "pay_low");

    // The next request will fail after 2 seconds. At 11 seconds the offer of 10 has run out, which
    // removes it and sends that request. When the failure arrives, the offers that were left are
    // given up too.
    Answer(SERVER_GIFT_URL, R"({"code":-1})", 2);
    Pass(11);
    EXPECT_EQ(DataManager::GiftDatas().size(), 2u);
    EXPECT_TRUE(ReqGiftCommand::NeedReqConfig());
    EXPECT_EQ(Sent(SERVER_GIFT_URL).size(), 2u);
    Pass(2);
    EXPECT_FALSE(ReqGiftCommand::CheckIfHasValidSaleGift());
    EXPECT_FALSE(DataManager::GiftData);
}

TEST_F(Replies, OffersCountTheSecondsOfALongFrameToo) {
    ReceiveOffers({{"pemmle.offer1", 99}, {"pemmle.offer2", 99}});
    const int before = DataManager::GiftDatas().front()->Time;
    // One step of 5 seconds has to count as 5, not as one tick. The few short frames after it may
    // add at most one more.
    Loop::Step(5);  // as after the window has slept
    Frames(6);
    const int counted = before - DataManager::GiftDatas().front()->Time;
    EXPECT_GE(counted, 5);
    EXPECT_LE(counted, 6);
}

TEST_F(Replies, OffersWakeNobodyToCountTheirSecondsButTheFirstToRunOut) {
    ReceiveOffers({{"pemmle.offer1", 20}, {"pemmle.offer2", 99}});
    const Component* soonest = nullptr;
    // Asks how long the game may rest and which component ends that rest. It must be the first
    // offer to run out, at 20 seconds, and not a tick every second.
    const double still = Routines::StillFor(&soonest);
    ASSERT_TRUE(soonest);
    EXPECT_EQ(soonest->Object().Name(), "AppThreadController");
    EXPECT_NEAR(still, 20, 0.5);
    Loop::Step(static_cast<float>(still));
    EXPECT_EQ(DataManager::GiftDatas().size(), 1u) << "the first has run out";
    // The rest went by in a single step, and the other offer has still lost all of it: 99 - 20 =
    // 79.
    EXPECT_EQ(DataManager::GiftDatas().front()->Time, 79);
}

TEST_F(Replies, APurchaseThatTheServerReportsCountsOnce) {
    // The server repeats the same report with every reply, so the purchase must stay at a count of
    // 1 and not reach 3.
    for (int i = 0; i < 3; ++i) ReceiveOffers({}, {{"novice", true}});
    EXPECT_THAT(DataManager::ShopData().PurchasedItems(), ElementsAre(testing::Pair(kNoviceProductId, 1)));
}

TEST_F(Replies, OneThatCannotBeReadChangesNothing) {
    // The offer has time enough to outlast all the exchanges below, so it cannot vanish simply by
    // running out.
    ReceiveOffers({{"pemmle.offer1", 999}});
    Exchange(GameEvent::RequestAds, SERVER_ADS_URL, R"({"code":200,"data":{"Belong":"highiap","IN_CD":5}})");
    // A copy of all the preferences, so that a change to any key is noticed, not only to those of
    // offers and adverts.
    const auto stored = Prefs::All();
    int advertFailures = 0;
    EventDispatcher::AddEventListener(GlobalEvents::BusinessConfigDataRequestFail, {this, [&] { ++advertFailures; }});

    // Some of these are sound in part: one has a valid Belong before a bad IN_CD, and one reports
    // a purchase beside an offer that cannot be read. Neither half may be taken over, so a reply
    // has to be read completely before anything is stored.
    for (const char* body : {"", "null", "<html>", R"({"code":200})", R"({"code":200,"data":null})",
                             R"({"code":200,"data":{}})", R"({"code":200,"data":{"Belong":"x","IN_CD":"soon"}})",
                             R"({"code":200,"info":{"novice":true},"data":[{"Time":"soon"}]})"}) {
        SCOPED_TRACE(body);
        Exchange(GameEvent::RequestGift, SERVER_GIFT_URL, body);
        Exchange(GameEvent::RequestAds, SERVER_ADS_URL, body);
        EXPECT_TRUE(ReqGiftCommand::CheckIfHasValidSaleGift());
        EXPECT_EQ(DataManager::AdsData().IN_CD, 5);
        EXPECT_EQ(Prefs::All(), stored);
        // Sets the count back to 0 for the next body, so each body has to cause exactly one
        // failure of its own.
        EXPECT_EQ(std::exchange(advertFailures, 0), 1) << "the advert settings failed";
    }
    EXPECT_TRUE(DataManager::HasAdsData);
    Exchange(GameEvent::RequestAds, SERVER_ADS_URL, R"({"code":200,"data":{"Belong":"pay_low","IN_CD":7}})");
    EXPECT_EQ(DataManager::AdsData().IN_CD, 7) << "a later reply is still taken";
}

}  // namespace
}  // namespace pemmle
