#include "online/protocol/request_commands.h"

#include <limits>

#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "engine/core/time.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/app_facade.h"
#include "monetization/store/iap_data.h"
#include "online/network_manager.h"
#include "online/protocol/reply_handlers.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr std::size_t kFullOfferSet = 3;
/// An offer with no more seconds than this is not worth popping up.
constexpr int kTooShortToPopUp = 10;
constexpr std::array<const char*, 3> kOfferWindows{UIKeys::Promotion_NewPlayer_Dialog, UIKeys::Promotion_Normal_Dialog,
                                                   UIKeys::EStoreDialog};

struct ReqLoginData : ReqBaseData {
    int ShopRandId = DataManager::ABTestingData().RandId();
    int AcRandId = DataManager::ABTestingData().AcRandId();

    void Describe(JsonFields& fields) {
        ReqBaseData::Describe(fields);
        fields("ShopRandId", ShopRandId);
        fields("AcRandId", AcRandId);
    }
};

bool IsRunning(const std::shared_ptr<RepGiftData>& offer) {
    return offer->Time > 0;
}

/// The fewest seconds that a running offer has left.
int FewestSecondsLeft() {
    int fewest = std::numeric_limits<int>::max();
    for (const auto& offer : DataManager::GiftDatas()) {
        if (IsRunning(offer)) fewest = std::min(fewest, offer->Time);
    }
    return fewest;
}

/// Counts down the offers' seconds of real time, one `tick` for each, until the owner of `tick` is gone. It counts in
/// any frame that comes a second or more after the last count, whatever that frame runs for, so that what reads the
/// offers reads their seconds as they are; on its own it wakes the game only when the first offer runs out, or its
/// seconds would keep a screen that shows none of them awake. Real time goes on while frames are late or the game is
/// in the background, so the offers keep to the wall clock: the seconds of a late frame are counted in it at once.
Routine CountDownOffers(Action<> tick) {
    // Frame times are sums of floats: a second that lands a hair short counts.
    constexpr double kTolerance = 1e-3;
    for (double counted = Time::Real(); tick;) {
        const int fewest = FewestSecondsLeft();
        const double runsOut = fewest == std::numeric_limits<int>::max() ? std::numeric_limits<double>::infinity()
                                                                         : counted + fewest - kTolerance;
        // A new list of offers may run out sooner.
        Wait counting{
            .isOver = [counted,
                       fewest] { return Time::Real() + kTolerance >= counted + 1 || FewestSecondsLeft() != fewest; },
            .clock = Time::Real,
            .due = runsOut};
        co_await std::move(counting);
        for (; tick && counted + 1 <= Time::Real() + kTolerance; counted += 1) tick();
    }
}

bool CanPopUp(const std::shared_ptr<RepGiftData>& offer) {
    return offer->Type == static_cast<int>(IapType::SaleGift) && offer->Time > kTooShortToPopUp &&
           offer->HasProduct() && IapData::GetProductDataById(offer->Config->Id);
}

}  // namespace

void RequestCommand::Initialize() {
    AppEngine::SNetworkManager->SetHandler(handler);
}

void RequestCommand::Release() {
    AppEngine::SNetworkManager->RemoveHandler(*handler);
}

int RequestCommand::Send(URLSetting::Endpoint endpoint, std::string json, std::optional<float> timeoutSecs,
                         ResponseCallback callback) const {
    AppEngine::SNetworkManager->SetUrl(endpoint());
    return AppEngine::SNetworkManager->SendMessage(handler->OpCode, std::move(json), std::move(callback), timeoutSecs);
}

AppLoginCommand::AppLoginCommand() : RequestCommand(std::make_shared<HandleLoginMsg>()) {}

void AppLoginCommand::Execute() {
    Send(URLSetting::APP_LOGIN_URL, ToJson(ReqLoginData()));
}

// ---- Offers

ReqGiftCommand::ReqGiftCommand() : RequestCommand(std::make_shared<HandleGiftMsg>()) {}

void ReqGiftCommand::Execute() {
    // The offers count down from the first request until the next restart.
    if (!offerClock.IsRunning()) {
        offerClock = AppThreadController::Instance().StartRoutine(CountDownOffers({this, &ReqGiftCommand::CountDown}));
    }
    Send(URLSetting::SERVER_GIFT_URL, ToJson(ReqBaseData()));
}

bool ReqGiftCommand::CheckIfHasValidSaleGift() {
    return std::ranges::any_of(DataManager::GiftDatas(), IsRunning);
}

bool ReqGiftCommand::NeedReqConfig() {
    const auto& offers = DataManager::GiftDatas();
    return offers.size() < kFullOfferSet || !std::ranges::all_of(offers, IsRunning);
}

void ReqGiftCommand::FillPopData() {
    const auto& offers = DataManager::GiftDatas();
    const auto chosen = std::ranges::find_if(offers, CanPopUp);
    DataManager::GiftData = chosen == offers.end() ? nullptr : *chosen;
    if (DataManager::GiftData && !DataManager::GiftData->Belong.empty()) {
        DataManager::BusinessData().PlayerTag = DataManager::GiftData->Belong;
    }
}

void ReqGiftCommand::CountDown() {
    std::vector<std::shared_ptr<RepGiftData>> left;
    for (const auto& offer : DataManager::GiftDatas()) {
        const bool expires = IsRunning(offer) && --offer->Time == 0;
        if (!expires) left.push_back(offer);
    }
    if (left.size() == DataManager::GiftDatas().size()) return;

    DataManager::SetGiftDatas(std::move(left));
    FillPopData();
    if (std::ranges::none_of(kOfferWindows, [](const char* name) { return bool(UIManager::GetUI(name)); })) {
        CommandBinder::DispatchBinding(GameEvent::RequestGift);
    }
}

}  // namespace pemmle
