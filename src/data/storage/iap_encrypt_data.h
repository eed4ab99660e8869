// A small table of how hard levels are, from 0 to 1.
#pragma once

#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace pemmle {

// The fields stay texts until a lookup parses them. A row left unfilled counts as pack 1, level 1
// with a hardness of 0.5.
struct DayEncryptData {
    std::string Pack = "1";
    std::string Level = "1";
    std::string Hard = "0.5";
};

struct IapEncryptData {
    static constexpr float kMiddling = 0.5f;

    // The first matching row wins. A pack or level that is no number matches nothing, and an
    // unreadable Hard gives kMiddling.
    float GetHard(int pack, int level) const {
        for (const DayEncryptData& row : ListDayEncrypt) {
            if (ParseNumber<int>(row.Pack) == pack && ParseNumber<int>(row.Level) == level) {
                return ParseNumber<float>(row.Hard).value_or(kMiddling);
            }
        }
        return kMiddling;
    }

    std::vector<DayEncryptData> ListDayEncrypt;
};

}  // namespace pemmle
