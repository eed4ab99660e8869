/*
 * Builds the shop window from product cards and ties its loading indicator and close button to
 * store events. `Open` records the source and requests the window; `OnOpen` then subscribes, calls
 * the virtual `Build` to fill in the cards, and reports. `ShopDialogAToD` replaces `Build` alone
 * in that sequence, so both layouts share the purchase handling and the way out. Helpers return
 * empty product lists for what is not on sale, and an empty list simply adds no card.
 */
#include "monetization/shop/shop_dialog.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/shop/shop_items.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/protocol/request_commands.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using Products = std::vector<IapProductConfig_Data*>;

constexpr float kCloseLockTime = 5;

// Both parameters are taken by value, because the coroutine still needs them after its caller has
// returned.
Routine CallAfter(float seconds, Action<> call) {
    co_await Seconds(seconds);
    call();
}

constexpr char kOffersCard[] = "New_Shop400_Limited_Time_Item.prefab";
constexpr char kNoviceCard[] = "New_Shop_Limited_Time_Item.prefab";
constexpr char kNoAdsCard[] = "NewShopNoAdsItem.prefab";
constexpr char kGiftPackCard[] = "NormalPromotionBuyItem.prefab";
constexpr char kCoinPackCard[] = "Deals_Item.prefab";

// The older shop's.
constexpr char kOldSaleCard[] = "OldShop400_Limited_Time_Item.prefab";
constexpr char kOldNoviceCard[] = "Shop500_Limited_Time_Item.prefab";
constexpr char kOldNoAdsCard[] = "ShopNoAdsItem.prefab";
constexpr char kOldGiftPackCard[] = "OldShop_Super_Started_Item.prefab";
constexpr char kOldCoinPackCard[] = "OldDeals_Item.prefab";

constexpr char kLayoutSetting[] = "shop.layout";
constexpr char kDefaultLayout[] = "EStoreDialog";

// The result may be empty; `ShowSaleItem` and `AddCards` both check for that and leave their
// section out.
Asset<Layout> LoadCard(const char* address) {
    // The cards are small, so they load at once and the list never jumps about.
    return ResMgr::LoadAssetSync<Layout>(address);
}

// Holds one product at most. A list is returned so that `AddCards` can take it like any other.
Products NoviceProductForSale() {
    auto* product = IapData::GetNoviceProductData();
    return product && !DataManager::ShopData().IsItemPurchased(product->ProductID) ? Products{product} : Products{};
}

Products AdRemovalForSale() {
    auto* product = IapData::GetNoAdsProduct();
    return product && !DataManager::PlayerData().IsRemoveAd() ? Products{product} : Products{};
}

/// The older shop's offer card: the current offer when it is a sale with a product, or the novice pack.
std::pair<const char*, Products> CurrentOfferForSale() {
    const RepGiftData* offer = DataManager::GiftData.get();
    if (!offer) return {};
    // A sale without a config, or whose product is not found, falls through to the empty result,
    // whose null card address tells `Build` to add nothing.
    if (offer->Type == static_cast<int>(IapType::SaleGift) && offer->Config) {
        auto* product = IapData::GetProductDataById(offer->Config->Id);
        if (product) return {kOldSaleCard, {product}};
    }
    if (offer->Type == static_cast<int>(IapType::NoviceGift)) {
        if (auto* product = IapData::GetNoviceProductData()) return {kOldNoviceCard, {product}};
    }
    return {};
}

}  // namespace

PEMMLE_COMPONENT(ShopDialog);
PEMMLE_COMPONENT(ShopDialogAToD);

// ---- ShopBaseDialog

void ShopBaseDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("CloseButton", CloseButton);
    fields("loadingObj", loadingObj);
}

