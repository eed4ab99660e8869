/*
 * Takes the game server's replies into the shared state of DataManager. A handler reads the body
 * into a local packet through that packet's Describe, looks at the code, and then stores the data
 * and triggers events. A login that goes through sets off the requests for offers, adverts and the
 * fast race. An unreadable body throws JsonError out of Handle with the state as it was, except
 * for adverts, where it becomes a failure event.
 */
#include "online/protocol/reply_handlers.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/process_data.h"
#include "engine/scene/scenes.h"
#include "events/fastrace/fast_race_play_system.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/protocol/request_commands.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Which of two offers the server has seen bought.
struct BuyItemInfo {
    bool novice = false;
    bool firstOffer = false;

    void Describe(JsonFields& fields) {
        fields("novice", novice);
        fields("comBrellocIosenOffer1", firstOffer);
    }
};

struct RepGiftPacket : RepDataPacket<std::vector<std::shared_ptr<RepGiftData>>> {
    BuyItemInfo info;

    void Describe(JsonFields& fields) {
        // Describe is not virtual, so the base is called by hand. It throws on a success without a
        // list, which lets the handler dereference data once the code is 200.
        RepDataPacket::Describe(fields);
        fields("info", info);
    }
};

/// Every reply tells of the same purchase again, so it is counted only once.
void MarkAsBought(const std::string& productId) {
    PurchaseData& purchases = DataManager::ShopData();
    if (!purchases.IsItemPurchased(productId)) purchases.PurchaserSucceed(productId);
}

// Overwrites the row in the shop's own table, so that readers of the product there find the
// offer's contents. Config is read unchecked: the caller has to drop offers without a product
// first.
void CopyIntoProductRow(const RepGiftData& offer) {
    IapData::Product* row = IapData::GetProductDataById(offer.Config->Id);
    if (!row || offer.Type != static_cast<int>(IapType::SaleGift)) return;
    row->ProductCoins = offer.Config->Coin;
    row->ProductHint1 = offer.Config->Hint1;
    row->ProductHint2 = offer.Config->Hint2;
    row->ProductHint3 = offer.Config->Hint3;
    row->PercentMore = offer.Config->More;
    row->GiftId = offer.GiftId;
}

/// The stored round and day only ever move on.
void AdvanceSignCount(const RepDailySignGiftData& gift) {
    // Rounds compare before days, as Rid is declared first. With "2|7" stored, round 3 day 1
    // writes "3|1", while round 2 day 5, or day 7 again, writes nothing.
    if (SignCount::Stored() < SignCount{gift.Rid, gift.Id}) {
        DataManager::SetDailySignCount(fmt::format("{}|{}", gift.Rid, gift.Id));
    }
}

}  // namespace

// ---- Logging in

void RepLoginPacket::Describe(JsonFields& fields) {
    RepPacket::Describe(fields);
    fields("storeId", storeId);
    fields("acRandId", acRandId);
}

void HandleLoginMsg::Handle(const IncomingMessage& message) {
    const auto reply = message.Deserialize<RepLoginPacket>();
    // A 201 goes on just like a 200. Any other code, the game's own 500 and 501 included, ends
    // here without follow-up requests.
    if (!reply.Succeeded() && reply.code != RepCodes::REPEAT_LOGIN) return LogRefusal(reply.code);

    DataManager::ABTestingData().ZellRegisterData = std::make_shared<RepLoginPacket>(reply);
    CommandBinder::DispatchBinding(GameEvent::RequestGift);
    CommandBinder::DispatchBinding(GameEvent::RequestAds);
    AppEngine::ssystemManager->GetSystem<FastRacePlaySystem>()->net.GetConfig();
}

// ---- Offers and adverts

void RepGiftProduct::Describe(JsonFields& fields) {
    fields("Id", Id);
    fields("Coin", Coin);
    fields("Hint1", Hint1);
    fields("Hint2", Hint2);
    fields("Hint3", Hint3);
    fields("More", More);
}

void RepGiftData::Describe(JsonFields& fields) {
    fields("FPL", FPL);
    fields("PN", PN);
    fields("PL", PL);
    fields("PT", PT);
    fields("GiftId", GiftId);
    fields("Type", Type);
    fields("Time", Time);
    fields("Belong", Belong);
    fields("StoreId", StoreId);
    fields("Config", Config);
}

