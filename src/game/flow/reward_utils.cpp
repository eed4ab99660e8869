/*
 * Creates reward labels from templates indexed by type, and passes its own frame updates and a
 * one-second beat on to two public actions.
 */
#include "game/flow/reward_utils.h"

#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "ui/dialogs/gift_item.h"

namespace pemmle {

PEMMLE_COMPONENT(RewardUtils);

Ref<RewardUtils> RewardUtils::Instance() {
    return Scenes::FindOfType<RewardUtils>();
}

void RewardUtils::Describe(Fields& fields) {
    fields("Gift_Item", Gift_Item);
}

Ref<SceneObject> RewardUtils::GetRewardObj(int type, std::optional<int> num) const {
    // With three templates, types 0 to 2 pass; the signed size keeps the comparison right for an
    // int.
    if (type < 0 || type >= std::ssize(Gift_Item)) return nullptr;
    SceneObject& label = Instantiate(Gift_Item[type], nullptr);
    if (num) label.Get<GiftItem>()->SetText(std::to_string(*num), /*fitSize=*/false);
    return label;
}

void RewardUtils::OnEnable() {
    StartRoutine(TickEverySecond());
}

void RewardUtils::Update() {
    UpdateAction();
}

Routine RewardUtils::TickEverySecond() {
    for (;;) {
        // The wait comes first, so the first beat falls a second after enabling.
        co_await Seconds(1);
        OneSecondAction();
    }
}

}  // namespace pemmle
