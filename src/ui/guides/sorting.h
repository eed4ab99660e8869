// How the game's canvases stack, and lifting a part of the scene above a tutorial's mask.
//
// From back to front:
//     "Default"          the scenes, with the hints' shade and the tutorials' mask in their places in the tree
//     "MyLineRenderer"   a swipe line that sorts by itself
//     "UI"               10 what a tutorial lifts, 15 the pan, 18 flying letters, 20 tutorial boards, 100 windows
//     "Normal", "UI2"    what a tutorial lifts above the windows
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle::Sorting {

struct Level {
    const char* layer;
    int order;
};

inline constexpr Level kLifted{"UI", 10};
inline constexpr Level kPan{"UI", 15};
inline constexpr Level kAboveAll{"UI2", 200};

/// Once, before anything is drawn.
void SetUpLayers();

/// The object stays where it is in the tree, so it keeps its place, its animations and its handlers.
void Lift(SceneObject& object, Level level = kLifted);
/// An object that is gone is passed over.
void Lower(Ref<SceneObject> object);

}  // namespace pemmle::Sorting
