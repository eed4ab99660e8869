// Rests a button after a click.
#pragma once

#include "engine/widgets/button.h"

namespace pemmle {

// TODO(ui)
class ButtonCD : public Component {
public:
    static void DoButtonCD(Ref<Button> /*btn*/, float /*cdTime*/) {}
};

}  // namespace pemmle
