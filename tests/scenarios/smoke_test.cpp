// The shortest ways into the game. If these fail, every other scenario does.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace pemmle {

TEST(Smoke, ALaterRunOpensHome) {
    auto game = Launch(AtLevel(27).WithCoins(1240));
    game.WaitForHome();
    EXPECT_TRUE(game.HasButton("Level 27"));
    EXPECT_TRUE(game.HasText("1,240"));
}

}  // namespace pemmle
