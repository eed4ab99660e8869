#include "tilegen/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "tilegen/shapes.h"
#include "tilegen/solver.h"

namespace pemmle::tilegen {
namespace {

constexpr int kLevelCount = 63;
/// The activities that a word level sets off have the first boards only.
constexpr int kTriggeredLevelCount = 13;
/// As many as the play page has pictures.
constexpr int kFaceCount = 28;
constexpr int kFirstTripleBoard = 1001;
constexpr int kFirstPairBoard = 2001;

constexpr int kCoins = 10;

struct Level {
    int number = 0;
    int board = 0;
    Tiles tiles;
    std::string reward;
    std::string gift;
    /// These are for the pairs games. The last of the times runs out first.
    int iconNumber = 0;
    int extraStep = 0;
    std::array<int, 3> times{};
};

bool IsHard(int level) {
    return level % 6 == 0 || level == kLevelCount;
}

bool IsCheckpoint(int level) {
    return level % 6 == 3;
}

/// From `first` at level 1 to `last` at the end: quickly at first, and then more slowly.
int Ramp(int level, int first, int last) {
    constexpr int kHalfWay = 30;
    return first +
           (last - first) * (level - 1) * (kLevelCount - 1 + kHalfWay) / ((kLevelCount - 1) * (level - 1 + kHalfWay));
}

// ---- Shapes

std::vector<TilePlace> PlacesOf(const Tiles& tiles) {
    std::vector<TilePlace> places;
    for (const Tile& tile : tiles) places.push_back({TileGameUtils::V2ToId(tile.at), tile.floor});
    return places;
}

/// Hands out boards of a wanted size, on the picture that has waited longest among those that suit it.
class Builder {
public:
    struct Order {
        int tiles = 0;
        int multiple = 0;
        /// The ground floor's share of the tiles, in percent.
        int mostOnTheGround = 0;
        int pileDepth = 0;
        /// How many tiles a mahjong player can pick at the start.
        int leastOpen = 0;
        /// How many of the four tiles under it an upper tile needs. Few make a tall board, on which mahjong jams.
        int leastSupport = 2;
    };

