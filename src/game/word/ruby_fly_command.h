// Flies reward coins from an object to the coin display, and goes on when the screen that asked has closed.
//
//     CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, chest});
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/commands/command_binder.h"

namespace pemmle {

enum class RubyType {
    single,  ///< a row of coins
    stack,   ///< a burst that scatters first
};

struct RubyFlyData {
    RubyType rubyType = RubyType::single;
    Ref<SceneObject> inTransform;
};

class RubyFlyCommand : public ICommand {
public:
    using RubyFlyData = pemmle::RubyFlyData;

    void Execute() override;
};

/// On a reward star that has flown.
class RubyFly : public Component {
public:
    /// Fades it away after `time` seconds.
    void DelayDestroy(float time);
};

}  // namespace pemmle