void HandleGiftMsg::Handle(const IncomingMessage& message) {
    // What is on show must stay what is sold.
    if (UIManager::GetUI(UIKeys::Promotion_Normal_Dialog) || UIManager::GetUI(UIKeys::EStoreDialog)) {
        // The reply is dropped unread, not kept for later, so purchases it reports wait for
        // another reply to be counted.
        return Log::Info("打开商店中，不处理礼包");
    }
    auto reply = message.Deserialize<RepGiftPacket>();
    if (!reply.Succeeded()) {
        // Both go together, or GiftData would still hold an offer that the list no longer has.
        // Timeouts and network errors clear them too.
        DataManager::SetGiftDatas({});
        DataManager::GiftData = nullptr;
        return LogRefusal(reply.code);
    }

    if (reply.info.novice) MarkAsBought(kNoviceProductId);
    if (reply.info.firstOffer) MarkAsBought(kFirstOfferProductId);

    auto& offers = *reply.data;
    // Must come before the copying, which reads through both the pointer and its Config.
    std::erase_if(offers, [](const auto& offer) { return !offer || !offer->HasProduct(); });
    for (const auto& offer : offers) CopyIntoProductRow(*offer);
    // FillPopData searches the stored list, so the list has to be in place first. It takes the
    // first sale gift with a shop row and more than 10 seconds left: 10 is passed over, 11 will
    // do. GiftData is null when none fits.
    DataManager::SetGiftDatas(std::move(offers));
    ReqGiftCommand::FillPopData();

    EventDispatcher::TriggerEvent(GlobalEvents::GiftDataRev);
    if (DataManager::GiftData) ReportDataManager::HandleGiftSuccess(*DataManager::GiftData);
}

// Each way out triggers one event, success or fail, so listeners hear how the request ended even
// when the body is unreadable. That is why JsonError is caught here.
void HandleAdsMsg::Handle(const IncomingMessage& message) {
    RepDataPacket<RepAdsData> reply;
    try {
        reply = message.Deserialize<RepDataPacket<RepAdsData>>();
        // The tag is stored, and picks the sheet's row at the next start.
        if (reply.Succeeded() && reply.data->Belong.empty())
            throw JsonError("the advert settings are for no player tag");
    } catch (const JsonError& error) {
        // Settings that cannot be taken over leave the sheet's row in force, as any failed reply does.
        LoggerHelper::Error("OpCode {} response unreadable: {}", static_cast<int>(OpCode), error.what());
        return EventDispatcher::TriggerEvent(GlobalEvents::BusinessConfigDataRequestFail);
    }
    if (reply.Succeeded()) {
        DataManager::HasAdsData = true;
        DataManager::AdsData() = *reply.data;
        DataManager::BusinessData().PlayerTag = reply.data->Belong;
        AdManager::OnPlayerTagChanged();
        return EventDispatcher::TriggerEvent(GlobalEvents::BusinessConfigDataRequestSuccess);
    }
    if (reply.code == RepCodes::ERROR_PLAYER) {
        // Only ERROR_PLAYER (-4) withdraws settings taken over earlier. After another refusal,
        // such as a 501, HasAdsData stays as it was.
        DataManager::HasAdsData = false;
    } else {
        LogRefusal(reply.code);
    }
    EventDispatcher::TriggerEvent(GlobalEvents::BusinessConfigDataRequestFail);
}

// ---- The daily sign-in gift

SignCount SignCount::Stored() {
    const std::vector<std::string> halves = Split(DataManager::DailySignCount(), '|');
    // Text without a separator is front and back at once, so "5" parses twice and only the size
    // check turns it down. "3|5" gives round 3, day 5; "3|x" and "3|5|1" give zeros.
    const auto round = ParseNumber<int>(halves.front()), day = ParseNumber<int>(halves.back());
    return halves.size() == 2 && round && day ? SignCount{*round, *day} : SignCount{};
}

void ReqDailySignData::Describe(JsonFields& fields) {
    ReqBaseData::Describe(fields);
    fields("Id", Id);
    fields("Rid", Rid);
}

void RepDailySignGiftData::Describe(JsonFields& fields) {
    fields("Id", Id);
    fields("Rid", Rid);
    fields("Config", Config);
}

void HandleDailySignGiftMsg::Handle(const IncomingMessage& message) {
    const auto reply = message.Deserialize<RepDataPacket<RepDailySignGiftData>>();
    if (!reply.Succeeded()) return LogRefusal(reply.code);
    // None of these is an error, so nothing is logged, and the stored gift and count stay as they
    // are.
    if (Scenes::ActiveName() != SceneNames::kHome || reply.data->Id == -1 || reply.data->Config.empty()) return;

    DataManager::DailySignGiftData = std::make_shared<RepDailySignGiftData>(*reply.data);
    AdvanceSignCount(*reply.data);
    if (ProcessData& process = DataManager::ProcessData(); !process.IsLoadingState) process.FromInitToLogin = false;
}

void HandleClaimDailySignMsg::Handle(const IncomingMessage& message) {
    const auto reply = message.Deserialize<RepPacket>();
    // Logged before the code is looked at, so that refused claims leave a trace too. A failed
    // claim keeps DailySignGiftData.
    LogReply(reply.code, message);
    if (reply.Succeeded()) DataManager::DailySignGiftData = nullptr;
}

}  // namespace pemmle
