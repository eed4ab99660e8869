// Gathers the words that the player tries in a level, for a report limited to chosen levels, dates and hours.
// The game leaves collection off, and no such report is sent.
#pragma once

#include <string>
#include <vector>

namespace pemmle {

/// The collector's settings.
class ReportWordData {
public:
    bool ReportWordlist = true;
    std::string ReportWordlistAbslevel = "1,2|3,4|5,6";  ///< ranges of absolute levels
    std::string ReportWordlistDate = "20180112-20180321";
    std::string ReportWordlistsHour = "12:00-14:00,11:00-17:00";
};

class WordCollector {
public:
    /// With the settings that `DataManager` holds.
    WordCollector();
    explicit WordCollector(const ReportWordData& settings);

    /// A level starts: forgets the words and switches collection off.
    void OnInit();
    void SetCollecting(bool on) { collecting = on; }
    /// Every frame.
    void Update(float deltaTime);
    /// Offers a swiped word, in lower case.
    void CollectReportWord(const std::string& word);
    /// The level is complete: forgets the words.
    void ReportWordList();

    /// Whether now lies in the range of dates and in one of the windows of hours.
    bool IsInDate() const;
    const std::vector<int>& Levels() const { return levelList; }
    const std::vector<std::string>& Words() const { return wordList; }

private:
    std::vector<int> levelList;
    std::vector<std::string> dateList;
    std::vector<std::vector<std::string>> timeList;

    bool collecting = false;
    float tick = 0;  ///< seconds since the last word was offered
    std::vector<std::string> wordList;
};

}  // namespace pemmle
