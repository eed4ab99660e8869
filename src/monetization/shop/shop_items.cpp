/*
 * Fills a product card from a sheet row, starts the purchase when its button is pressed, and
 * afterwards shows what was bought. `Bind` has to come first: it stores the row and runs the
 * virtual `Initialize`, which the card types extend. `BuyProduct` hands that row to the purchaser
 * manager, and the outcome comes back as a global event, which a card hears only while enabled. On
 * success the card flies the coins and opens one of the two success windows, passing the product
 * as first argument. `PayType`, written on the shared row, carries the origin of the purchase
 * along the way.
 */
#include "monetization/shop/shop_items.h"

#include <cmath>

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/net/http.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/app_facade.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/number_text.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchaser_manager.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Seconds for the coins to land before the success window opens.
constexpr float kSuccessDelay = 1.5f;

// A layout may lack the row, which is then skipped. The text is looked up among inactive children
// too, because a count of zero has just hidden the row, and it is written even then.
void SetProductInfo(int value, const Ref<SceneObject>& row) {
    if (!row) return;
    row->SetActive(value > 0);
    row->GetInChildren<Text>(Include::Inactive)->SetText(AmountText(value));
}

bool IsTopDialog(const Ref<UIWindowBase>& window) {
    auto visible = UIManager::VisibleWindows();
    // Windows of other types are dropped first, so that one lying above the seller does not make
    // it count as covered. With no normal window left the answer is false.
    std::erase_if(visible, [](const auto& each) { return each->uiType != UIType::Normal; });
    return !visible.empty() && visible.back() == window;
}

/// In place of the window that the purchase was made in, unless the player has left that meanwhile.
void OpenSuccessWindow(const char* name, const Ref<UIWindowBase>& seller, WindowArgs args = {}) {
    OpenType type = IsTopDialog(seller) ? OpenType::Replace : OpenType::Stack;
    UIManager::OpenUIAsync(name, {.type = type, .args = std::move(args)});
}

/// A coin pack.
class ShopNormalItem : public ShopBaseItem {
public:
    void Describe(Fields& fields) override {
        ShopBaseItem::Describe(fields);
        fields("TextCoins", TextCoins);
        fields("TextPercentMore", TextPercentMore);
    }

protected:
    void Initialize() override {
        ShopBaseItem::Initialize();
        TextCoins->SetText(AmountText(IapItem->ProductCoins));
        // A `PercentMore` of "50" reads "50% more". Text that is no positive number gives no
        // value, and the badge is hidden.
        auto percent = PercentMoreText(IapItem->PercentMore);
        TextPercentMore->SetText(percent ? *percent + " more" : "");
        TextPercentMore->Object().SetActive(percent.has_value());
    }
    const char* Source() const override { return PayType::NormalType; }

private:
    Ref<Text> TextCoins, TextPercentMore;
};

class ShopRemoveAdItem : public ShopBaseItem {
protected:
    const char* Source() const override { return PayType::RemoveadsType; }
};

/// Lists what the product in its first argument has brought.
class ShopSuccessDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("TextTitle", TextTitle);
        fields("contents", contents);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        const auto* product = objs.Find<IapProductConfig_Data>(0);
        // Without a product the texts stay as the layout has them, and no popup is reported.
        if (!product) return;
        TextTitle->SetText(product->TitleName);
        contents->Show(*product);
        ReportDataManager::ShopSuccessDialogPopup(DataManager::BusinessData().PlayerTag(), product->ProductID);
    }

private:
    Ref<Text> TextTitle;
    Ref<ProductContents> contents;
};

