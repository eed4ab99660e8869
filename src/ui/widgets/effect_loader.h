// Puts a ready-made effect into a screen.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

/// Loads its own `effectType` when it starts.
class EffectLoader : public Component {
public:
    /// Only `GetReward` has an effect.
    enum class EffectType { GetReward, ClaimProp, ClaimGold, ClaimTheme, WheelTrail };

    void Describe(Fields& fields) override;

    /// Empty, which is logged, for a type without an effect.
    static Ref<SceneObject> LoadEffect(EffectType type, Ref<SceneObject> root);

protected:
    void OnStart() override { LoadEffect(effectType, Object()); }

private:
    EffectType effectType = EffectType::GetReward;
};

}  // namespace pemmle
