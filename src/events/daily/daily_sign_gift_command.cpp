/*
 * Talks to the server about the daily sign-in gift: it asks for an offer and reports a claim.
 * Execute picks one of these by the data it was dispatched with, the stored unsent mark and the
 * offer already held. SendClaim sets the mark and only a successful reply removes it, so an
 * unheard claim is repeated by a later Execute. Initialize must run before Release, which removes
 * the handlers made there.
 */
#include "events/daily/daily_sign_gift_command.h"

#include "data/models/data_manager.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/deferred.h"
#include "framework/engine/app_engine.h"
#include "online/network_manager.h"
#include "online/protocol/reply_handlers.h"
#include "online/url_setting.h"

namespace pemmle {
namespace {

/// Set from a claim until the server has heard of it. Otherwise a kill in between would bring the gift again.
constexpr char kClaimUnsentKey[] = "DailySignClaimUnsent";
const Deferred::HeldKeys held{kClaimUnsentKey};

void Send(URLSetting::Endpoint endpoint, OpCodes code, SignCount count, ResponseCallback callback = {}) {
    ReqDailySignData request;
    request.Version = 0;
    request.Rid = count.Rid;
    request.Id = count.Id;
    // The address is set just before the message, as asking and claiming use different endpoints.
    AppEngine::SNetworkManager->SetUrl(endpoint());
    AppEngine::SNetworkManager->SendMessage(code, ToJson(request), std::move(callback));
}

void AskForGift() {
    Send(URLSetting::SERVER_DAILYSIGN_CONFIG, OpCodes::GetDailySignGiftConfig, SignCount::Stored());
}

void SendClaim(SignCount gift, Action<> onHeard = {}) {
    // Marked before sending, so the mark is there even if the game ends before a reply.
    UPlayerPrefs::SetBool(kClaimUnsentKey, true);
    Send(URLSetting::SERVER_DAILYSIGN_CLAIM, OpCodes::ClaimDailySignGift, gift,
         Unowned([onHeard](ResponseStatus status, const IncomingMessage&) {
             // A failed reply keeps the mark and skips onHeard, leaving the claim to be sent
             // again.
             if (status != ResponseStatus::Success) return;
             UPlayerPrefs::DeleteKey(kClaimUnsentKey);
             onHeard();
         }));
}

}  // namespace

void DailySignGiftCommand::Initialize() {
    handleGiftMsg = std::make_shared<HandleDailySignGiftMsg>();
    handleClaimGiftMsg = std::make_shared<HandleClaimDailySignMsg>();
    AppEngine::SNetworkManager->SetHandler(handleGiftMsg);
    AppEngine::SNetworkManager->SetHandler(handleClaimGiftMsg);
}

void DailySignGiftCommand::Execute() {
    if (const auto* claimed = DataAs<RepDailySignGiftData>()) {
        DataManager::DailySignGiftData = nullptr;
        SendClaim({claimed->Rid, claimed->Id});
    } else if (UPlayerPrefs::HasKey(kClaimUnsentKey)) {
        // The new gift is asked for only once the old claim has been heard; asking earlier could
        // bring the claimed one back.
        SendClaim(SignCount::Stored(), &AskForGift);
    } else if (!DataManager::DailySignGiftData) {
        // With an offer already in hand there is nothing to ask.
        AskForGift();
    }
}

void DailySignGiftCommand::Release() {
    AppEngine::SNetworkManager->RemoveHandler(*handleGiftMsg);
    AppEngine::SNetworkManager->RemoveHandler(*handleClaimGiftMsg);
}

}  // namespace pemmle