/// Confirms ad removal, and names the coins that came with it. The row bought is its first argument; without one it
/// tells of the shop's own ad removal.
class ShopNoAdsSuccessDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("TextMessage", TextMessage);
        fields("contents", contents);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        const auto* product = objs.Find<IapProductConfig_Data>(0);
        // Still null when the sheet has no such row, hence the checks below: the window then
        // confirms the removal without coins and reports nothing.
        if (!product) product = IapData::GetNoAdsProduct();
        // A restored purchase brings back the removal only: its coins were granted when it was first bought.
        int coins = product && product->PayType != PayType::RestoreType ? product->ProductCoins : 0;
        // A scratch row carries the coin count alone, so that a restore can show none while the
        // product stays untouched. With 500 coins a fresh purchase shows the block and the coin
        // message; a restored one gets 0, which hides the block and picks the plain message.
        IapProductConfig_Data granted;
        granted.ProductCoins = coins;
        contents->Show(granted);
        contents->Object().SetActive(coins > 0);
        TextMessage->SetText(coins > 0 ? LanguageManager::Get("Shop_NoAdsCoins", AmountText(coins))
                                       : LanguageManager::Get("Shop_NoAdsDone"));
        if (product)
            ReportDataManager::ShopSuccessDialogPopup(DataManager::BusinessData().PlayerTag(), product->ProductID);
    }

private:
    Ref<Text> TextMessage;
    Ref<ProductContents> contents;
};

}  // namespace

PEMMLE_COMPONENT(ProductContents);

// Infinity and NaN can parse as numbers, so they are turned away explicitly. The general format
// drops needless zeros: "50.0" becomes "50%" and "12.5" becomes "12.5%".
std::optional<std::string> PercentMoreText(std::string_view percentMore) {
    auto percent = ParseNumber<double>(percentMore);
    if (!percent || !std::isfinite(*percent) || *percent <= 0) return std::nullopt;
    return fmt::format("{:g}%", *percent);
}
PEMMLE_COMPONENT(ShopNormalItem);
PEMMLE_COMPONENT(ShopRemoveAdItem);
PEMMLE_COMPONENT(ShopSuccessDialog);
PEMMLE_COMPONENT(ShopNoAdsSuccessDialog);

void ProductContents::Describe(Fields& fields) {
    fields("GoCoin", GoCoin);
    fields("GoHint1", GoHint1);
    fields("GoHint2", GoHint2);
    fields("GoHint3", GoHint3);
}

// Sets all four rows on each call, shown or hidden, so nothing of a product shown earlier remains.
void ProductContents::Show(const IapProductConfig_Data& product) {
    SetProductInfo(product.ProductCoins, GoCoin);
    SetProductInfo(product.ProductHint1, GoHint1);
    SetProductInfo(product.ProductHint2, GoHint2);
    SetProductInfo(product.ProductHint3, GoHint3);
}

void ShopBaseItem::Describe(Fields& fields) {
    fields("TextPrice", TextPrice);
    fields("TextTitle", TextTitle);
    fields("TextOriginalPrice", TextOriginalPrice);
    fields("contents", contents);
    fields("ImgParent", ImgParent);
    fields("flyCoinPosition", flyCoinPosition);
    fields("flyCoinType", flyCoinType);
}

// The three listeners last only while the card is enabled, and `OnDisable` has to remove the same
// three. A card that is disabled when a purchase succeeds therefore plays no coins and opens no
// window.
void ShopBaseItem::OnEnable() {
    BuyButton()->onClick.Add({this, &ShopBaseItem::BuyProduct});
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseSuccessful, {this, &ShopBaseItem::OnPurchaseSucceed});
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseFailed, {this, &ShopBaseItem::OnPurchaseFailed});
    // The answer to its purchase may have come while another window covered it.
    BuyButton()->interactable = true;
}

void ShopBaseItem::OnDisable() {
    BuyButton()->onClick.RemoveAll(this);
    EventDispatcher::RemoveEventListener(GlobalEvents::PurchaseSuccessful, {this, &ShopBaseItem::OnPurchaseSucceed});
    EventDispatcher::RemoveEventListener(GlobalEvents::PurchaseFailed, {this, &ShopBaseItem::OnPurchaseFailed});
}

// Keeps a pointer to the row, not a copy, so the row has to outlive the card. Both members are set
// before `Initialize`, which reads the row without a check.
void ShopBaseItem::Bind(IapProductConfig_Data& product, Ref<ShopBaseDialog> dialog) {
    IapItem = &product;
    Dialog = std::move(dialog);
    Initialize();
}

