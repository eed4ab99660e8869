// Balances, products, purchase records, hint sales, and the rules for offers and adverts.
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "engine/storage/prefs.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/ads/channel_ads.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/shop/prop_sale_manager.h"
#include "monetization/shop/sale_popup_command.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/rep_gift_data.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

/// Starts as a new player would: the models of the test before are dropped along with its preferences.
class Economy : public EngineTest {
protected:
    // Tests call Clear again in their bodies to stand for a restart: the next accessor builds its
    // model from whatever the preferences hold by then.
    Economy() { DataManager::Clear(); }
};

// Goes through the sources of the balance one after another, with a Clear before each so that the
// model has to choose its source again.
TEST_F(Economy, TheBalanceStartsFromTheSheetTheLegacyCopyOrPendingCoins) {
    EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), 200);
    EXPECT_EQ(Prefs::GetInt("coins"), 200) << "kept at once, for a new player whose group is drawn again";

    // Both keys are set to different amounts, so the 50 below shows that CTUcoins wins over coins
    // when the two disagree.
    Prefs::SetInt("coins", 10);
    Prefs::SetInt("CTUcoins", 50);
    DataManager::Clear();
    EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), 50);

    // The pending 30 are paid into the 50 by the first start. The second start must still give 80:
    // not 110, which would mean paying them twice, nor 50, which would mean taking the CTUcoins
    // value again.
    DataManager::CurrencyData().SetTempCoin(30);
    for (int start = 0; start < 2; ++start) {
        DataManager::Clear();
        EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), 80);
    }
}

// The balance is 200 + 50 + 7 = 257 as soon as the credits are made, while the listener hears of
// the 50 only after its delay of 1.2 seconds: nothing at 1 second, and the call by 1.4.
TEST_F(Economy, ACreditCountsAtOnceAndShowsLaterAndADebitNeverOverdraws) {
    CurrencyData& coins = DataManager::CurrencyData();
    std::vector<std::pair<int, RubyAniType>> heard;
    coins.OnBalanceChanged.Add({this, [&](int amount, RubyAniType type) { heard.emplace_back(amount, type); }});

    coins.CreditBalance(50, RubyAniType::MoreCoin, 1.2f);
    // With ani off, the 7 coins are added but never announced, which is why no pair for them turns
    // up in the list below.
    coins.CreditBalance(7, RubyAniType::None, 0, /*ani=*/false);
    // Silver coins are a separate balance with a key of their own, spelt as here. Crediting them
    // must neither change nor announce the coins.
    DataManager::SilverCoinData().CreditBalance(3, RubyAniType::None, 0);
    Pass(1);
    EXPECT_EQ(coins.CurrentBalance(), 257);
    EXPECT_EQ(Prefs::GetInt("SliverCoin"), 3);
    EXPECT_TRUE(heard.empty());
    Pass(0.4f);

    // One coin more than there is: the debit is refused as a whole and announces nothing. The next
    // one takes exactly the full balance and is announced at once, with a positive amount and the
    // type Reduce.
    EXPECT_FALSE(coins.DebitBalance(258));
    EXPECT_TRUE(coins.DebitBalance(257));
    EXPECT_THAT(heard, ElementsAre(Pair(50, RubyAniType::MoreCoin), Pair(257, RubyAniType::Reduce)));
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("coins", -1), 0);
    EXPECT_EQ(Prefs::GetInt("new_curreny", -1), 0);
}

// The stored balance and the shown one may differ for a while. Coins count in storage from the
// start, and the shown figure follows when the announcement is due.
TEST_F(Economy, BankedCoinsCountAtOnceAndAreShownWhenTheCountersHearOfThem) {
    CurrencyData& coins = DataManager::CurrencyData();
    coins.Bank(25);
    EXPECT_EQ(Prefs::GetInt("coins"), 225);
    EXPECT_EQ(coins.ShownBalance(), 200);

    // With addValue off, the call only announces the 25 coins that Bank has stored already. Adding
    // them again would give 250. They show after the delay of 0.5 seconds, so not at 0.3 but by
    // 0.7.
    coins.CreditBalance(25, RubyAniType::SingleCoin, 0.5f, true, /*addValue=*/false);
    Pass(0.3f);
    EXPECT_EQ(coins.ShownBalance(), 200);
    Pass(0.4f);
    EXPECT_EQ(coins.ShownBalance(), 225);
    EXPECT_EQ(coins.CurrentBalance(), 225);

    // So are coins stored by the credit that announces them later, for a counter that comes in meanwhile.
    coins.CreditBalance(30, RubyAniType::MoreCoin, 0.5f);
    // Stored is 225 + 30 at once, although the counters go on showing 225 until the delay is over.
    EXPECT_EQ(Prefs::GetInt("coins"), 255);
    Pass(0.3f);
    EXPECT_EQ(coins.ShownBalance(), 225);
    Pass(0.4f);
    EXPECT_EQ(coins.ShownBalance(), 255);

    // Showing coins that were stored some other way holds nothing back.
    coins.CreditBalance(10, RubyAniType::None, 0, /*ani=*/false);
    // The 10 coins before this were stored without animation and so are already part of the shown
    // balance. This call has nothing to release and must leave both figures at 265, not 275 or
    // 255.
    coins.CreditBalance(10, RubyAniType::SingleCoin, 0, true, /*addValue=*/false);
    Pass(0.1f);
    EXPECT_EQ(coins.ShownBalance(), 265);

    // These 5 coins are banked and never announced. What was held back is not remembered over a
    // restart, so the new model shows 265 + 5.
    coins.Bank(5);
    DataManager::Clear();
    EXPECT_EQ(DataManager::CurrencyData().ShownBalance(), 270) << "a start shows all that is stored";
}

