// The shop, and what it shares with the promotion windows.
//
//     ShopDialog::Open(ShopDialog::OpenSource::NormalHint);
//
// The shop has two layouts, and the setting "shop.layout" names the one its window is built from: "EStoreDialog" lists
// every offer of the server's list, "EStoreDialogAToD" only the current one, on the older cards.
#pragma once

#include <string>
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
    bool isBuySuccess = false;

private:
    void OnPurchaseSucceed(const IapProductConfig_Data&);
    void OnPurchaseEnded();
    void SetCloseButtonCanClick();

    Ref<Button> CloseButton;
    Ref<SceneObject> loadingObj;  ///< optional
    RoutineHandle closeLock;
};

class ShopDialog : public ShopBaseDialog {
public:
    enum class OpenSource { Map, Setting, BuyLife, NormalHint, SpecificHint, MultiHint };

    /// Where the shop was last opened from. Openers set it, and reports read it.
    static inline OpenSource Source = OpenSource::Map;

    /// Sets `Source` and opens the shop, unless it is open.
    static void Open(OpenSource source);
    /// The address of the layout that the shop's window is built from.
    static std::string LayoutAddress();

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void CloseByBackPress() override { CloseButtonClick(); }

    /// Puts in the cards.
    virtual void Build();
    /// Whether the data SDK hears of the shop opening and closing.
    virtual bool ReportsToDataSdk() const { return true; }

    /// Adds one card of `card` under `parent` for each product, and the first `ShopBaseItem` of each sells it.
    void AddCards(const Asset<Layout>& card, SceneObject& parent, const std::vector<IapProductConfig_Data*>& products);

    /// The parent of the offers and ad removal.
    Ref<SceneObject> ContentTrans;

private:
    void ShowSaleItem(const Asset<Layout>& card);
    /// Leaves the shop, for the offer of a video when there is one.
    void CloseButtonClick();

    /// The parents of the coin packs and of the gift packs.
    Ref<SceneObject> NormalParentTrans, NormalGiftParentTrans;
};

/// The older shop: the current offer alone, the gift packs whether bought or not, and the older cards.
class ShopDialogAToD : public ShopDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Build() override;
    bool ReportsToDataSdk() const override { return false; }

private:
    /// The parent of the coin packs.
    Ref<SceneObject> ChildContentTrans;
};

}  // namespace pemmle
