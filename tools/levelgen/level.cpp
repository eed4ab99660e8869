/*
 * Turns levels into the text of the level files and back, and draws them for reading. Daily and
 * subworld files share one record form, so FormatRecord and ParseRecord serve both and must change
 * together. Writing is plain string formatting, while reading goes through a JSON parser and then
 * a pattern for each answer. Malformed input ends in an exception, not in a half-filled level.
 */
#include "levelgen/level.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace pemmle::levelgen {
namespace {

// Written by hand so that the bytes do not depend on a JSON library's version.
std::string FormatRecord(const Level& level) {
    std::vector<std::string> answers;
    answers.reserve(level.answers.size());
    for (const Answer& answer : level.answers) {
        // A word CAT that runs across from row 0, column 2 gives "0|2|H|CAT", or "0|2|HA|CAT" when
        // it is alone.
        answers.push_back(fmt::format(R"("{}|{}|{}{}|{}")", answer.start.row, answer.start.col,
                                      answer.across ? "H" : "V", answer.alone ? "A" : "", answer.word));
    }
    // Doubled braces come out as single ones. The letters go in without JSON escaping, which
    // relies on them being plain capitals.
    return fmt::format(R"({{"level":{},"letter":"{}","row":{},"col":{},"answers":[{}]}})", level.number, level.letters,
                       level.rows, level.cols, fmt::join(answers, ","));
}

Answer ParseAnswer(const std::string& record) {
    // Static, so that the pattern is compiled once and not for each answer. Three digits at most
    // keep std::stoi below from overflowing, and a minus sign does not match.
    static const std::regex kPattern(R"((\d{1,3})\|(\d{1,3})\|([HV])(A?)\|([A-Z]+))");
    std::smatch fields;
    // regex_match has to cover the whole record, so trailing text is refused too.
    if (!std::regex_match(record, fields, kPattern)) {
        throw std::runtime_error(fmt::format("malformed answer \"{}\"", record));
    }
    return {.word = fields[5],
            .start = {std::stoi(fields[1]), std::stoi(fields[2])},
            .across = fields[3] == "H",
            .alone = fields[4] == "A"};
}

Level ParseRecord(const nlohmann::json& record) {
    Level level;
    // at() throws on a missing key, and get_to() on a value of the wrong type.
    record.at("level").get_to(level.number);
    record.at("letter").get_to(level.letters);
    record.at("row").get_to(level.rows);
    record.at("col").get_to(level.cols);
    for (const auto& answer : record.at("answers")) {
        level.answers.push_back(ParseAnswer(answer.get<std::string>()));
    }
    return level;
}

}  // namespace

int Level::ShortestAnswer() const {
    // The empty case is split off because min_element would return the end iterator, which must
    // not be dereferenced.
    return answers.empty() ? 0 : std::ranges::min_element(answers, {}, &Answer::Length)->Length();
}

bool Level::HasAloneWord() const {
    return std::ranges::any_of(answers, &Answer::alone);
}

std::string FormatLevel(const Level& level) {
    return FormatRecord(level) + "\n";
}

std::string FormatSubworld(const std::vector<Level>& levels) {
    std::vector<std::string> records;
    std::ranges::transform(levels, std::back_inserter(records), FormatRecord);
    return fmt::format("{{\"Layouts\":[\n{}\n]}}\n", fmt::join(records, ",\n"));
}

Level ParseLevel(std::string_view text) {
    return ParseRecord(nlohmann::json::parse(text));
}

std::vector<Level> ParseSubworld(std::string_view text) {
    const auto file = nlohmann::json::parse(text);
    std::vector<Level> levels;
    std::ranges::transform(file.at("Layouts"), std::back_inserter(levels), ParseRecord);
    return levels;
}

std::string DrawLevel(const Level& level) {
    std::vector<std::string> rows(level.rows, std::string(level.cols, '.'));
    std::vector<std::string> words;
    for (const Answer& answer : level.answers) {
        words.push_back((answer.alone ? "*" : "") + answer.word);
        for (int i = 0; i < answer.Length(); ++i) {
            const Cell cell = answer.CellAt(i);
            // A crossing cell is written once by each of its words. at() throws when an answer
            // reaches outside the level's rows and columns.
            rows.at(cell.row).at(cell.col) = answer.word[i];
        }
    }
    std::string text = fmt::format("{} [{}] {}\n", level.number, level.letters, fmt::join(words, " "));
    for (const std::string& row : rows) {
        text += fmt::format("  {}\n", fmt::join(row, " "));
    }
    return text;
}

}  // namespace pemmle::levelgen
