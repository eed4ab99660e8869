// Plays the clips of an .anim.xml file on an object and those below it. docs/animation.md describes the file.
//
//     <Animator clips="window"/>
//     animator->SetTrigger("hide");
//     co_await Seconds(animator->ClipLength("hide"));
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

struct AnimationClip;
struct AnimationSet;
struct AnimationState;
class Pose;

/// A change of state shows its first pose at once. One asked for while the animator is not running waits until it is.
/// Disabling the component freezes the pose; deactivating the object returns it to rest and to the default state.
/// Triggers, parameters and states that the file does not know change nothing.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    /// Takes the clips of another file and starts over.
    void SetClips(Asset<AnimationSet> value);

    /// Follows the file's rule for the trigger; without one, plays the state or clip of that name.
    void SetTrigger(std::string_view name);
    /// Takes back a trigger that is still waiting.
    void ResetTrigger(std::string_view name);
    /// A change follows the file's rule for the new value; without one, true plays the state or clip of that name.
    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;

    /// Plays a state or clip from a fraction of its length: 1 jumps to its end.
    void Play(std::string_view name, float normalizedTime = 0);
    /// Calls `done` when it has played through once, unless another state interrupts it. For an unknown name that is
    /// on the next frame.
    void Play(std::string_view name, Action<> done);

    /// Empty before anything has played.
    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    /// Whether the current clip still has time to run, as a looping one always does.
    bool IsPlaying() const;

    /// These also take the name of a state, for its clip.
    bool HasClip(std::string_view name) const;
    /// Seconds; 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    std::vector<std::string> ClipNames() const;
    /// Still between clips, and while the clip holds its pose with no event or end to come; a clip that loops and
    /// moves keeps it moving, unless its state rests after some passes, or a window hides it whole.
    double StillFor() const override;
    /// Whether a state that rests after some passes is resting.
    bool IsResting() const { return restingBefore != nullptr; }

    float speed = 1;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Request {
        const AnimationState* state = nullptr;
        float normalizedTime = 0;
        Action<> done;
        std::string trigger;
        bool chained = false;  ///< where the last state's pass led, which goes on counting passes
    };

    const AnimationState* FindState(std::string_view name) const;
    const AnimationState* LatestState() const { return waiting ? waiting->state : state; }
    void Ask(Request request);
    void Enter(Request request);
    void EnterFirstState();
    void Advance(float seconds);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void FinishPass();
    void Reset();
    /// At the end of a pass that `upcoming` would follow: whether it rests instead, and if so begins the rest.
    bool RestsBefore(const AnimationState& upcoming);
    /// Ends a rest that is over. The pass that follows shows its first pose in this frame.
    void WakeIfDue(Cover cover);
    double Clock() const;
    /// When a rest that ends by itself is over.
    double AgainAt() const;
    /// Whether the state stands where it is under that cover.
    bool HoldsUnder(Cover cover) const;

    Asset<AnimationSet> clips;
    std::string firstState;  ///< in place of the file's default
    std::unique_ptr<Pose> pose;
    std::map<std::string, int, std::less<>> parameters;
    std::optional<Request> waiting;

    const AnimationState* state = nullptr;
    Action<> onDone;
    float time = 0;
    bool fresh = false;  ///< events at `time` itself have not fired yet
    bool finished = false;
    std::int64_t enteredFrame = 0;
    int entries = 0;  ///< tells when a callback has changed the state

    // A state with passes counts them since the player last did something, and rests before the one past the last.
    int passesPlayed = 0;
    std::uint64_t doingsSeen = 0;
    const AnimationState* restingBefore = nullptr;
    double restedAt = 0;
};

}  // namespace pemmle
