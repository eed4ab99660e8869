// What is known of the month's ranking in this run.
#pragma once

#include <cstdint>

#include "data/storage/pref_data.h"

namespace pemmle {

class RankDataManager {
public:
    /// The month's ranking to which the stored month score belongs.
    PrefData<int> acId{"ac_id"};
    /// In seconds since 1970; 0 until the service has answered.
    std::int64_t endTime = 0;
};

}  // namespace pemmle
