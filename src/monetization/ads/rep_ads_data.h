// The advert settings in force, from the sheet or from the server.
#pragma once

#include "data/config/shop_rows.h"

namespace pemmle {

struct RepAdsData {
    /// Takes over a row's values. A null row changes nothing.
    void ConvertToThis(const AdsConfig_Data* /*row*/) {}  // TODO(monetization)

    std::string AB_Version;
};

}  // namespace pemmle