void ShopBaseDialog::OnOpen() {
    UIWindowBase::OnOpen();
    // Closing destroys the window, and these with it.
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseInitSuccessful, {this, &ShopBaseDialog::StopLoading});
    // A finished store start-up, good or bad, only hides the indicator. The end of a purchase also
    // unlocks the close button.
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseInitFailer, {this, &ShopBaseDialog::StopLoading});
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseSuccessful, {this, &ShopBaseDialog::OnPurchaseSucceed});
    EventDispatcher::AddEventListener(GlobalEvents::PurchaseFailed, {this, &ShopBaseDialog::OnPurchaseEnded});
}

void ShopBaseDialog::StartLoading() {
    if (loadingObj) loadingObj->SetActive(true);
}

void ShopBaseDialog::StopLoading() {
    if (loadingObj) loadingObj->SetActive(false);
}

// Disables the button, despite the name. The old timer must stop first: with purchases at 0 and 3
// seconds it would unlock at 5 instead of 8.
void ShopBaseDialog::CloseInteractable() {
    if (CloseButton) CloseButton->interactable = false;
    // Not the window's own routine: that would end, and leave the lock on, if another window covered this one. Each
    // purchase locks it for the whole time again.
    closeLock.Stop();
    closeLock =
        Loom::Current()->StartRoutine(CallAfter(kCloseLockTime, {this, &ShopBaseDialog::SetCloseButtonCanClick}));
}

// Reached from the timer and from the end of a purchase. The latter leaves the timer running,
// which later just sets the same value again.
void ShopBaseDialog::SetCloseButtonCanClick() {
    if (CloseButton) CloseButton->interactable = true;
}

void ShopBaseDialog::OnPurchaseSucceed(const IapProductConfig_Data&) {
    // Stays set for later purchases that fail, and `OnClose` passes it to the report.
    isBuySuccess = true;
    OnPurchaseEnded();
}

void ShopBaseDialog::OnPurchaseEnded() {
    StopLoading();
    SetCloseButtonCanClick();
}

// ---- ShopDialog

void ShopDialog::Open(OpenSource source) {
    // Returns before `Source` changes, so an open shop keeps the source it was opened from.
    if (UIManager::GetUI(ShopPrefab())) return;
    // Has to precede the opening, since `OnOpen` reads it.
    Source = source;
    UIManager::OpenUIAsync(ShopPrefab(), {.layout = LayoutAddress()});
}

std::string ShopDialog::LayoutAddress() {
    std::string address = Settings::GetString(kLayoutSetting, kDefaultLayout);
    if (Assets::Exists<Layout>(address)) return address;
    // Rather the usual shop than none.
    Log::Error("The setting {} names no layout: {}", kLayoutSetting, address);
    return kDefaultLayout;
}

void ShopDialog::Describe(Fields& fields) {
    ShopBaseDialog::Describe(fields);
    fields("ContentTrans", ContentTrans);
    fields("NormalParentTrans", NormalParentTrans);
    fields("NormalGiftParentTrans", NormalGiftParentTrans);
    fields.Handler("CloseButtonClick", this, &ShopDialog::CloseButtonClick);
}

void ShopDialog::OnOpen() {
    ShopBaseDialog::OnOpen();
    Build();
    EventDispatcher::TriggerEvent(GlobalEvents::HideBanner);

    ReportDataManager::ShopDialogOpenSuccess();
    // The remaining sources, such as `BuyLife` or `NormalHint`, count as a player who ran out of
    // coins.
    bool isShortOfCoins = Source != OpenSource::Map && Source != OpenSource::Setting;
    if (isShortOfCoins) ReportDataManager::FirstNoCoin();
    if (ReportsToDataSdk()) CustomBVDSdk::ShopPopup();
}

