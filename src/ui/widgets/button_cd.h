// A pause after each click of a button.
#pragma once

#include "engine/widgets/button.h"

namespace pemmle {

/// For the button on its object, which it adds if need be.
class ButtonCD : public Component {
public:
    void Describe(Fields& fields) override;

    /// The button takes no clicks for that many seconds. An empty one is ignored.
    static void DoButtonCD(Ref<Button> btn, float cdTime);

protected:
    void OnStart() override;

private:
    float cdTime = 1;
};

/// The button on the object; an added one does not move when pressed.
Button& GetOrAddPlainButton(SceneObject& object);

}  // namespace pemmle
