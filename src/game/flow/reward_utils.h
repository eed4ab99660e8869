// Makes the labels that stand for rewards, and lends its frames to whoever counts down to one.
#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/layout/layout.h"

namespace pemmle {

class RewardUtils : public Component {
public:
    /// The scene's; empty when it has none.
    static Ref<RewardUtils> Instance();

    void Describe(Fields& fields) override;

    /// A new label, which shows `num` if there is one. Empty for a type without a template.
    Ref<SceneObject> GetRewardObj(int type, std::optional<int> num = {}) const;

    Action<> UpdateAction, OneSecondAction;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine TickEverySecond();

    /// By type.
    std::vector<Asset<Layout>> Gift_Item;
};

}  // namespace pemmle