void ShopDialog::Build() {
    // The calls fill `ContentTrans` in this order: offers, novice pack, ad removal.
    if (ReqGiftCommand::CheckIfHasValidSaleGift()) ShowSaleItem(LoadCard(kOffersCard));
    AddCards(LoadCard(kNoviceCard), *ContentTrans, NoviceProductForSale());
    AddCards(LoadCard(kNoAdsCard), *ContentTrans, AdRemovalForSale());
    AddCards(LoadCard(kGiftPackCard), *NormalGiftParentTrans, IapData::GetProductsByType(IapType::NormalGift, false));
    AddCards(LoadCard(kCoinPackCard), *NormalParentTrans, IapData::GetNormalProducts());

    // Must come after all the cards are in, as it hides sections by their child count. For gift
    // packs the parent is switched, so whatever else it holds goes too.
    ContentTrans->SetActive(ContentTrans->ChildCount() > 0);
    NormalGiftParentTrans->Parent()->SetActive(NormalGiftParentTrans->ChildCount() > 0);
}

void ShopDialog::ShowSaleItem(const Asset<Layout>& card) {
    if (!card) return;
    // One card holds several slots. Inactive ones are included because a slot is switched on only
    // once it has a product.
    auto slots = Instantiate(card, ContentTrans).GetAllInChildren<ShopBaseItem>(Include::Inactive);
    const auto& offers = DataManager::GiftDatas();
    // The shorter list sets the limit: 3 slots and 5 offers show the first 3.
    for (std::size_t i = 0; i < std::min(slots.size(), offers.size()); ++i) {
        auto* product = offers[i]->Config ? IapData::GetProductDataById(offers[i]->Config->Id) : nullptr;
        // Slot and offer share an index, so an offer without a product leaves its slot as it was
        // and the next one does not move up.
        if (!product) continue;
        slots[i]->Bind(*product, this);
        slots[i]->Object().SetActive(true);
    }
}

void ShopDialog::AddCards(const Asset<Layout>& card, SceneObject& parent, const Products& products) {
    if (!card) return;
    for (auto* product : products) {
        auto& item = Instantiate<ShopBaseItem>(card, parent);
        item.Object().SetName(product->ProductID);
        item.Bind(*product, this);
    }
}

// The back button comes here too, through `CloseByBackPress`.
void ShopDialog::CloseButtonClick() {
    if (!ResponseClick()) return;
    // Both answers are fetched up front because the report at the end needs each of them,
    // whichever way the shop is left.
    bool isAdCached = AdManager::NormalVideoIsAvailable();
    bool isAdMatchCondition = AdManager::ShopVideoIsAvailable();
    if (isAdCached && isAdMatchCondition) {
        UIManager::OpenUIAsync(UIKeys::RewardVideoDialog, {.type = OpenType::Replace});
        CustomBVDSdk::AD_RewardVideo_PanelShow(AdManager::GetShopVideoPath());
    } else {
        Close();
    }
    // Undoes the `HideBanner` of `OnOpen`, also when the video window replaces the shop.
    EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
    ReportDataManager::ShopDialogClose(isAdMatchCondition, isAdCached);
}

void ShopDialog::OnClose() {
    DataManager::PlayerData().OpenShopTimes += 1;
    ShopBaseDialog::OnClose();
    if (ReportsToDataSdk()) CustomBVDSdk::ShopClose(isBuySuccess);
}

// ---- ShopDialogAToD

void ShopDialogAToD::Describe(Fields& fields) {
    ShopDialog::Describe(fields);
    fields("ChildContentTrans", ChildContentTrans);
}

// Does not call the base version, so its sections and their hiding when empty do not apply here.
void ShopDialogAToD::Build() {
    auto [offerCard, offer] = CurrentOfferForSale();
    if (offerCard) AddCards(LoadCard(offerCard), *ContentTrans, offer);
    AddCards(LoadCard(kOldNoAdsCard), *ContentTrans, AdRemovalForSale());
    // `true` includes packs already bought, which the other layout leaves out with `false`.
    AddCards(LoadCard(kOldGiftPackCard), *ContentTrans, IapData::GetProductsByType(IapType::NormalGift, true));
    AddCards(LoadCard(kOldCoinPackCard), *ChildContentTrans, IapData::GetNormalProducts());
    StopLoading();
}

}  // namespace pemmle
