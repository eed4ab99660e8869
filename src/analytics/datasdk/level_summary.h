// What the data SDK is told about a word level when it ends or is left.
#pragma once

#include <optional>
#include <string>

#include "data/storage/pref_data.h"
#include "platform/reporting/event_params.h"

namespace pemmle {

struct LevelSummary {
    std::string levelType{};  ///< "main", "daily", or empty in any other scene
    int spendtime = 0;        ///< whole seconds
    int hint1 = 0;            ///< uses of each hint
    int hint2 = 0;
    int hint3 = 0;
    int freecoin = 0;  ///< coins gained in play, bought, and from videos
    int buycoin = 0;
    int videocoin = 0;
    std::optional<int> level{};  ///< none means the level on show

    /// The type and the counters, as both the data SDK and the stored summary spell them.
    EventParams Counters() const;

    /// Where the summary of an unfinished level of that type is kept; null for a type that has no place.
    static PrefData<std::string>* Stored(const std::string& levelType);
};

}  // namespace pemmle
