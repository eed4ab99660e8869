// Definitions, from WordNet's files and from our own entries in assets/dictionary/ for the common words that it lacks.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

using Words = std::vector<std::string>;

constexpr std::size_t kMostWords = 200;
constexpr std::size_t kSensesOfAKind = 3;
constexpr std::size_t kSensesOfAWord = 6;
/// Shorter bases are mostly accidents, such as "ha" for "has".
constexpr std::size_t kShortestBase = 3;

/// A sense whose text has one of these is not for a family game.
constexpr std::array kUnfit{"offensive",   "obscene", "vulgar",    "slur",    "derogatory",  "disparaging", "sexual",
                            "intercourse", "penis",   "prostitut", "genital", "street name", "erotic"};

struct PartOfSpeech {
    const char* file;
    const char* name;
    /// An inflected ending, and what the base has in its place.
    std::vector<std::pair<std::string, std::string>> endings;
};

// clang-format off
const std::array<PartOfSpeech, 4> kParts{{
    {"noun", "noun", {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
                      {"men", "man"}, {"ies", "y"}}},
    {"verb", "verb", {{"s", ""}, {"ies", "y"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
    {"adj", "adjective", {{"er", "e"}, {"est", "e"}, {"er", ""}, {"est", ""}}},
    {"adv", "adverb", {}},
}};
// clang-format on

Words Pieces(const std::string& text, char separator = ' ') {
    Words pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::string Lower(std::string text) {
    for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return text;
}

std::ifstream OpenWordNet(const std::string& name) {
    const char* folder = std::getenv("WNSEARCHDIR");
    std::ifstream file(std::filesystem::path(folder ? folder : "/usr/share/wordnet") / name);
    if (!file) throw std::runtime_error("WordNet is not installed");
    return file;
}

/// The fields of the line that starts with `word`, found by halving, for the files are sorted. Empty without one.
Words FindLine(const std::string& fileName, const std::string& word) {
    std::ifstream file = OpenWordNet(fileName);
    const auto lineAfter = [&](std::streamoff position) {
        std::string line;
        file.clear();
        file.seekg(position);
        if (position > 0) std::getline(file, line);
        return std::getline(file, line) ? line : "~";
    };
    const std::string key = word + ' ';
    std::streamoff low = 0;
    for (std::streamoff high = file.seekg(0, std::ios::end).tellg(); low < high;) {
        const std::streamoff middle = (low + high) / 2;
        if (lineAfter(middle) < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const std::string line = lineAfter(low);
    return line.starts_with(key) ? Pieces(line) : Words();
}

/// A base form as one part of speech.
struct Lemma {
    const PartOfSpeech* part;
    std::string base;
    /// How many of its senses were met in WordNet's sample texts, which tells a common word from a rare one.
    int seenSenses;
    /// Of its senses in the data file, the commonest first.
    Words offsets;
};

std::optional<Lemma> FindLemma(const PartOfSpeech& part, const std::string& base) {
    const Words fields = FindLine(std::string("index.") + part.file, base);
    if (fields.empty()) return std::nullopt;
    const auto offsets = fields.end() - std::stoi(fields.at(2));
    return Lemma{&part, base, std::stoi(*(offsets - 1)), Words(offsets, fields.end())};
}

/// The word itself and what it is an irregular form of; failing both, what it is a regular form of.
void AddLemmas(const PartOfSpeech& part, const std::string& word, std::vector<Lemma>& lemmas) {
    const std::size_t before = lemmas.size();
    const Words irregular = FindLine(std::string(part.file) + ".exc", word);
    std::set<std::string> bases(irregular.begin(), irregular.end());
    bases.insert(word);
    for (const std::string& base : bases) {
        if (auto lemma = FindLemma(part, base)) lemmas.push_back(*lemma);
    }
    for (const auto& [ending, replacement] : part.endings) {
        if (lemmas.size() > before || !irregular.empty()) return;
        if (!word.ends_with(ending) || word.ends_with("ss")) continue;
        // A base that is too short is not looked for: an empty one would match the licence at the top of the index.
        const std::string base = word.substr(0, word.size() - ending.size()) + replacement;
        if (base.size() < kShortestBase) continue;
        if (auto lemma = FindLemma(part, base)) lemmas.push_back(*lemma);
    }
}

/// Without its examples. Empty for a name or an abbreviation, which WordNet writes with capitals.
std::string Gloss(const Lemma& lemma, const std::string& offset) {
    std::string line;
    std::getline(OpenWordNet(std::string("data.") + lemma.part->file).seekg(std::stoll(offset)), line);
    const std::size_t bar = line.find(" | ");
    const std::string head = line.substr(0, bar);
    if (head.find(' ' + lemma.base + ' ') == head.npos && head.find(' ' + lemma.base + '(') == head.npos) return "";
    std::string gloss = line.substr(bar + 3, line.find('"', bar) - bar - 3);
    gloss.erase(gloss.find_last_not_of(" ;:") + 1);
    const bool unfit = std::ranges::any_of(kUnfit, [&](const char* sign) { return gloss.find(sign) != gloss.npos; });
    return unfit ? "" : gloss;
}

Json Definition(const char* source, const std::string& partOfSpeech, const std::string& text) {
    return {{"src", source}, {"txt", text}, {"pos", {{"name", partOfSpeech}}}};
}

Json FromWordNet(const std::string& word) {
    std::vector<Lemma> lemmas;
    for (const PartOfSpeech& part : kParts) AddLemmas(part, word, lemmas);
    std::ranges::stable_sort(lemmas, std::greater(), &Lemma::seenSenses);

    Json definitions = Json::array();
    for (const Lemma& lemma : lemmas) {
        const std::size_t limit = std::min(definitions.size() + kSensesOfAKind, kSensesOfAWord);
        for (const std::string& offset : lemma.offsets) {
            if (definitions.size() == limit) break;
            const std::string gloss = Gloss(lemma, offset);
            if (gloss.empty()) continue;
            definitions.push_back(
                Definition("WordNet", lemma.part->name, (lemma.base == word ? "" : lemma.base + ": ") + gloss));
        }
    }
    return definitions;
}

/// A line is "word|part of speech|text". A word that is listed here is not looked for in WordNet.
Json FromOwnEntries(const Call& call, const std::string& word) {
    Json definitions = Json::array();
    std::ifstream file(call.assets / "dictionary" / "own_definitions.txt");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(word + '|')) continue;
        const Words fields = Pieces(line, '|');
        definitions.push_back(Definition("Pemmle", fields.at(1), fields.at(2)));
    }
    return definitions;
}

const Route search(Method::Post, "/api/dictionary/search", [](Call& call) {
    auto field = call.request.parameters.find("word");
    if (field == call.request.parameters.end()) throw BadRequest("word is missing");
    const Words words = Pieces(Lower(field->second), ',');
    if (words.size() > kMostWords) throw BadRequest("too many words");

    Json entries = Json::array();
    for (const std::string& word : words) {
        if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != word.npos) continue;
        Json definitions = FromOwnEntries(call, word);
        if (definitions.empty()) definitions = FromWordNet(word);
        if (!definitions.empty()) entries.push_back({{"word", word}, {"def", definitions}});
    }
    return Success(entries);
});

}  // namespace
}  // namespace pemmle::backend
