// Shortcuts over scene objects and labels.
//
// The engine has the rest: `Graphic::SetAlpha`, `Placement::depth`, `Random::Shuffle`, `Clone`, `DestroyChildren`.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;

/// A part that a layout leaves out is passed over.
namespace CommUtil {

/// Shows or hides the component's object.
void SetActive(Ref<Component> component, bool active);
/// The same for that object's parent.
void SetParentActive(Ref<Component> component, bool active);

}  // namespace CommUtil

namespace CExtension {

/// Sets the object's label, if it has one.
void SetText(Ref<SceneObject> object, std::string value);

}  // namespace CExtension

namespace MethodExtention {

/// Sets the label's text; one that does not fit is cut and ends in an ellipsis.
void SetTextWithEllipsis(Text& label, const std::string& value);

}  // namespace MethodExtention

/// Destroys its object after a while, or as soon as it is hidden. For effects.
class DlayDestroy : public Component {
public:
    void Describe(Fields& fields) override;

    float dlayTime = 5;

protected:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace pemmle
