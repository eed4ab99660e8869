#include "online/data_sync_manager.h"

#include <fmt/format.h>

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "engine/core/random.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "monetization/store/currency_data.h"
#include "online/fire_base_data.h"
#include "online/login_gift.h"
#include "online/network_manager.h"
#include "online/protocol/sync_packets.h"
#include "online/sync_data.h"
#include "online/url_setting.h"
#include "ui/dialogs/wait_dialog.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr float kFailureToastTime = 3;
constexpr float kGiftToastTime = 3;
/// Longer than the player waits, after which the gift is paid without the answer.
constexpr float kClaimTimeout = 20;
/// The coins count up as they land.
constexpr float kGiftCountDelay = 0.6f;

bool CanBeIdentified() {
    return DataSyncManager::IsFbLoggedIn() || !DataSyncManager::IsDeviceIdInvalid();
}

void BeginChoice() {
    SyncData& sync = DataManager::SyncData();
    sync.IsChoosing = sync.IgnoreResponse = true;
}

/// A choice that is over, or was put off, no longer holds synchronisation back.
void StartSync(GameEvent kind) {
    if (SyncData& sync = DataManager::SyncData(); !sync.IsChoosing) {
        sync.IgnoreResponse = false;
        if (std::exchange(sync.isOfferPutOff, false)) sync.CacheWebData.reset();
    }
    CommandBinder::DispatchBinding(kind);
}

/// For the player who asked: a copy that waits to be offered would keep the request from being sent at all.
void StartAwaitedSync(GameEvent kind) {
    if (SyncData& sync = DataManager::SyncData(); !sync.IsChoosing) sync.CacheWebData.reset();
    StartSync(kind);
}

/// Pays the gift in the frame of the act that settles it, unless it has been settled before. True when it paid.
bool PayLoginGift() {
    if (!DataManager::LoginGift().Claim()) return false;
    DataManager::CurrencyData().CreditBalance(Const::FacebookLoginCoin, RubyAniType::MoreCoin, kGiftCountDelay);
    DataManager::PropStatisticsData().AddReward(RewardLocation::fb_login, {.coin = Const::FacebookLoginCoin});
    ReportDataManager::FBFirstLoginCoin();
    return true;
}

void ToastGiftWasHad() {
    UIManager::ShowMessage(LanguageManager::Get("FB_ConnectTip_Des5"), kGiftToastTime, ToastPositionEnum::low);
}

}  // namespace

void DataSyncManager::Init() {
    Instance();
    // A restart takes the windows and the upload of an unfinished choice with it.
    if (!DataManager::SyncData().ShouldDoSyncUpload) AbandonChoice();
}

void DataSyncManager::OnCreate() {
    MonoSingleton::OnCreate();
    EventDispatcher::AddEventListener(GlobalEvents::FaceBookLoginedSuccessful, {this, &DataSyncManager::OnFBLogined});
}

bool DataSyncManager::IsFbLoggedIn() {
    return !DataManager::FireBaseData().FbUserId().empty();
}

bool DataSyncManager::IsDeviceIdInvalid() {
    const std::string& id = DataManager::DeviceData().DeviceId();
    return id.empty() || id == "00000000";
}

// ---- Starting a synchronisation

void DataSyncManager::DoNormalSync() {
    LoggerHelper::Log("##DataSync##do normal sync");
    if (CanBeIdentified()) StartSync(GameEvent::NormalSync);
}

void DataSyncManager::SyncAtHome() {
    if (!std::exchange(DataManager::SyncData().ShouldDoSyncUpload, false)) return DoNormalSync();
    CommandBinder::DispatchBinding(GameEvent::UploadUserData);
    OfferPostponedLoginGift("cloud");
}

void DataSyncManager::OnSyncBtnClick(Action<> onEndWait) {
    LoggerHelper::Log("##DataSync##OnSyncBtnClick");
    if (!CanBeIdentified()) return onEndWait();
    ShowWait(Unowned([onEndWait] {
        UIManager::ShowMessage(LanguageManager::Get("Sync_Data_Conn_Fail"), kFailureToastTime);
        onEndWait();
    }));
    StartAwaitedSync(GameEvent::RequestSync);
}

