// Puts a clip's values on the objects that it names, and remembers how they were at rest.
#pragma once

#include <map>
#include <optional>

#include "engine/motion/animation_set.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Pose {
public:
    explicit Pose(SceneObject& root) : root(root) {}

    /// A track whose object or graphic is missing is logged as an exception, once, and left out.
    void Show(const AnimationClip& clip, float time);
    /// Returns what the clip changes to rest.
    void Release(const AnimationClip& clip);
    /// The object that the track moves; null until the track has been shown, and where it names no object.
    const SceneObject* ObjectOf(const AnimationTrack& track) const;
    void ReleaseAll();

private:
    /// One animated property. A value that somebody else wrote becomes its new rest.
    template <class T>
    struct Channel {
        const T& Rest(const T& current) {
            if (written != current) rest = current;
            return rest;
        }
        void Write(T& property, const T& value) {
            Rest(property);
            written = property = value;
        }
        void Release(T& property) {
            if (std::exchange(written, std::nullopt) == property) property = rest;
        }

        T rest{};
        std::optional<T> written;
    };

    struct Part {
        Ref<SceneObject> object;
        Ref<Component> fading;
        bool broken = false;
        Channel<Vec2> position;
        Channel<Vec2> scale;
        Channel<float> rotation;
        Channel<float> alpha;
        Channel<Color> color;
        Channel<float> fill;
        Channel<bool> active;
        Channel<Asset<Sprite>> sprite;
    };

    Part& PartFor(const AnimationTrack& track);
    static void Show(Part& part, const AnimationTrack& track, float time);
    /// Everything, when there is no track.
    static void Release(Part& part, const AnimationTrack* track);

    SceneObject& root;
    std::map<std::string, Part> parts;  ///< by path
};

}  // namespace pemmle
