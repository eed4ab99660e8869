// The contents of an .anim.xml file: clips, the states that play them, and the rules that lead from state to state.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"
#include "engine/motion/keyframes.h"

namespace pemmle {

/// What a clip does to one object.
struct AnimationTrack {
    std::string path;  ///< "." is the animator's own object
    bool optional = false;
    std::string source;  ///< file and line, for errors

    Keyframes<Vec2> position;   ///< added to the rest pose
    Keyframes<Vec2> scale;      ///< multiplies the rest pose
    Keyframes<float> rotation;  ///< added to the rest pose
    Keyframes<float> alpha;     ///< multiplies the rest pose
    Keyframes<Color> color;
    Keyframes<float> fill;
    Keyframes<bool> active;
    Keyframes<Asset<Sprite>> sprite;
};

struct AnimationEvent {
    float time = 0;
    std::string handler;
    std::optional<std::string> argument;
    std::string source;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  ///< by time
};

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    bool loop = false;
    std::string next;
    /// With more than 0, the state rests after playing this many times while nobody plays, and under a window at the
    /// end of the pass: a loop at the start of a pass, a state that another leads to before it is entered.
    int passes = 0;
    /// With more than 0, a rest that nothing covers ends after this many seconds, for as many passes again.
    float again = 0;
    /// Under a window it holds where it is, as under one that covers the screen, instead of playing its pass to the
    /// end: for a long, slow leg that a window should stop at once.
    bool holds = false;
};

struct AnimationRule {
    std::string name;          ///< of the trigger or parameter
    std::optional<int> value;  ///< none for a trigger
    std::string from;          ///< empty for any state
    std::string play;
};

struct AnimationSet {
    static constexpr std::array kExtensions{".anim.xml"};
    static Asset<AnimationSet> Load(const AssetFile& file);
    /// `name` stands for the file in errors, which are `AssetError`s.
    static Asset<AnimationSet> Parse(std::string_view xml, std::string name = "clips");

    const AnimationState* Find(std::string_view name) const;
    /// Where a trigger, or a parameter's new value, leads from the state `from`. Null when nowhere.
    const AnimationState* Follow(std::string_view name, std::optional<int> value, const AnimationState* from) const;

    std::map<std::string, AnimationState, std::less<>> states;  ///< every clip is a state too
    std::vector<AnimationRule> rules;
    std::string defaultState;
};

}  // namespace pemmle