void DataSyncManager::OnFBLogined() {
    LoggerHelper::Log("##DataSync##OnFBLogined and wait get user info");
    if (IsFbLoggedIn()) return;
    ShowWait([] {
        LoggerHelper::Log("登录奖励 sync get info time out, will show");
        OfferLoginGift();
    });
    // One listener serves every sign-in of the run.
    const Action<> sync{this, &DataSyncManager::DoFbSync};
    EventDispatcher::RemoveEventListener(GlobalEvents::FaceBookUserInfoLoaded, sync);
    EventDispatcher::AddEventListener(GlobalEvents::FaceBookUserInfoLoaded, sync);
}

void DataSyncManager::DoFbSync() {
    LoggerHelper::Log("##DataSync##OnFacebookLogin and user info ready");
    StartAwaitedSync(GameEvent::FbLoginSync);
}

// ---- The choice

bool DataSyncManager::CheckToShowChooseDialog() {
    Log::Info("TestDataSync:   CheckToShow");
    if (const SyncData& sync = DataManager::SyncData(); !sync.CacheWebData || sync.IsChoosing) return false;
    BeginChoice();
    LoggerHelper::Log("##DataSync##ShowUserChooseDialog after scene changed");
    UIManager::OpenUIAsync(UIKeys::SelectCloudProgressDialog, {.type = OpenType::Replace});
    return true;
}

void DataSyncManager::ShowCacheWebDataChoose() {
    SyncData& sync = DataManager::SyncData();
    if (!sync.CacheWebData) return;
    sync.TempWebData = std::exchange(sync.CacheWebData, std::nullopt);
    UIManager::OpenUIAsync(UIKeys::ChooseSyncDataDialog, {.type = OpenType::Replace});
}

void DataSyncManager::ShowUserChooseDialog(const RepSyncData& onlineData) {
    BeginChoice();
    DataManager::SyncData().TempWebData = onlineData;
    Log::Info("ChooseSyncDataDialog 2");
    UIManager::OpenUIAsync(UIKeys::ChooseSyncDataDialog);
}

void DataSyncManager::ApplyOnlineSyncData(const RepSyncData& onlineData) {
    try {
        SyncData::SaveToLocal(onlineData);
    } catch (const std::exception& error) {
        Log::Error("##DataSync##ApplyOnlineSyncData exp:{}", error.what());
    }
    DataManager::SyncData().ShouldDoSyncUpload = true;
    Log::Info("Restart 2");
    CommandBinder::DispatchBinding(GameEvent::AppRestart);
}

void DataSyncManager::UploadLocal() {
    DataManager::SyncData().TempWebData.reset();
    CommandBinder::DispatchBinding(GameEvent::UploadUserData);
}

void DataSyncManager::AbandonChoice() {
    SyncData& sync = DataManager::SyncData();
    sync.IsChoosing = sync.IgnoreResponse = false;
    sync.isOfferPutOff = sync.CacheWebData.has_value();
    sync.TempWebData.reset();
}

void DataSyncManager::OfferLoginGift() {
    if (!DataManager::LoginGift().Grant() || !DataManager::LoginGift().OpenClaim().empty()) return;
    if (!UIManager::GetUI(UIKeys::FBLoginGiftDialog)) UIManager::OpenUIAsync(UIKeys::FBLoginGiftDialog);
}

bool DataSyncManager::CheckToOfferPendingLoginGift() {
    // A claim that is still open is answered, not offered again.
    Instance().ResendLoginGiftClaim();
    if (DataManager::LoginGift().Current() != LoginGift::State::Granted) return false;
    if (!DataManager::LoginGift().OpenClaim().empty()) return false;
    LoggerHelper::Log("登录奖励 still pending, offered again");
    OfferLoginGift();
    return true;
}

void DataSyncManager::OfferPostponedLoginGift(std::string_view chosen) {
    if (!DataManager::LoginGift().EndChoice()) return;
    LoggerHelper::Log("登录奖励 use {}", chosen);
    OfferLoginGift();
}

// ---- Claiming the gift

void DataSyncManager::ClaimLoginGift(Action<bool> done) {
    LoginGift& gift = DataManager::LoginGift();
    // A claim that is open already is the one whose answer the caller waits for.
    if (gift.OpenClaim().empty() && !gift.BeginClaim(fmt::format("{:016x}", Random::Bits()))) {
        // Settled meanwhile: the server has said that the account had it.
        if (gift.IsSettled()) ToastGiftWasHad();
        return done(false);
    }
    LoggerHelper::Log("登录奖励 claim {}", gift.OpenClaim());
    onClaimed = std::move(done);
    SendClaim();
}