void ShopBaseItem::Initialize() {
    IapItem->PayType = Source();
    // The price text is required of every layout; the parts checked below may be missing.
    TextPrice->SetText("$" + IapItem->ProductDollarPrice);
    if (TextTitle) TextTitle->SetText(IapItem->TitleName);
    if (contents) contents->Show(*IapItem);
    if (TextOriginalPrice) {
        // No value means that the price or the percentage could not be read, and the
        // struck-through price is then hidden.
        auto price = IapData::GetOriginPrice(*IapItem);
        TextOriginalPrice->SetText(price.value_or(""));
        TextOriginalPrice->Object().SetActive(price.has_value());
    }
    if (ImgParent) {
        // With three pictures, an `ImageType` of -1 or 3 falls back to the first. One picture is
        // switched on and none is switched off, so the layout has to start with them hidden.
        bool hasPicture = IapItem->ImageType >= 0 && IapItem->ImageType < ImgParent->ChildCount();
        ImgParent->Child(hasPicture ? IapItem->ImageType : 0).SetActive(true);
    }
}

void ShopBaseItem::BuyProduct() {
    if (!IapItem) return;
    if (Dialog) {
        Dialog->CloseInteractable();
        // Leaves before the button is disabled and before anything is reported, so the same card
        // can be tried again once the device is online.
        if (!Http::IsReachable()) return UIManager::ShowMessage("Please check your connection and try again later");
        Dialog->StartLoading();
    }
    // Keeps a second tap from starting another purchase while this one is open. A failure event or
    // the next `OnEnable` switches the button on again.
    BuyButton()->interactable = false;
    IapItem->PayType = Source();  // another window may have shown the same row since
    ReportData();
    // Passes the row itself, so its `PayType` has to be written before this call.
    AppEngine::SPurchaserManager->BuyProductId(*IapItem);
}

// Needs a bound card. The type goes out as the number of its `IapType`, so a sale gift is reported
// as "2".
OfferReport ShopBaseItem::PlainReport() const {
    return {.campaign = DataManager::BusinessData().PlayerTag(),
            .purchaseType = std::to_string(IapItem->IapType),
            .productId = IapItem->ProductID};
}

void ShopBaseItem::ReportData() {
    ReportDataManager::ShopItemButtonClick(PlainReport());
}

// The event names no product, so every enabled card switches its button on again, whichever
// purchase failed.
void ShopBaseItem::OnPurchaseFailed() {
    BuyButton()->interactable = true;
}

// Compares ids and not addresses, as the event may carry another object than the row bound here.
void ShopBaseItem::OnPurchaseSucceed(const IapProductConfig_Data& item) {
    if (IapItem && item.ProductID == IapItem->ProductID) PlayCoinAnimation(item);
}

void ShopBaseItem::PlayCoinAnimation(const IapProductConfig_Data& item) {
    // Looked up now, because the card may no longer be in its window when the delayed success
    // window opens.
    Ref<UIWindowBase> seller = Object().GetInParents<UIWindowBase>();
    ProductType type{item.ProductType};
    if (type == ProductType::NonConsumable) return OpenSuccessWindow(UIKeys::RemoveAdSuccessDialog, seller, {item});
    if (type != ProductType::Consumable) return;

    // Captures the window and the product by value and not the card, so it can still run after the
    // card is destroyed.
    auto showContents = [seller, item] { OpenSuccessWindow(UIKeys::ShopSuccessDialog, seller, {item}); };
    // With no coins to fly there is nothing to wait for, as in a pack of hints alone.
    if (item.ProductCoins <= 0) return showContents();
    Ref<SceneObject> start = flyCoinPosition ? flyCoinPosition : Ref(Object());
    CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyCommand::RubyFlyData{flyCoinType, start});
    // Also when the card or its window has gone meanwhile, as the coins have been paid.
    Timer::Schedule(&AppThreadController::Instance(), kSuccessDelay, Unowned(showContents));
}

}  // namespace pemmle
