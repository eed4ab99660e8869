/*
 * Turns a stored level record into the form the game plays, with each answer string parsed into a
 * word, a start cell and a direction. `GameLevel` builds an `AnswerInfo` from each record and
 * keeps those whose `answer` is not empty, so an empty word stands for a failed parse. Words are
 * held in upper case, and lookups rely on it.
 */
#include "game/word/game_level.h"

#include "data/config/const.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pemmle {

void LevelLayout::Describe(JsonFields& fields) {
    fields("level", level);
    fields("letter", letter);
    fields("row", row);
    fields("col", col);
    fields("answers", answers);
}

AnswerInfo::AnswerInfo(std::string_view record) {
    constexpr std::size_t kFieldCount = 4;
    std::vector<std::string> parts = Split(record, Const::AnswerSplit);
    std::optional<std::uint8_t> row, col;
    if (parts.size() == kFieldCount) {
        row = ParseNumber<std::uint8_t>(parts[0]);
        col = ParseNumber<std::uint8_t>(parts[1]);
    }
    if (!row || !col) {
        Log::Error("词库错误");
        return;
    }
    firstLetterRow = *row;
    firstLetterCol = *col;
    const std::string& direction = parts[2];
    // A code that matches none of these is not rejected: it reads as a vertical word that is not
    // alone.
    isHorizontal = direction == Const::HorizontalShort || direction == Const::HorizontalAloneShort;
    isAloneWord = direction == Const::HorizontalAloneShort || direction == Const::verticalAloneShort;
    answer = ToUpper(parts[3]);
}

GameLevel::GameLevel(const LevelLayout& layout)
    : level(layout.level), letter(layout.letter), row(layout.row), col(layout.col) {
    for (const std::string& record : layout.answers) {
        if (AnswerInfo info(record); !info.answer.empty()) data.push_back(std::move(info));
    }
}

std::vector<std::string> GameLevel::Answers() const {
    std::vector<std::string> words;
    words.reserve(data.size());
    for (const AnswerInfo& info : data) words.push_back(info.answer);
    return words;
}

const AnswerInfo* GameLevel::GetAnswerInfo(std::string_view answer) const {
    auto found = std::ranges::find(data, ToUpper(answer), &AnswerInfo::answer);
    // Points into `data`, so it is valid only while that vector is unchanged.
    return found == data.end() ? nullptr : &*found;
}

}  // namespace pemmle
