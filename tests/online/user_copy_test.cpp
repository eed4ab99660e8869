/*
 * Checks the user store that the game talks to in place of a remote database. Changes made through
 * CreateUser and ChangeUserValue reach the registered watchers as snapshots when frames run, and a
 * download reads a user back or reports failure.
 */
#include "engine/net/http.h"
#include "online/synchro_script.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using namespace SynchroScript;

class UserCopy : public EngineTest {
protected:
    Action<const DataSnapshot&> Hear(std::string what) {
        // Key and JSON are joined without a space, so key a with value 1 is heard as "added a1".
        return {this, [this, what](const DataSnapshot& node) { heard.push_back(what + " " + node.key + node.json); }};
    }

    std::vector<std::string> heard;
};

TEST_F(UserCopy, WatchersHearOfEachChangeOnALaterFrame) {
    OnValueChanged(Hear("value"), "bob");
    OnValueChanged_child("ann", "bag", {Hear("added"), Hear("changed"), Hear("removed")});
    CreateUser("ann", R"({"bag":{"a":1,"b":2}})", kUserRoot);
    ChangeUserValue("ann", "bag/a", "x", kUserRoot);
    // The second copy of ann has the same a and lacks b, so only a removal is heard. The text for
    // bob that cannot be parsed is heard as null.
    CreateUser("ann", R"({"bag":{"a":"x"}})", kUserRoot);
    CreateUser("bob", "not JSON", kUserRoot);
    EXPECT_TRUE(heard.empty());
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("value bobnull", "added a1", "added b2", "changed a\"x\"", "removed b2"));
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns its copy

TEST_F(UserCopy, IsReadOnlyWithANetwork) {
    CreateUser("ann", "{}", kUserRoot);  // the store outlives a test, as a server outlives the game
    ChangeUserValues({{"UserData/ann/name", "Ann"}});
    for (bool reachable : {true, false}) {
        Http::SetReachable(reachable);
        // A failed download calls back with a null node, so the callback must test it before
        // reading.
        DownLoadString("ann", {this, [this](const auto& node) { heard.push_back(node ? node->json : "failed"); }});
        Frames();
    }
    EXPECT_THAT(heard, testing::ElementsAre(R"({"name":"Ann"})", "failed"));
}

}  // namespace
}  // namespace pemmle
