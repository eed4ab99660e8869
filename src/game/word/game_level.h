// A word level, as it is stored and as it is played. docs/content.md describes the files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/json.h"

namespace pemmle {

/// One record of a level file.
struct LevelLayout {
    int level = 0;
    std::string letter;
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    std::vector<std::string> answers;

    void Describe(JsonFields& fields);
    static int Compare(const LevelLayout& x, const LevelLayout& y) { return x.level - y.level; }
};

/// A subworld's level file.
struct SubWordLayout {
    std::vector<LevelLayout> Layouts;

    void Describe(JsonFields& fields) { fields("Layouts", Layouts); }
};

/// A word and its place on the board. Row 0 is at the top.
struct AnswerInfo {
    /// Reads "row|col|direction|WORD". A malformed record is logged and leaves `answer` empty.
    explicit AnswerInfo(std::string_view record);

    std::string answer;
    bool isHorizontal = false;
    bool isAloneWord = false;
    int firstLetterRow = 0;
    int firstLetterCol = 0;
};

class GameLevel {
public:
    GameLevel() = default;
    /// Leaves out malformed answers, so that the rest can still be played.
    explicit GameLevel(const LevelLayout& layout);

    /// The words, in board order.
    std::vector<std::string> Answers() const;
    /// In any letter case; null when the level has no such word.
    const AnswerInfo* GetAnswerInfo(std::string_view answer) const;

    int level = 0;
    std::string letter;  ///< what is on the pan
    int row = 0;
    int col = 0;
    std::vector<AnswerInfo> data;
};

}  // namespace pemmle
