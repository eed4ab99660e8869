#include "online/data_sync_manager.h"

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "framework/commands/command_binder.h"
#include "framework/events/global_events.h"
#include "online/fire_base_data.h"
#include "online/login_gift.h"
#include "online/sync_data.h"
#include "ui/dialogs/wait_dialog.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr float kFailureToastTime = 3;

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
    if (!DataManager::LoginGift().Grant()) return;
    if (!UIManager::GetUI(UIKeys::FBLoginGiftDialog)) UIManager::OpenUIAsync(UIKeys::FBLoginGiftDialog);
}

bool DataSyncManager::CheckToOfferPendingLoginGift() {
    if (DataManager::LoginGift().Current() != LoginGift::State::Granted) return false;
    LoggerHelper::Log("登录奖励 still pending, offered again");
    OfferLoginGift();
    return true;
}

void DataSyncManager::OfferPostponedLoginGift(std::string_view chosen) {
    if (!DataManager::LoginGift().EndChoice()) return;
    LoggerHelper::Log("登录奖励 use {}", chosen);
    OfferLoginGift();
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
