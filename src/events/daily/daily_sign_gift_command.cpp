#include "events/daily/daily_sign_gift_command.h"

#include "data/models/data_manager.h"
#include "framework/engine/app_engine.h"
#include "online/network_manager.h"
#include "online/protocol/reply_handlers.h"
#include "online/url_setting.h"

namespace pemmle {
namespace {

void Send(URLSetting::Endpoint endpoint, OpCodes code, SignCount count) {
    ReqDailySignData request;
    request.Version = 0;
    request.Rid = count.Rid;
    request.Id = count.Id;
    AppEngine::SNetworkManager->SetUrl(endpoint());
    AppEngine::SNetworkManager->SendMessage(code, ToJson(request));
}

}  // namespace

void DailySignGiftCommand::Initilize() {
    m_HandleGiftMsg = std::make_shared<HandleDailySignGiftMsg>();
    m_HandleClamGiftMsg = std::make_shared<HandleClamDailySignMsg>();
    AppEngine::SNetworkManager->SetHandler(m_HandleGiftMsg);
    AppEngine::SNetworkManager->SetHandler(m_HandleClamGiftMsg);
}

void DailySignGiftCommand::Execute() {
    if (const auto* claimed = DataAs<RepDailySignGiftData>()) {
        DataManager::DailySignGiftData = nullptr;
        Send(URLSetting::SERVER_DAILYSIGN_CLAM, OpCodes::ClamDailySignGift, {claimed->Rid, claimed->Id});
    } else if (!DataManager::DailySignGiftData) {
        Send(URLSetting::SERVER_DAILYSIGN_CONFIG, OpCodes::GetDilaySignGiftConfig, SignCount::Stored());
    }
}

void DailySignGiftCommand::Release() {
    AppEngine::SNetworkManager->RemoveHandler(*m_HandleGiftMsg);
    AppEngine::SNetworkManager->RemoveHandler(*m_HandleClamGiftMsg);
}

}  // namespace pemmle
