// Steps for scenarios that play tile levels.
#pragma once

#include <map>
#include <numeric>
#include <span>

#include "support/scenario.h"

namespace pemmle::tile_scenario {

using nlohmann::json;

// Days in a week of each kind.
inline constexpr char kPlayOnWeek[] = "2024-01-23T12:00:00Z";
inline constexpr char kRollBackWeek[] = "2024-01-02T12:00:00Z";
inline constexpr char kFlipWeek[] = "2024-01-09T12:00:00Z";
inline constexpr char kMahjongWeek[] = "2024-01-16T12:00:00Z";

// The level has to be at least 1. Level 3 gives the passed levels 1 and 2, stored as the text
// "[1,2]"; level 1 stores "[]".
inline LaunchSetup AtTileLevel(const char* week, int level) {
    std::vector<int> passed(level - 1);
    std::iota(passed.begin(), passed.end(), 1);
    LaunchSetup setup = AtLevel(30).At(week).With("TileGameCurLevelIndex", level).With("TileGameMaxLevelIndex", level);
    for (std::string guide : {"ActivityOpen", "RepeatPlay", "QuickEnterLevel", "CheckPointGift", "LevelPass", "Rules",
                              "Props", "FlipRules", "FlipProps", "MajiangRules", "MajiangProps"}) {
        // Written straight into this setup, as With would make a new copy for each key.
        setup.prefs["TileGameGuide" + guide] = 0;
    }
    return setup.With("TileGameOpenedGifts", json(passed).dump()).With("remove_ads", 1);
}

inline void OpenLevel(RunningGame& game) {
    game.WaitForHome();
    // Tap waits for its button by itself, so the steps need no waits between them.
    game.Tap("TileEntrance");
    game.Tap("Start");
    game.WaitForPage("UITileGameMain");
    game.Wait(1);
}

inline RunningGame Play(LaunchSetup setup) {
    RunningGame game = Launch(std::move(setup));
    OpenLevel(game);
    return game;
}

// Kill notes the clock, so the game resumes at the time it was killed, with only what it had
// stored by then.
inline void KillAndResume(RunningGame& game) {
    game.Kill();
    game.Relaunch();
    OpenLevel(game);
}

/// Waits for a guide, and taps through its steps.
inline void FollowGuide(RunningGame& game) {
    game.WaitForButton("Guide/Shade");
    // The hole is preferred when there is one. A second of game time passes after each tap, before
    // the look that decides whether another step follows.
    for (; game.HasButton("Guide/Shade"); game.Wait(1)) game.Tap(game.HasButton("Hole") ? "Hole" : "Guide/Shade");
}

inline json Tiles(RunningGame& game) {
    return game.State()["tiles"];
}

inline std::map<int, std::vector<json>> FreeTilesByFace(RunningGame& game) {
    std::map<int, std::vector<json>> faces;
    for (const json& tile : Tiles(game)) {
        if (tile["free"]) faces[tile["face"]].push_back(tile);
    }
    return faces;
}

/// Taps `count` free tiles of one face. False when no face has so many.
inline bool TapEquals(RunningGame& game, std::size_t count) {
    for (const auto& [face, tiles] : FreeTilesByFace(game)) {
        if (tiles.size() < count) continue;
        // The positions were all read before the first tap. With a count of 3, two free tiles of
        // face 2 and three of face 5, face 2 is passed over and face 5 is tapped.
        for (const json& tile : std::span(tiles).first(count)) game.Tap(tile["x"], tile["y"]);
        return true;
    }
    return false;
}

// The preference holds JSON as text, so it is parsed a second time. A key that is not stored
// throws, as null is no string.
inline json Saved(RunningGame& game, const char* key) {
    return json::parse(game.Prefs()[key].get<std::string>());
}

inline void Win(RunningGame& game) {
    game.Solve();
    game.WaitForPage("UITileGameSuccess");
}

}  // namespace pemmle::tile_scenario
