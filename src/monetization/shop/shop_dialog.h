// The shop, and what it shares with the promotion windows.
//
//     ShopDialog::Open(ShopDialog::OpenSource::NormalHint);
#pragma once

#include <vector>

#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

class Button;
struct IapProductConfig_Data;
struct Layout;

/// A window that sells. It follows the store's events with a loading indicator and a lock on its close button.
class ShopBaseDialog : public UIWindowBase {
public:
    static const char* ShopPrefab() { return UIKeys::EStoreDialog; }

    void Describe(Fields& fields) override;

    void StartLoading();
    void StopLoading();
    /// Locks the close button until the store answers, or for a few seconds.
    void CloseInteractable();

protected:
    void OnOpen() override;

    /// Whether any purchase has succeeded while the window was open.
    bool isBuySucc = false;

private:
    void OnPurchaseSucceed(const IapProductConfig_Data&);
    void OnPurchaseEnded();
    void SetCloseButtonCanClick();

    Ref<Button> CloseButton;
    Ref<SceneObject> loadingObj;  ///< optional
};

class ShopDialog : public ShopBaseDialog {
public:
    enum class OpenSource { Map, Setting, BuyLife, NormalHint, SpecificHint, MultiHint };

    /// Where the shop was last opened from. Openers set it, and reports read it.
    static inline OpenSource Source = OpenSource::Map;

    /// Sets `Source` and opens the shop, unless it is open.
    static void Open(OpenSource source);

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void CloseByBackPress() override { CloseButtonClick(); }

private:
    void Build();
    void ShowSaleItem(const Asset<Layout>& card);
    void AddCards(const Asset<Layout>& card, SceneObject& parent, const std::vector<IapProductConfig_Data*>& products);
    /// Leaves the shop, for the offer of a video when there is one.
    void CloseButtonClick();

    /// The parents of the offers and ad removal, of the coin packs and of the gift packs.
    Ref<SceneObject> ContentTrans, NormalParentTrans, NormalGiftParentTrans;
};

}  // namespace pemmle
