// The flags of the events that are sent once per install. A flag is true until its event is sent.
#pragma once

#include <map>
#include <string>

#include "data/storage/pref_data.h"

namespace pemmle {

class ReportData {
public:
    /// A numbered family of flags, whose keys are a prefix followed by the number.
    class Flags {
    public:
        Flags(const std::string& prefix, std::initializer_list<int> numbers) {
            for (int number : numbers) flags.try_emplace(number, prefix + std::to_string(number), true);
        }

        /// False for a number that has no flag.
        bool Take(int number) {
            auto found = flags.find(number);
            return found != flags.end() && ReportData::Take(found->second);
        }

    private:
        std::map<int, BoolPrefData> flags;
    };

    /// Clears the flag, and tells whether it was still set.
    static bool Take(BoolPrefData& flag) {
        const bool wasSet = flag();
        flag = false;
        return wasSet;
    }

    BoolPrefData IsReportFirstUseHint{"report_first_usehint", true};
    BoolPrefData IsReportFirstNoCoin{"report_first_nocoin", true};
    BoolPrefData IsReportFirstPromoteDialogShow{"report_first_promote", true};
    BoolPrefData IsReportFirstPromoteDialogThenCompleteLevel{"report_first_promote_then_level", true};

    // By absolute level.
    Flags IsReportFirstPlayLevel{"report_first_play", {5, 10, 13, 24}};
    Flags IsReportFirstCompleteLevel{"report_first_complete", {5, 10, 13, 18, 24, 30, 40, 50, 90, 150}};

    // By kind of hint.
    Flags IsReportFirstUseHintN{"report_first_hint", {1, 2, 3}};
    Flags IsReportSecondUseHint{"report_second_hint", {1, 2, 3}};
    Flags IsReportFirstBuyHint{"report_first_buy_hint", {1, 2, 3}};
};

}  // namespace pemmle
