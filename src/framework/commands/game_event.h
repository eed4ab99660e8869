// The keys that commands are bound to.
#pragma once

namespace pemmle {

// Keys for the work that features set off through the command binder, which holds at most one
// command for each. The values are written out and 16 is skipped, so adding or moving a key leaves
// the other numbers unchanged.
enum class GameEvent {
    AppRestart = 0,
    RequestSync = 1,
    FbLoginSync = 2,
    NormalSync = 3,
    UploadUserData = 4,
    AnalysisIapEvent = 5,
    CurrencyIapEvent = 6,
    CustomIapEvent = 7,
    FacebookIapEvent = 8,
    AppsflyerIapEvent = 9,
    AdjustIapEvent = 10,
    FabricIapEvent = 11,
    FirebaseIapEvent = 12,
    FlurryIapEvent = 13,
    BVDIapEvent = 14,
    RequestGift = 15,
    RequestAds = 17,
    SalePopup = 18,
    LoadLevel = 19,
    LoadBonus = 20,
    RubyFly = 21,
    ReqBg = 22,
    ResetPerDay = 23,
    LocalNotification = 24,
    PreloadAsset = 25,
    ABTesting = 26,
    RequestDdl = 27,
    DailySignGift = 28,
    SettingSound = 29,
    ActivityConfig = 30,
    WeekRankUpload = 31,
    WeekRankGetList = 32,
    Login = 33,
    RequestGiftAToD = 34,
};

}  // namespace pemmle