void DataSyncManager::ResendLoginGiftClaim() {
    if (!DataManager::LoginGift().OpenClaim().empty()) SendClaim();
}

void DataSyncManager::LetHadLoginGiftGo() {
    LoginGift& gift = DataManager::LoginGift();
    // An open claim hears its own answer.
    if (gift.Current() == LoginGift::State::None || gift.IsSettled() || !gift.OpenClaim().empty()) return;
    LoggerHelper::Log("登录奖励 the account has had it");
    gift.Forgo();
    if (UIManager::GetUI(UIKeys::FBLoginGiftDialog)) UIManager::CloseUIWindow(UIKeys::FBLoginGiftDialog);
    ToastGiftWasHad();
}

void DataSyncManager::SendClaim() {
    if (std::exchange(isClaimSent, true)) return;
    // A claim that is paid already only tells the server; one that is not is paid when no answer comes in time.
    if (!DataManager::LoginGift().IsSettled() && !claimCountdown.IsRunning()) {
        claimCountdown = StartRoutine(PayUnansweredClaim());
    }
    const ReqClaimGift claim{{}, DataManager::FireBaseData().FbUserId(), DataManager::LoginGift().OpenClaim()};
    NetworkManager& network = *AppEngine::SNetworkManager;
    network.SetHandler(OpCodes::ClaimLoginGift, {this, &DataSyncManager::OnClaimAnswered});
    network.SetUrl(URLSetting::LoginGiftClaimUrl());
    network.SendMessage(OpCodes::ClaimLoginGift, ToJson(claim), {}, kClaimTimeout);
}

void DataSyncManager::OnClaimAnswered(const IncomingMessage& message) {
    isClaimSent = false;
    const auto reply = TryFromJson<RepClaimGift>(message.body).value_or(RepClaimGift());
    LoggerHelper::Log("登录奖励 claim answered {}", message.body);
    // Without an answer, the countdown pays, and the claim goes again at the next start.
    if (!reply.Succeeded()) return;
    LoginGift& gift = DataManager::LoginGift();
    gift.EndClaim();
    if (reply.paid) return EndClaim(PayLoginGift());
    if (!gift.IsSettled()) {
        gift.Forgo();
        ToastGiftWasHad();
    }
    EndClaim(false);
}

Routine DataSyncManager::PayUnansweredClaim() {
    co_await Seconds(MaxTime);
    // The end of the wait is the news that no answer came, and the gift is paid then, as a sign-in without an answer
    // grants it.
    const Deferred::Act act("ClaimUnanswered");
    LoggerHelper::Log("登录奖励 claim got no answer in time, paid");
    EndClaim(PayLoginGift());
}

void DataSyncManager::EndClaim(bool paid) {
    std::exchange(claimCountdown, {}).Stop();
    if (onClaimed) std::exchange(onClaimed, {})(paid);
}

// ---- Waiting

void DataSyncManager::ShowWait(Action<> onTimeOut) {
    countdown.Stop();
    DataManager::SyncData().isTimeOut = false;
    countdown = StartRoutine(WaitTimeOut(std::move(onTimeOut)));

    ResMgr::LoadAsync<Layout>(UIKeys::WaitDialog, {this, [this](Asset<Layout> layout) {
                                                       if (!layout || !countdown.IsRunning()) return;
                                                       if (!wait) wait = Instantiate(layout).Get<WaitDialog>();
                                                       wait->StartWait(LanguageManager::Get("Fb_Wait_Sync_Des"));
                                                   }});
}

Routine DataSyncManager::WaitTimeOut(Action<> onTimeOut) {
    co_await Seconds(MaxTime);
    // The wait's end is the news that no answer came in time, and a sign-in that got none grants the gift now.
    const Deferred::Act act("SignInTimeOut");
    DataManager::SyncData().isTimeOut = true;
    EndWait();
    LoggerHelper::Log("##DataSync##get web sync data time out");
    onTimeOut();
}

void DataSyncManager::EndWait() {
    std::exchange(countdown, {}).Stop();
    if (wait) std::exchange(wait, nullptr)->EndWait();
}

}  // namespace pemmle
