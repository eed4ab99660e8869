// What the screens of a running game hand to one another. It outlasts a restart, but only `IsFirstLogin` is stored.
#pragma once

#include <optional>
#include <string>

#include "data/storage/pref_data.h"

namespace pemmle {

class ProcessData {
public:
    /// Whether the win screen may show a tip again. True also starts the wait for the next one.
    bool CanShowWinTopTip();

    PrefData<bool> IsFirstLogin{"isFirstLogin", true};

    /// True until the home scene has been set up once since the last start or restart.
    bool FirstLoadLoginScene = true;
    /// The loading screen has just gone on to the home scene.
    bool FromInitToLogin = false;
    /// A scene is loading behind its animation.
    bool IsLoadingState = false;
    bool IntoMapShowDailyPanel = false;
    /// Every level has been passed, and the home screen, or the map, has yet to say that more will come.
    bool ShowLevelComingSoon = false;
    bool ShowLevelComingSoonInMap = true;

    /// The stars of the last daily level won; -1 before the first.
    int dailyGetStar = -1;
    int LevelTemp = 0;
    /// The subworld tutorial is showing.
    bool show13UserGuide = false;
    /// The video on offer comes from the wrong-word tutorial.
    bool tvWrong3Guide = false;

    // Notes of the reports.
    std::string BuyiapCostMax_Login;  ///< the money spent, as of the login
    std::string BuyiapCostMax;        ///< the products bought in this run, each followed by ";"
    std::string tempFBInfo;           ///< the last social profile reply
    int HouseLastSceneId = 0;

private:
    std::optional<UtcTime> lastShowTopTiptime;
};

}  // namespace pemmle