TEST_F(Economy, BothTestGroupsSellTheSameProducts) {
    auto ids = [](const IapProductConfig& sheet) {
        std::vector<std::string> found;
        for (const auto& row : sheet.dataList) found.push_back(row.ProductID);
        return found;
    };
    // The ids are compared in the order of the rows, so a product that only changes its place in
    // one sheet fails this as well.
    EXPECT_EQ(ids(*Sheets::kProductsA), ids(*Sheets::kProductsB));
    EXPECT_THAT(ids(*Sheets::kProductsA), testing::IsSupersetOf({kNoviceProductId, kFirstOfferProductId}));
}

TEST_F(Economy, OriginPrices) {
    struct Case {
        const char *localized, *percentMore;
        std::optional<std::string> expected;
    };
    // The price is raised by the percentage, brought to a whole number and given an ending of .09.
    // So 4.99 and 100 percent make 9.98, then 10, then 10.09, and 1.99 and 50 percent make 2.985,
    // then 3.09. An empty localized price falls back on the dollar price, without a currency sign.
    // A percentage or a localized price without a readable number gives no origin price at all.
    const Case cases[] = {
        {"$4.99", "100", "$10.09"},    {"$1.99", "50", "$3.09"},    {"", "100", "10.09"},
        {"¥800", "50", "¥1,200.09"},   {"$4.99", "", std::nullopt}, {"$4.99", "lots", std::nullopt},
        {"free", "100", std::nullopt},
    };
    for (const Case& each : cases) {
        IapProductConfig_Data product;
        product.ProductDollarPrice = "4.99";
        product.ProductLocalizedPrice = each.localized;
        product.PercentMore = each.percentMore;
        EXPECT_EQ(IapData::GetOriginPrice(product), each.expected) << each.localized << " " << each.percentMore;
    }
}

TEST_F(Economy, UnreadablePurchaseRecordsStartEmptyAndAreWrittenAfresh) {
    // Each of the three stored lists begins as JSON that breaks off, so reading any of them fails.
    for (const char* key : {"ShopBuyPendingListItem", "ShopPendingReceiptList", "PurchasedItem"}) {
        Prefs::SetString(key, "[{broken");
    }
    const auto& pack = *IapData::GetProductsByType(IapType::NormalGift, false).at(0);
    DataManager::ShopData().PendingProducts.Put(pack);
    DataManager::ShopData().PurchaserSucceed(pack.ProductID);
    // An empty product id must leave no record, which the last check confirms after the restart.
    DataManager::ShopData().PurchaserSucceed("");
    TakeExceptions();

    // Only what was written to the preferences survives this, so finding the pack again proves
    // that the broken text was replaced by a record that can be read.
    DataManager::Clear();
    auto pending = DataManager::ShopData().PendingProducts.Find(pack.ProductID);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->ProductCoins, pack.ProductCoins);
    EXPECT_NE(IapData::GetProductsByType(IapType::NormalGift, false).at(0), &pack);
    EXPECT_FALSE(DataManager::ShopData().IsItemPurchased(""));
}

TEST_F(Economy, HintSalesQueueUpAndOutlastAStart) {
    // The stored ends give one sale that has 30 minutes to run, at the half price that its key
    // stands for, and one that ended a minute ago and must not come back to life.
    UPlayerPrefs::SetDate("specifichint_half_time", Time::LocalNow() + 30min);
    UPlayerPrefs::SetDate("hint_half_time", Time::LocalNow() - 1min);
    const LocalTime end = Time::LocalNow() + 90min;
    PropSaleManager sales;
    sales.Init();
    // The new sale waits for the running one: 30 minutes left and 60 of its own make the end 90
    // minutes from now. Until its turn comes, the discount stays at 0.5 and not 0.8.
    sales.AddPropSale(PropType::specificHint, 0.8f, 60);
    EXPECT_FALSE(sales.IsDuringSale(PropType::normalHint));
    EXPECT_EQ(sales.GetPropDiscount(PropType::specificHint), 0.5f);

    Time::Jump(31min);
    // This manager is given nothing but Init, so it has to find the queued sale without being told
    // of it. At 31 minutes the half-price sale is over and the queued one applies.
    PropSaleManager later;
    later.Init();
    EXPECT_EQ(later.CheckToGetSaleEndTime(PropType::specificHint), end);
    EXPECT_EQ(later.GetPropDiscount(PropType::specificHint), 0.8f);

    // 31 and 59 minutes make 90, the very end of the queued sale. The end itself no longer counts
    // as part of it, and a factor of 1 means the full price.
    Time::Jump(59min);
    EXPECT_FALSE(later.IsDuringSale(PropType::specificHint));
    EXPECT_EQ(later.GetPropDiscount(PropType::specificHint), 1);
}

