// Shortcuts over scene objects, labels, scroll views and chance.
//
// The engine has the rest: `Graphic::SetAlpha`, `Placement`, `Random::Shuffle`, `Clone`, `DestroyChildren`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class CanvasGroup;
class ScrollView;
class Text;

/// A part that a layout leaves out is passed over.
namespace CommUtil {

/// Shows or hides the component's object.
void SetActive(Ref<Component> component, bool active);
/// The same for that object's parent.
void SetParentActive(Ref<Component> component, bool active);
/// And for the parent's parent.
void SetParent2Active(Ref<Component> component, bool active);
/// Shows the group and lets it be touched, or neither.
void SetVisible(CanvasGroup& group, bool visible);

/// Whether the screen is as wide as a tablet's, or at least twice as high as it is wide.
bool IsPad();
bool IsSpecialScreen();

/// `count` of the items, by chance; all of them, in order, when there are no more than that.
template <class T>
std::vector<T> RandomFromList(std::vector<T> items, std::size_t count) {
    if (count >= items.size()) return items;
    Random::Shuffle(items);
    items.erase(items.begin() + count, items.end());
    return items;
}

/// Takes one item out of a list that is not empty.
template <class T>
T RandomOneFromList(std::vector<T>& items) {
    auto place = items.begin() + (&Random::Pick(items) - items.data());
    T picked = std::move(*place);
    items.erase(place);
    return picked;
}

}  // namespace CommUtil

namespace GameExtensions {

/// `number`, give or take `delta`, or that share of itself.
float Delta(float number, float delta);
float DeltaPercent(float number, float percent);
/// Turns the object's top towards a point in the world, and then `angle` further.
void LookAt2D(SceneObject& object, Vec2 target, float angle = 0);

}  // namespace GameExtensions

namespace CExtension {

/// Sets the object's label, if it has one.
void SetText(Ref<SceneObject> object, std::string value);
/// Shows `prefix` and "02:05", the minutes and seconds. Whole hours are dropped.
void SetTimeText(Text& label, std::string_view prefix, int seconds);

}  // namespace CExtension

namespace MethodExtension {

/// Sets the label's text; one that does not fit is cut and ends in an ellipsis.
void SetTextWithEllipsis(Text& label, const std::string& value);

/// Glides to the top, but jumps to the bottom.
void ScrollToTop(ScrollView& view);
void ScrollToBottom(ScrollView& view);
/// The box around `source`, in the space of `target`.
Rect TransformBoundsTo(Ref<SceneObject> source, const SceneObject& target);
/// `distance` as a share of how far the view can scroll along that axis; 0 when it cannot.
float NormalizeScrollDistance(const ScrollView& view, int axis, float distance);
/// Glides to half the scroll range below the position that has `target` in the middle.
void ScrollToCenter(ScrollView& view, SceneObject& target);

}  // namespace MethodExtension

/// Destroys its object after a while, or as soon as it is hidden. For effects.
class DelayDestroy : public Component {
public:
    void Describe(Fields& fields) override;

    float delayTime = 5;

protected:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace pemmle
