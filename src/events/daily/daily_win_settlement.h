// What a won daily level pays: the day's stars on the calendar, the coins of a step of the month's track, the score and
// a coin for each extra word; and how far it takes the tutorial. All of it is stored at the level's last word, in the
// frame that drops its saved board; the win panel, which comes a few seconds later, only shows it.
#pragma once

namespace pemmle {

class ExtraWordComponent;

struct DailyWinSettlement {
    int stars = 0;  ///< lit on the level's bar, and recorded for today
    int scoreBefore = 0;
    int scoreAfter = 0;
    int bonusCoins = 0;  ///< for the extra words, kept off the counters until the panel's flight lands
};

/// Stores the day's win and answers what it paid.
DailyWinSettlement BankDailyWin(int stars, ExtraWordComponent* extraWords);

/// The last daily win banked, for its panel.
inline DailyWinSettlement settledDailyWin;

}  // namespace pemmle