TEST_F(Economy, AdvertSettingsFollowThePlayersTag) {
    EXPECT_EQ(DataManager::AdsData().Belong, "campaign");
    EXPECT_GT(DataManager::AdsData().IN_BeginLevel, 0);

    // The tag has to be set before Clear, since the settings are chosen for it when their model is
    // next built. A tag without settings gives a count of 0 instead of those of another group.
    DataManager::BusinessData().PlayerTag = "nobody";
    DataManager::Clear();
    EXPECT_EQ(DataManager::AdsData().IN_MaxCount, 0);
}

TEST_F(Economy, AnInterstitialNeverTakesThePlaceOfAVideo) {
    AdManager adverts;
    adverts.Init();
    int rewards = 0;
    EventDispatcher::AddEventListener(GlobalEvents::RewardVideoSuccess, {this, [&] { ++rewards; }});
    // Asks, lets one second pass so that an advert could appear, and returns the number of
    // interstitials displayed so far. That second also counts towards the video that may be
    // running.
    auto askForInterstitial = [] {
        AdManager::ShowInterstitial(InterstitialCallPlace::OnFocus);
        Pass(1);
        return DataManager::AdData().InterstitialAdDisplayCount();
    };

    ASSERT_TRUE(AdManager::ShowRewardVideo(AdManager::REWARD_Subworld));
    EXPECT_EQ(askForInterstitial(), 0);
    // With the second spent in the call above, the video has had four seconds, enough to end and
    // pay its reward exactly once.
    Pass(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(askForInterstitial(), 1) << "the video is over";
}

TEST(SalePopup, FollowsTheOffersRules) {
    using Reason = SalePopupReason;
    struct Case {
        const char* what;
        int period, time;
        SalePopupFacts facts;
        Reason expected;
    };
    // The facts are the progress in the game, the popups shown today, the levels played today and
    // whether the last call was made. The two rows that are too early or have had enough combine a
    // short time with a third level, so both reasons would apply if those limits were not checked
    // first. Zero levels divide evenly by any period and still must not count, and a period of 0
    // must never be divided by.
    const Case cases[] = {
        {"every third level", 3, 9000, {10, 1, 6, false}, Reason::LevelCount},
        {"between them", 3, 9000, {10, 0, 4, false}, Reason::None},
        {"no level yet today", 3, 9000, {10, 0, 0, false}, Reason::None},
        {"no period", 0, 9000, {10, 0, 3, false}, Reason::None},
        {"too early in the game", 3, 600, {9, 0, 3, false}, Reason::None},
        {"enough for today", 3, 600, {10, 2, 3, false}, Reason::None},
        {"nearly over", 3, 600, {10, 0, 0, false}, Reason::LastCall},
        {"nearly over, and said so", 3, 600, {10, 0, 0, true}, Reason::None},
    };
    RepGiftData offer;
    offer.FPL = 10;
    offer.PN = 2;
    offer.PT = 600;
    for (const Case& each : cases) {
        offer.PL = each.period;
        offer.Time = each.time;
        EXPECT_EQ(ReasonForSalePopup(offer, each.facts), each.expected) << each.what;
    }
}

TEST(ChannelAds, TheFirstKeyInTheCampaignCountsAndElseThatOfTheDefault) {
    ChannelAdsList list{.DefaultCampaign = "Organic_US"};
    // The first campaign below contains both high and superhigh when case is ignored, and the
    // earlier channel wins, not the longer key. For brand no key fits, so the default Organic_US
    // is searched in the same way and finds organic.
    list.channels = {{"x", "High"}, {"2", "superhigh"}, {"3", "organic"}};
    EXPECT_EQ(list.GetChannelAdsByChannelId("spring_SUPERHIGH"), &list.channels[0]);
    EXPECT_EQ(list.GetChannelAdsByChannelId("brand"), &list.channels[2]);
    EXPECT_EQ(list.GetChannelAdsById(2), &list.channels[1]);
    // The id x is not a number and must not be taken for 0.
    EXPECT_EQ(list.GetChannelAdsById(0), nullptr);
    list.DefaultCampaign = "none";
    EXPECT_EQ(list.GetChannelAdsByChannelId("brand"), nullptr);
}

}  // namespace
}  // namespace pemmle
