// The named events, with the arguments that each carries.
#pragma once

#include <string>

#include "framework/events/event_dispatcher.h"

namespace pemmle {

// An `enum class` declared like this has `int` beneath it, so the events below can pass it by
// value without its definition. `IapProductConfig_Data` stays incomplete here and is passed by
// reference.
enum class GameMode;
enum class PanelType;
struct IapProductConfig_Data;

/// One use of a hint.
struct UsePropInfo {
    int propId = 0;
    int spendCoin = 0;  ///< 0 for a free use
    // Starts at 1, so a raiser that sets nothing here reports a single use.
    int count = 1;
};

namespace GlobalEvents {

// Start-up, scenes and windows
inline constexpr NamedEvent<> DataManagerInitFinish{"DataManagerInitFinish"};
// The text in braces is the key to the listeners, not the constant's name. It has to be unique
// among the named events: two that shared a text but not their argument types would share one
// list, and the cast in `ListenersOf` would throw `std::bad_cast`.
inline constexpr NamedEvent<> SceneChanged{"SceneChanged"};
inline constexpr NamedEvent<> StartSpine{"StartSpine"};
inline constexpr NamedEvent<> ChangeSeasonImage{"ChangeSeasonImage"};
// The name travels by reference. A string made for the call, as from a literal, lives until
// `TriggerEvent` returns, so a listener that needs it later has to copy it.
inline constexpr NamedEvent<const std::string& /*window*/> OpenUI{"OpenUI"};
inline constexpr NamedEvent<const std::string& /*window*/> CloseUI{"CloseUI"};
inline constexpr NamedEvent<bool> HomeButtonShow{"HomeButtonShow"};
inline constexpr NamedEvent<float> MapAlphaChange{"MapAlphaChange"};
// A swapped pair does not compile, because a scoped enum and a `bool` do not convert to each other
// implicitly.
inline constexpr NamedEvent<PanelType, bool /*in*/> MapPanelAnim{"MapPanelAnim"};
inline constexpr NamedEvent<> MapHandGuideShow{"MapHandGuideShow"};
inline constexpr NamedEvent<> MapHandGuideClose{"MapHandGuideClose"};
inline constexpr NamedEvent<bool> OnSettingSlideShow{"OnSettingSlideShow"};
inline constexpr NamedEvent<> SettingPanelBottomButtonClick{"SettingPanelBottomButtonClick"};
inline constexpr NamedEvent<bool> NotiToggleChanged{"NotiToggleChanged"};
// `AsyncTaskManager` listens to this and checks the named queue within the trigger instead of at
// its next frame. A name that has no queue does nothing there.
inline constexpr NamedEvent<const std::string& /*queue*/> CheckTaskQueue{"CheckTaskQueue"};

// Word levels and hints
/// Shows (true) or hides (false) the hint bar. The event keeps the name it has always had.
inline constexpr NamedEvent<bool> ShowSkills{"HideSkills"};
// The order needs care, since `bool` and `int` convert to each other: a trigger with `3, true`
// compiles and arrives as `true, 1`.
inline constexpr NamedEvent<bool, int> ComboStateShow{"ComboStateShow"};
inline constexpr NamedEvent<> LeaveGameCanvas{"LeaveGameCanvas"};
inline constexpr NamedEvent<> OnHideScoreSlide{"OnHideScoreSlide"};
inline constexpr NamedEvent<> PassLevelItemShake{"PassLevelItemShake"};
// Keys compare exactly, case included, so the text "SelectACell" would lead to a different slot.
inline constexpr NamedEvent<> SelectACell{"selectacell"};
inline constexpr NamedEvent<> ExitSpecificHintStatus{"ExitSpecificHintStatus"};
inline constexpr NamedEvent<> AddNormalHintCount{"AddNormalHintCount"};
inline constexpr NamedEvent<> AddSpecificHintCount{"AddSpecificHintCount"};
inline constexpr NamedEvent<> AddMultiHintCount{"AddMultiHintCount"};
inline constexpr NamedEvent<> AddHintHalfTime{"AddHintHalfTime"};
inline constexpr NamedEvent<> AddSpecificHintHalfTime{"AddSpecificHintHalfTime"};
inline constexpr NamedEvent<> AddMultiHintHalfTime{"AddMultiHintHalfTime"};
inline constexpr NamedEvent<> AutoUseRewardNormalHint{"AutoUseRewardNormalHint"};
inline constexpr NamedEvent<GameMode, int /*level*/> GECompleteNewLevel{"GECompleteNewLevel"};
// Has the same argument types as `GECompleteNewLevel`, so the compiler does not notice a listener
// that is added to the wrong one of the two.
inline constexpr NamedEvent<GameMode, int /*level*/> GEFirstEnterNewLevel{"GEFirstEnterNewLevel"};
// The listeners read the raiser's own object, which is sure to live only until the trigger
// returns. Keep a copy, not its address.
inline constexpr NamedEvent<const UsePropInfo&> GEUseProp{"GEUseProp"};

// Coins and the store
inline constexpr NamedEvent<bool, bool> RubyBalanceSet{"RubyBalanceSet"};
inline constexpr NamedEvent<> ReadyAddCoin{"ReadyAddCoin"};
inline constexpr NamedEvent<> AddCoinFinished{"AddCoinFinished"};
inline constexpr NamedEvent<> ShopCoinAniPack{"ShopCoinAniPack"};
// The key differs from the constant's name, as it does for `PurchaseFailed` and `BuyBuyProduct`.
// Renaming a constant therefore leaves its key as it was.
inline constexpr NamedEvent<const IapProductConfig_Data&> PurchaseSuccessful{"OnPurchaseSuccessful"};
inline constexpr NamedEvent<> PurchaseFailed{"OnPurchaseFailed"};
inline constexpr NamedEvent<> PurchaseInitSuccessful{"PurchaseInitSuccessful"};
inline constexpr NamedEvent<> PurchaseInitFailer{"PurchaseInitFailer"};
inline constexpr NamedEvent<const IapProductConfig_Data&> BuyBuyProduct{"BuyProduct"};
inline constexpr NamedEvent<> SubscriptionBeginTimer{"SubscriptionBeginTimer"};
inline constexpr NamedEvent<> GiftDataRev{"GiftDataRev"};
inline constexpr NamedEvent<> Activation_Level_Action{"Activation_Level_Action"};

// Adverts
inline constexpr NamedEvent<> ShowBanner{"ShowBanner"};
// Showing and hiding a banner are separate events, so a listener that follows both is added twice,
// where `ShowSkills` has one event and a flag.
inline constexpr NamedEvent<> HideBanner{"HideBanner"};
inline constexpr NamedEvent<> BannerAppeared{"BannerAppeared"};
// Listeners and raisers meet because both take the key from this constant, however it is spelt.
inline constexpr NamedEvent<> BannerDisappeared{"BannerDisaAppeared"};
inline constexpr NamedEvent<> RemoveAd{"RemoveAd"};
inline constexpr NamedEvent<> RewardVideoSuccess{"RewardVideoSucc"};
inline constexpr NamedEvent<> RewardVideoRunOutOf{"RewardVideoRunOutOf"};
inline constexpr NamedEvent<> ActivitysRewardDialogClose{"ActivitysRewardDialogClose"};
inline constexpr NamedEvent<> BusinessConfigDataRequestSuccess{"BusinessConfigDataRequestSuccess"};
inline constexpr NamedEvent<> BusinessConfigDataRequestFail{"BusinessConfigDataRequestFail"};
inline constexpr NamedEvent<> BusinessConfigDataLocalInit{"BusinessConfigDataLocalInit"};
// The type comes first. Numbers convert silently, so a trigger with `2.5f, 1` would arrive as type
// 2 and an eCPM of 1.
inline constexpr NamedEvent<int /*adType*/, float /*eCPM*/> Watched_Ad{"Watched_Ad"};
// Keys match as a whole, so raising this does not reach the listeners of `Watched_Ad`, whose text
// it begins with.
inline constexpr NamedEvent<int> Watched_Ad_Times{"Watched_Ad_Times"};

// Timed events
inline constexpr NamedEvent<bool> DailyPlayShowWindow{"DailyPlayShowWindow"};
inline constexpr NamedEvent<> DailyPlayShowGuide{"DailyPlayShowGuide"};
inline constexpr NamedEvent<> SignFinished{"SignFinished"};
inline constexpr NamedEvent<> RemoteActivityConfigLoaded{"RemoteActivityConfigLoaded"};
inline constexpr NamedEvent<> WeekendRankStateChanged{"WeekendRankStateChanged"};
inline constexpr NamedEvent<bool> WeekendRankRequestRankResult{"WeekendRankRequestRankResult"};
inline constexpr NamedEvent<> WeekendRankChangeName{"WeekendRankChangeName"};
inline constexpr NamedEvent<> WeekendRankShowGuide{"WeekendRankShowGuide"};
inline constexpr NamedEvent<> FRConfigInited{"FRConfigInited"};
inline constexpr NamedEvent<> NewRoomEnter{"NewRoomEnter"};

// Sign-in and synchronisation
inline constexpr NamedEvent<> FaceBookInitOver{"FaceBookInitOver"};
inline constexpr NamedEvent<> FaceBookLoginedSuccessful{"FaceBookLoginedSuccessful"};
inline constexpr NamedEvent<> FaceBookUserInfoLoaded{"FaceBookUserInfoLoaded"};
inline constexpr NamedEvent<> FirebaseInitSuccess{"FirebaseInitSuccess"};
// An event without arguments hands its listeners no state, so they have to read what they need
// elsewhere.
inline constexpr NamedEvent<> UserSyncDataDoneChanged{"UserSyncDataDoneChanged"};

}  // namespace GlobalEvents
}  // namespace pemmle
