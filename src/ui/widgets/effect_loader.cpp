/*
 * Instantiates the prefab for an effect type under a given root, which for the component is its
 * own object.
 */
#include "ui/widgets/effect_loader.h"

#include "data/assets/res_mgr.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(EffectLoader);

void EffectLoader::Describe(Fields& fields) {
    fields("effectType", effectType);
}

Ref<SceneObject> EffectLoader::LoadEffect(EffectType type, Ref<SceneObject> root) {
    if (type == EffectType::GetReward) return ResMgr::Instantiate("Effect_GetReward.prefab", root);
    // OnStart drops the result, so there this log is the only sign.
    Log::Error("GetEffectPath: Invalid EffectType: {}", EnumName(type));
    return nullptr;
}

}  // namespace pemmle
