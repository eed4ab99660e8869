// What the three hint buttons share: their count or price, and paying with a free hint, with coins, or not at all.
#pragma once

#include "analytics/eventlog/report_data_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/utils/date_time.h"

namespace pemmle {

class BaseGame;
class HintHalfComp;
class Text;
enum class PropType;

/// The time left of a sale that ends then, as every clock to a deadline counts it: hours, minutes and seconds, the
/// hours going on past a day ("30:00:00").
std::string SaleCountdown(LocalTime end);
/// Until what `SaleCountdown` shows has changed, on the wall clock whatever the time scale.
Wait SaleCountdownTick(LocalTime end);

class HintBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// At the start of every level.
    void InitStatus(Ref<BaseGame> game);
    /// Shows the free count while there is one, and otherwise the price.
    virtual void CheckRemainCount();
    /// Brings the price up to date, and answers when its sale ends.
    LocalTime CheckHintHalf();
    /// While a tutorial lays its own copy over the button, the button shows neither its count, nor its price, nor its
    /// sale.
    void SetCoveredByGuide(bool covered);

protected:
    explicit HintBase(PropType type) : type(type) {}

    int FreeCount() const;
    int Price() const;
    bool CanAfford() const;
    /// False before the first level, and from a level's last word on.
    bool IsLevelInPlay() const;
    /// Whether the count or the price belongs on the button just now.
    virtual bool ShowsCost() const { return true; }

    /// Takes a free hint or else the price, and reports it. With `onTheHouse`, nothing is taken.
    HintReport Pay(bool onTheHouse = false);
    void ReportFreeUse() const;
    /// For a player who cannot pay. False when the shop is open already.
    bool OpenShop() const;

    Ref<BaseGame> baseGame;

private:
    void TakeFreeHint();
    void TakeCoins(int price);

    PropType type;
    bool coveredByGuide = false;
    Ref<Text> remainCount, hintCost;
    Ref<SceneObject> skillCountObject, coinsObject;
    Ref<HintHalfComp> hintHalfComp;  ///< optional
};

/// The countdown of a sale on a hint button. Enabled, it looks for a sale; without one it disables itself.
class HintHalfComp : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Tick();
    /// False, and disabled, once the sale is over.
    bool SetHintTime();

    Ref<HintBase> hintBase;
    Ref<SceneObject> hintHalfObject;
    Ref<Text> hintHalfTime;
    RoutineHandle ticking;
};

}  // namespace pemmle
