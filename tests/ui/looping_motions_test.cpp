// Every looping motion that a shipped layout can play moves on screen under the resting frame loop, and one that rests
// after some passes plays again: by itself after a while, or at the player's next touch.
#include <set>

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "layout_pieces.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

/// Longer than the longest pass of a shipped loop and the pause that follows it.
constexpr double kWatchSeconds = 14;
/// Longer than any loop's passes before it rests.
constexpr double kSettleSeconds = 40;
/// Longer than the longest while after which a rest ends by itself.
constexpr double kAgainSeconds = 25;
/// A motion that moves at all moves in more frames than this in the time it is watched.
constexpr int kFewestMovingFrames = 5;

/// An animator that a shipped layout holds, on its object and what lies below it.
struct Candidate {
    std::string where;  ///< the layout and the object
    Ref<Animator> animator;
};

class LoopingMotions : public EngineTest {
protected:
    /// Every animator in the shipped layouts. The layouts are copied under an inactive object, so that no hook asks for
    /// a running game.
    std::vector<Candidate> Candidates() {
        std::vector<Candidate> found;
        auto collect = [&](const std::string& file, const SceneObject& root) {
            for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Include::Inactive)) {
                found.push_back({fmt::format("{}: {}", file, animator->Object().Path()), animator});
            }
        };
        for (const AssetFile& file : Assets::List<Layout>()) {
            if (!IsLayoutPiece(file)) collect(file.name, Clone(*Assets::Load<Layout>(file.name)->root, shelf));
        }
        for (const AssetFile& file : Assets::List<SceneLayout>()) {
            collect(file.name, Clone(*Assets::Load<SceneLayout>(file.name)->root, shelf));
        }
        return found;
    }

    /// Moves the animator's object onto the screen with only what draws it and fades it, so that no game hook runs and
    /// nothing else moves.
    void PutOnScreen(Animator& animator) {
        SceneObject& object = animator.Object();
        Strip(object, animator);
        object.SetParent(screen);
        object.SetActive(true);
    }

    /// Animators below the one watched are only kept still, for they are watched in their turn.
    static void Strip(SceneObject& object, const Animator& watched) {
        for (const Ref<SceneObject>& child : object.Children()) Strip(*child, watched);
        std::vector<Ref<Component>> others;
        for (const auto& component : object.Components()) {
            Component* each = component.get();
            if (auto* animator = dynamic_cast<Animator*>(each)) {
                animator->SetEnabled(animator == &watched);
                continue;
            }
            // What code fades in shows as it would once faded in.
            if (auto* group = dynamic_cast<CanvasGroup*>(each)) group->alpha = 1;
            const bool draws = dynamic_cast<Graphic*>(each) && !dynamic_cast<Particles*>(each);
            if (!draws && !dynamic_cast<CanvasGroup*>(each) && !dynamic_cast<Canvas*>(each)) others.emplace_back(each);
        }
        for (const Ref<Component>& each : others) DestroyNow(each);
    }

    /// Rests as the window does, one frame for all the time until something is due, and counts the frames that
    /// changed the picture.
    int FramesDrawnWhileResting(double seconds) {
        int drawn = 0;
        for (double left = seconds; left > 1e-9;) {
            // At least a frame, even for the last sliver of the time.
            constexpr auto kFrame = static_cast<double>(Time::kFrameTime);
            const double still = std::clamp(Loop::StillFor(), kFrame, std::max(left, kFrame));
            Loop::Step(static_cast<float>(still));
            left -= still;
            if (!renderer.Draw().empty()) ++drawn;
        }
        return drawn;
    }

    /// The player's touch, away from everything.
    void Touch() {
        Input::FeedPointerDown({1, 1});
        Input::FeedPointerUp({1, 1});
    }

    SceneObject& shelf = Build(R"(<object active="false"/>)");
    SceneObject& screen = Build(R"(<object stretch="all"><Canvas/></object>)");
    Renderer renderer;
};

TEST_F(LoopingMotions, MoveOnScreenUnderTheRestingLoopAndPlayAgainAfterTheyRest) {
    const std::vector<Candidate> candidates = Candidates();
    ASSERT_GT(candidates.size(), 20u);
    std::set<std::string> seen;  ///< each file of clips and first state once
    int loops = 0, resting = 0;
    for (const Candidate& candidate : candidates) {
        if (!candidate.animator) continue;
        Animator& animator = *candidate.animator;
        PutOnScreen(animator);
        Frames(1);
        renderer.Draw();
        const std::string state(animator.StateName());
        const std::vector<std::string> clips = animator.ClipNames();
        if (!state.empty() && seen.insert(fmt::format("{}/{}", fmt::join(clips, ","), state)).second) {
            SCOPED_TRACE(candidate.where + " plays " + state);
            const int moving = FramesDrawnWhileResting(kWatchSeconds);
            FramesDrawnWhileResting(kSettleSeconds);
            if (animator.IsPlaying()) {
                ++loops;
                EXPECT_GE(moving, kFewestMovingFrames) << "a loop that does not move";
                if (animator.IsResting()) {
                    ++resting;
                    EXPECT_GT(animator.StillFor(), Time::kFrameTime) << "a rest that asks for frames";
                    if (FramesDrawnWhileResting(kAgainSeconds) == 0) {
                        Touch();
                        EXPECT_GE(FramesDrawnWhileResting(kWatchSeconds), kFewestMovingFrames)
                            << "a rest that the player's touch does not end";
                    }
                }
            }
        }
        // Back where the others wait, since it may hold some of them.
        animator.Object().SetParent(shelf);
        Frames(1);
        renderer.Draw();
    }
    // The shared motions alone hold several loops that rest.
    EXPECT_GT(loops, 10);
    EXPECT_GT(resting, 5);
}

}  // namespace
}  // namespace pemmle
