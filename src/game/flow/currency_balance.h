// The coin display. The piece `CoinBalance` puts one in the top right corner of a screen.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;
enum class RubyAniType;

/// It counts to the new balance when a change is announced, which for a reward is when the coins land.
class CurrencyBalance : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where flying coins land.
    Ref<SceneObject> coinPos;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBalanceChanged(int amount, RubyAniType type);
    void Show(int coins);
    void OpenShop();

    Ref<Text> balanceText;
    int shown = 0;
    Tween counting;
};

}  // namespace pemmle
