// Keeps the player's progress in step with its copy in the cloud, and has them choose when that copy is further on.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

class WaitDialog;
struct IncomingMessage;
struct RepSyncData;

class DataSyncManager : public MonoSingleton<DataSyncManager> {
public:
    /// At every start.
    static void Init();

    /// Sends the progress in the background. A cloud copy that comes back waits for `CheckToShowChooseDialog`.
    static void DoNormalSync();
    /// At the first home screen of a start: the same, or the rest of taking a cloud copy.
    static void SyncAtHome();
    /// The same behind the wait window. `onEndWait` runs when nothing could be sent or nothing came back in time.
    void OnSyncBtnClick(Action<> onEndWait);

    static bool IsFbLoggedIn();
    static bool IsDeviceIdInvalid();

    // ---- The choice

    /// Asks the player to choose, when cloud progress is waiting for that. True when it opened a window.
    static bool CheckToShowChooseDialog();
    static void ShowCacheWebDataChoose();
    static void ShowUserChooseDialog(const RepSyncData& onlineData);
    /// Takes the cloud copy, and restarts the game.
    static void ApplyOnlineSyncData(const RepSyncData& onlineData);
    /// Keeps the progress on this device.
    static void UploadLocal();
    /// Neither: the copy is offered again later.
    static void AbandonChoice();

    /// Opens the sign-in gift, unless it has been claimed, and keeps it as pending until it is.
    static void OfferLoginGift();
    /// Offers it again when it was left unclaimed, unless it waits for a choice. True when it opened the window.
    static bool CheckToOfferPendingLoginGift();
    /// The same, if it has been waiting for the choice. `chosen` names the copy in the log.
    static void OfferPostponedLoginGift(std::string_view chosen);
    /// The tap on the gift's Claim. The server pays each account's gift once, and `done` hears in the frame of its
    /// answer whether the gift was paid here. Without an answer in time it is paid, and the claim is sent again later.
    void ClaimLoginGift(Action<bool> done);
    /// The server says that the account has had its gift, so one that is still granted here is no longer offered.
    static void LetHadLoginGiftGo();
    /// Tells the player that the account has had its gift, so none is paid here.
    static void NoFbGiftToast();
    /// Sends again a claim that the server has not answered, as when the game closed before it could read the answer.
    void ResendLoginGiftClaim();

    /// Ends the wait, whether or not its window has appeared yet.
    void EndWait();

private:
    /// Seconds that the player is kept waiting.
    static constexpr float MaxTime = 5;

    void OnCreate() override;
    void OnDestroy() override { EndWait(); }

    void OnFBLogined();
    void DoFbSync();

    void ShowWait(Action<> onTimeOut);
    Routine WaitTimeOut(Action<> onTimeOut);

    void SendClaim();
    void OnClaimAnswered(const IncomingMessage& message);
    Routine PayUnansweredClaim();
    /// Once the claim's answer is known, or has not come in time.
    void EndClaim(bool paid);

    Ref<WaitDialog> wait;
    Action<bool> onClaimed;
    bool isClaimSent = false;
    RoutineHandle claimCountdown;
    /// Runs for as long as the player is waiting.
    RoutineHandle countdown;
};

}  // namespace pemmle
