// Small buttons that lead to the store from other screens.
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/purchaser_manager.h"

namespace pemmle {
namespace {

/// Opens the shop, for a player who has never bought anything.
class ButtonNoAds : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields.Handler("OnClick", this, &ButtonNoAds::OnClick);
    }

protected:
    void OnStart() override {
        const PlayerData& player = DataManager::PlayerData();
        // Returns before listening, as a button that starts hidden has nothing left to react to.
        if (player.IsRemoveAd() || player.IsBuy()) return button->SetActive(false);
        // Covers ad removal that arrives while the button is on screen. Another purchase hides it
        // only when `OnStart` next runs.
        EventDispatcher::AddEventListener(GlobalEvents::RemoveAd, {this, [this] { button->SetActive(false); }});
    }

private:
    // `Map` as the source keeps `ShopDialog::OnOpen` from reporting a shortage of coins.
    void OnClick() { ShopDialog::Open(ShopDialog::OpenSource::Map); }

    Ref<SceneObject> button;
};

// Passes the click on to the purchaser manager and keeps no state; the outcome of the restore is
// not handled here.
class ButtonRestore : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("OnClick", this, &ButtonRestore::OnClick); }

private:
    void OnClick() { AppEngine::SPurchaserManager->RestorePurchases(); }
};

}  // namespace

PEMMLE_COMPONENT(ButtonNoAds);
PEMMLE_COMPONENT(ButtonRestore);

}  // namespace pemmle
