// The coin display. The piece `CoinBalance` puts one in the top right corner of a screen.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;
enum class RubyAniType;

/// What a counter shows when one of `inFlight` coins lands, `arriving` coins being still to count in: an even share
/// of them, rounded down, and the rest with the last coin. So it never shows coins whose flight has not ended.
int ShareOfLanding(int arriving, int inFlight);

/// It counts to the new balance when a change is announced. Coins that are announced while coins fly to it are
/// counted in as those land, each bringing its share; a debit, or coins announced while none fly, count at once.
class CurrencyBalance : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where flying coins land.
    Ref<SceneObject> coinPos;

    /// The coins still flying to the counters.
    static int CoinsInFlight();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CoinToCounter;
    static void CoinSetOff();
    static void CoinLanded();

    void OnBalanceChanged(int amount, RubyAniType type);
    void OnCoinLanded(int inFlight);
    /// Counts to what the balance shows less the coins still to land.
    void CountTo(float seconds);
    void Show(int coins);
    void OpenShop();

    Ref<Text> balanceText;
    int shown = 0;
    int arriving = 0;  ///< announced, and still to be brought in by landing coins
    Tween counting;
};

/// On a coin that flies to the coin counter: it has set off when it comes into the scene, and has landed when it goes,
/// as flying coins go when they arrive. One that a change of scene takes away counts as landed.
class CoinToCounter : public Component {
protected:
    void OnEnable() override { CurrencyBalance::CoinSetOff(); }
    void OnDisable() override { CurrencyBalance::CoinLanded(); }
};

}  // namespace pemmle
