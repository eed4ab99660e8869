#include "online/sync_commands.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "framework/logging/logger_helper.h"
#include "online/data_sync_manager.h"
#include "online/login_gift.h"
#include "online/sync_data.h"

namespace pemmle {
namespace {

constexpr float kSyncTimeout = 20;

/// The server has counted the account for the first time, which grants the sign-in gift.
void GrantLoginGift(const RepSyncPacket& reply) {
    LoggerHelper::Log("登录奖励 first time login facebook");
    if (!reply.data) return DataSyncManager::OfferLoginGift();
    // Kept from now, but offered after the choice, or taking the cloud copy would overwrite its coins.
    DataManager::LoginGift().GrantAfterChoice();
}

class HandleSyncBase : public IPacketHandler {
public:
    /// With `awaited`, the player sits before the wait window, and a reply that comes after it has given up is dropped.
    HandleSyncBase(OpCodes code, bool awaited) : IPacketHandler(code), isAwaited(awaited) {}

    void Handle(const IncomingMessage& message) final {
        SyncData& sync = DataManager::SyncData();
        if (isAwaited && sync.isTimeOut) return;
        // A reply that cannot be read leaves the wait to run out, which tells the player.
        const auto reply = message.Deserialize<RepSyncPacket>();
        if (isAwaited) DataSyncManager::Instance().EndWait();

        LoggerHelper::Log("##DataSync##HandleSyncBase code={}", RepCodeName(reply.code));
        if (!reply.Succeeded()) {
            LogRefusal(reply.code);
            ReportDataManager::SyncDataError(RepCodeName(reply.code));
            return OnFailure(reply.code);
        }
        if (reply.data) {
            LoggerHelper::Log("##DataSync## 线上记录 {}", message.body);
        } else {
            sync.SetIsUserSyncDataDone(true);
        }
        if (!DataManager::LoginGift().IsSettled()) SettleGift(reply);
        OnSuccess(reply);
    }

protected:
    /// Any reply may be the first to name the account, when the sign-in's own was lost to a close.
    virtual void SettleGift(const RepSyncPacket& reply) {
        if (reply.fb) return GrantLoginGift(reply);
        if (reply.giftSettled) DataSyncManager::LetHadLoginGiftGo();
    }
    virtual void OnSuccess(const RepSyncPacket& reply) = 0;
    virtual void OnFailure(RepCodes) {}

private:
    bool isAwaited;
};

/// During play a cloud copy only waits its turn among the pop-ups.
class HandleNormalSync : public HandleSyncBase {
public:
    HandleNormalSync() : HandleSyncBase(OpCodes::NormalSync, /*awaited=*/false) {}

private:
    void OnSuccess(const RepSyncPacket& reply) override {
        if (SyncData& sync = DataManager::SyncData(); !sync.IgnoreResponse) sync.CacheWebData = reply.data;
        LoggerHelper::Log("##DataSync##游戏内同步完成 线上记录更高={} FB绑定超限制={}", reply.data.has_value(),
                          reply.full);
    }

    void OnFailure(RepCodes code) override {
        LoggerHelper::Log("##DataSync##游戏内同步失败 code={}", RepCodeName(code));
    }
};

class HandleButtonClickSync : public HandleSyncBase {
public:
    explicit HandleButtonClickSync(OpCodes code = OpCodes::ButtonClickSync) : HandleSyncBase(code, /*awaited=*/true) {}

protected:
    void OnSuccess(const RepSyncPacket& reply) override {
        DataManager::SyncData().CacheWebData.reset();
        if (reply.data) DataSyncManager::ShowUserChooseDialog(*reply.data);
    }
};

/// The same, and it settles the sign-in gift, which an account gets once.
class HandleFbLoginSync : public HandleButtonClickSync {
public:
    HandleFbLoginSync() : HandleButtonClickSync(OpCodes::FblogInSync) {}

private:
    void OnFailure(RepCodes code) override {
        LoggerHelper::Log("登录奖励 sync error {}", RepCodeName(code));
        DataSyncManager::OfferLoginGift();
    }

    void SettleGift(const RepSyncPacket& reply) override {
        if (reply.fb) return GrantLoginGift(reply);
        LoggerHelper::Log("登录奖励 not first time, no gift{}", reply.data ? " later" : "");
        DataManager::LoginGift().Forgo();
        DataSyncManager::NoFbGiftToast();
    }
};

class HandleUploadMsg : public IPacketHandler {
public:
    HandleUploadMsg() : IPacketHandler(OpCodes::UploadUserData) {}

    void Handle(const IncomingMessage& message) override {
        // Ahead of reading: the choice is over even when the reply is rubbish, or nothing would synchronise again.
        DataManager::SyncData().IsChoosing = false;
        const auto reply = message.Deserialize<RepPacket>();
        LogReply(reply.code, message);
        LoggerHelper::Log("##DataSync##HandleUploadMsg code={}", RepCodeName(reply.code));
        if (!reply.Succeeded()) return LogRefusal(reply.code);

        DataManager::SyncData().SetIsUserSyncDataDone(true);
        CommandBinder::DispatchBinding(GameEvent::RequestGift);
        CommandBinder::DispatchBinding(GameEvent::RequestAds);
        // The gift was claimed while the choice held synchronisation back, so the server has yet to hear of it.
        if (DataManager::LoginGift().IsSettled() && !DataManager::SyncData().SentData().loginGiftSettled) {
            DataSyncManager::DoNormalSync();
        }
    }
};

}  // namespace

ButtonClickSyncCommand::ButtonClickSyncCommand() : SyncBaseCommand(std::make_shared<HandleButtonClickSync>()) {}
FbLoginSyncCommand::FbLoginSyncCommand() : SyncBaseCommand(std::make_shared<HandleFbLoginSync>()) {}
NormalSyncCommand::NormalSyncCommand() : SyncBaseCommand(std::make_shared<HandleNormalSync>()) {}
UploadUserDataCommand::UploadUserDataCommand() : RequestCommand(std::make_shared<HandleUploadMsg>()) {}

void SyncBaseCommand::Execute() {
    SyncData& sync = DataManager::SyncData();
    if (sync.IgnoreResponse || sync.CacheWebData) return;

    const ReqWriteData& record = sync.LocalData();
    BQAnalyReport::DataSyncRecord(record, "normal_sync");
    const std::string json = ToJson(record);
    LoggerHelper::Log("##DataSync##SyncBaseCommand execute OpCode={} param={}", static_cast<int>(handler->OpCode),
                      json);
    Send(URLSetting::SERVER_SYNC_URL, json, kSyncTimeout);
}

void UploadUserDataCommand::Execute() {
    SyncData& sync = DataManager::SyncData();
    sync.CacheWebData.reset();

    ReqWriteData& record = sync.LocalData();
    record.ChooseId = sync.TempWebData ? sync.TempWebData->DeviceId : record.DeviceId;
    record.InitData = !sync.TempWebData;
    const std::string json = ToJson(record);
    LoggerHelper::Log("##DataSync##UploadUserDataCommand execute param={}", json);
    Send(URLSetting::SERVER_UPLOAD_URL, json, kSyncTimeout);
}

}  // namespace pemmle
