// The shortest ways into the game. If these fail, every other scenario does.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace pemmle {

TEST(Smoke, TheFirstRunOpensLevelOne) {
    auto game = Launch(NewPlayer());
    game.WaitForScene("PlayScene1080P");
    game.WaitForText("Level 1");
}

TEST(Smoke, ALaterRunOpensHomeAndEntersALevel) {
    auto game = Launch(AtLevel(27).WithCoins(1240));
    game.WaitForHome();
    EXPECT_TRUE(game.HasButton("Level 27"));
    EXPECT_TRUE(game.HasText("1,240"));
    game.EnterLevel();
    EXPECT_TRUE(game.HasText("Level 27"));
}

}  // namespace pemmle