    Tiles Build(const Order& order) {
        constexpr int kRowsAbovePiles = 5;
        for (auto shape = queue.begin(); shape != queue.end(); ++shape) {
            if (std::ssize(GroundFloor(*shape)) * 100 > order.tiles * order.mostOnTheGround) continue;
            for (int support = 4; support >= order.leastSupport; --support) {
                Tiles tiles = Stack(*shape, support);
                Tiles piles = DarkPiles(RowsOf(*shape) == kRowsAbovePiles ? order.pileDepth : 0);
                tiles.insert(tiles.end(), piles.begin(), piles.end());
                TrimTo(tiles, order.tiles, order.multiple);
                if (std::ssize(tiles) < order.tiles - order.multiple) continue;
                if (order.leastOpen > 0 && CountOpenTiles(PlacesOf(tiles)) < order.leastOpen) continue;
                std::rotate(shape, shape + 1, queue.end());
                return tiles;
            }
        }
        throw std::runtime_error(fmt::format("no shape suits {} tiles", order.tiles));
    }

private:
    std::vector<Shape> queue = Shapes();
};

// ---- Three of a kind

std::vector<int> RandomTapOrder(const CoverRelation& covers, Random& random) {
    std::vector<int> left(covers.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<char> gone(covers.size());
    std::vector<int> order;
    while (!left.empty()) {
        random.Shuffle(left);
        auto free = std::ranges::find_if(
            left, [&](int tile) { return std::ranges::all_of(covers[tile], [&](int upper) { return gone[upper]; }); });
        gone[*free] = true;
        order.push_back(*free);
        left.erase(free);
    }
    return order;
}

/// Deals groups of three along a way through the board. `scatter` is how far a tile may stray from its group.
std::vector<int> DealTriples(const CoverRelation& covers, int kinds, int scatter, Random& random) {
    std::vector<int> chosen(kFaceCount);
    std::iota(chosen.begin(), chosen.end(), 0);
    random.Shuffle(chosen);
    std::vector<int> groups(covers.size() / 3);
    for (int group = 0; group < std::ssize(groups); ++group) groups[group] = chosen[group % kinds];
    random.Shuffle(groups);

    std::vector<std::pair<int, int>> turnsAndFaces;
    turnsAndFaces.reserve(covers.size());
    for (int i = 0; i < std::ssize(covers); ++i) turnsAndFaces.emplace_back(i + random.Below(scatter), groups[i / 3]);
    std::ranges::sort(turnsAndFaces);

    std::vector<int> faces(covers.size());
    for (int turn = 0; int tile : RandomTapOrder(covers, random)) faces[tile] = turnsAndFaces[turn++].second;
    return faces;
}

/// The guide has the player tap three free tiles with the face of the first free one.
bool SuitsTheGuide(const Position& position) {
    std::vector<int> free;
    for (std::size_t tile = 0; tile < position.faces.size(); ++tile) {
        if (position.covers[tile].empty()) free.push_back(position.faces[tile]);
    }
    return std::ranges::count(free, free.front()) >= 3;
}

/// Of several deals, the one that a casual player wins about as often as wanted, among those that can be won.
std::pair<Position, int> BestDeal(const Tiles& tiles, int level) {
    constexpr int kCandidates = 16;
    const int kinds = Ramp(level, 3, 13) + (IsHard(level) ? 1 : 0);
    const int wantedWins = 100 - (level - 1) * 55 / (kLevelCount - 1) - (IsHard(level) ? 25 : 0);
    const CoverRelation covers = FindCovers(PlacesOf(tiles));

    Random random("deal", level);
    std::vector<std::pair<Position, int>> deals;
    for (int i = 1; i <= kCandidates; ++i) {
        Position position{DealTriples(covers, kinds, 4 * i, random), covers, {}};
        if (level > 1 || SuitsTheGuide(position)) deals.emplace_back(position, CasualWins(position, random));
    }
    std::ranges::stable_sort(deals, {}, [&](const auto& deal) { return std::abs(deal.second - wantedWins); });
    for (const auto& deal : deals) {
        if (Solve(deal.first)) return deal;
    }
    throw std::runtime_error(fmt::format("no deal of level {} can be won", level));
}

std::vector<Level> TripleLevels(std::string& summary) {
    constexpr std::array kProps{19002, 19004, 19003};
    Builder builder;
    std::vector<Level> levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        Level& level = levels.emplace_back();
        level.number = number;
        level.board = kFirstTripleBoard + number - 1;
        level.tiles = builder.Build({.tiles = (Ramp(number, 21, 108) + (IsHard(number) ? 12 : 0)) / 3 * 3,
                                     .multiple = 3,
                                     .mostOnTheGround = number < 10 ? 75 : 60,
                                     .pileDepth = number < 10 ? 0 : Ramp(number, 2, 5)});
        auto [position, wins] = BestDeal(level.tiles, number);
        for (std::size_t i = 0; i < level.tiles.size(); ++i) level.tiles[i].face = position.faces[i];
        summary += fmt::format("level {:2}: {:3} tiles, won casually {:3}%\n", number, level.tiles.size(), wins);

        level.reward = fmt::format("{},{}", kCoins, Ramp(number, 2, 5) * (IsHard(number) ? 10 : 5));
        if (IsHard(number)) level.reward += fmt::format(";{},1", kProps[number / 6 % kProps.size()]);
        level.gift = fmt::format(";{},1", kProps[(number / 6 + 1) % kProps.size()]);
    }
    return levels;
}

// ---- Pairs

/// Four by three. The mahjong guide taps the ends of the top row (0, 1), the ends of the middle row (10, 11), and then
/// the two tiles that those hemmed in (5, 4).
Tiles GuideBoard() {
    struct Entry {
        int column, row, face;
    };
    constexpr Entry kEntries[] = {{0, 2, 0}, {3, 2, 0}, {1, 2, 1}, {2, 2, 2}, {2, 1, 3}, {1, 1, 3},
                                  {0, 0, 1}, {1, 0, 4}, {2, 0, 4}, {3, 0, 2}, {0, 1, 5}, {3, 1, 5}};
    Tiles tiles;
    for (Entry entry : kEntries) tiles.push_back({{2 * entry.column - 4, 2 * entry.row}, 1, true, entry.face});
    return tiles;
}

/// With this many more open tiles than faces, a mahjong board still has a pair after the first, whatever the deal.
constexpr int kSpareOpenTiles = 3;

std::vector<Level> PairLevels() {
    Builder builder;
    std::vector<Level> levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        Level& level = levels.emplace_back();
        level.number = number;
        level.board = kFirstPairBoard + number - 1;
        const int wanted = (Ramp(number, 14, 52) + (IsHard(number) ? 6 : 0)) / 2 * 2;
        const int kinds = Ramp(number, 3, 9) + (IsHard(number) ? 1 : 0);
        level.tiles = number == 1 ? GuideBoard()
                                  : builder.Build({.tiles = wanted,
                                                   .multiple = 2,
                                                   .mostOnTheGround = number < 10 ? 100 : 90,
                                                   .leastOpen = kinds + kSpareOpenTiles,
                                                   .leastSupport = 3});

        const int count = static_cast<int>(level.tiles.size());
        if (number > 1) {
            // The game deals these anew; the stored faces are only valid pairs.
            level.iconNumber = kinds;
            for (int i = 0; i < count; ++i) level.tiles[i].face = i / 2 % level.iconNumber;
        }
        level.extraStep = count;
        level.times = {count + 15, count * 3 / 4 + 5, count * 2 + 5};
        const int coins = IsHard(number) ? 10 : 5;
        level.reward = fmt::format("{0},{1};{0},{1};{0},{2}", kCoins, coins, 2 * coins);
    }
    return levels;
}

// ---- Files

std::string BoardFile(const Tiles& tiles) {
    auto stored = [](int coordinate) { return coordinate < 0 ? TileGameUtils::size - coordinate : coordinate; };
    std::vector<std::string> blocks;
    for (const Tile& tile : tiles) {
        blocks.push_back(fmt::format(R"({{"isLook":{},"y":{},"x":{},"floor":{},"card":{}}})", tile.isLook,
                                     stored(tile.at.y), stored(tile.at.x), tile.floor, tile.face));
    }
    return fmt::format("{{\"blocks\":[\n{}\n],\"spacePercent\":[40,0,60],\"levels\":[{{}}]}}\n",
                       fmt::join(blocks, ",\n"));
}

/// Coins and a hint for the word game, and what the mode adds.
std::string GiftOf(const Level& level) {
    constexpr int kFirstHint = 11;
    if (!IsCheckpoint(level.number)) return "";
    return fmt::format("{},{};{},1{}", kCoins, Ramp(level.number, 3, 10) * 10, kFirstHint + level.number / 6 % 3,
                       level.gift);
}

std::string CalendarSheet(const std::vector<Level>& levels) {
    std::string sheet =
        "Id,LevelReward,Checkpoint,CheckpointReward,HardMark,Chessboard,Scale,ReplayCoin,"
        "PlayonCoin1,PlayonCoin2,PlayonCoin3,PlayonCoin4,IconNumber,ExtraStep,Time1,Time2,Time3\n";
    for (const Level& level : levels) {
        sheet +=
            fmt::format("{},\"{}\",{:d},\"{}\",{:d},{},1,{},50,100,150,200,{},{},{}\n", level.number, level.reward,
                        IsCheckpoint(level.number), GiftOf(level), IsHard(level.number), level.board,
                        Ramp(level.number, 3, 8) * 10, level.iconNumber, level.extraStep, fmt::join(level.times, ","));
    }
    return sheet;
}

std::string TriggeredSheet(const std::vector<Level>& levels) {
    std::string sheet = "Id,Chessboard,Scale,HardMark,IconNumber,ExtraStep,Time1,Time2,Time3\n";
    for (const Level& level : std::span(levels).first(kTriggeredLevelCount)) {
        sheet += fmt::format("{},{},1,{:d},{},{},{}\n", level.number, level.board, IsHard(level.number),
                             level.iconNumber, level.extraStep, fmt::join(level.times, ","));
    }
    return sheet;
}

void AddFiles(Content& content, std::string_view tab, const std::vector<Level>& levels) {
    for (const Level& level : levels) content.files[fmt::format("tiles/{}.json", level.board)] = BoardFile(level.tiles);
    // A player's group can change, and their progress stays, so both groups get the same levels.
    for (std::string_view group : {"", "B"}) {
        content.files[fmt::format("sheets/TileLevelConfig_{}{}.csv", tab, group)] = CalendarSheet(levels);
    }
    content.files[fmt::format("sheets/TileNewLevelConfig_{}.csv", tab)] = TriggeredSheet(levels);
}

}  // namespace

Content Generate() {
    Content content;
    AddFiles(content, "Sheet1", TripleLevels(content.summary));
    AddFiles(content, "SheetFlip", PairLevels());
    return content;
}

}  // namespace pemmle::tilegen
