// The game's one gate to the store. It registers the products, starts purchases and hands finished ones to the grant.
//
// Screens follow a purchase through `GlobalEvents::PurchaseSuccessful` and `GlobalEvents::PurchaseFailed`.
#pragma once

#include <vector>

#include "framework/engine/module.h"
#include "monetization/shop/tile_shop_item.h"

namespace pemmle {

class PurchaserManager : public IModule {
public:
    /// Hears of a tile pack before its props are granted; null when the purchase failed.
    using BuyCallback = Action<const StoreProduct*>;

    void Init() override;
    void Shut() override;
    bool IsInitialized() const { return initialized; }

    /// What is granted is the row as it stands now.
    void BuyProductId(const IapProductConfig_Data& productData);
    void BuyProductId(const TileShopConfig_Data& productData, BuyCallback callback);
    /// Only logs: this platform's store delivers what is outstanding by itself.
    void RestorePurchases() const;

    /// The tile packs that the store knows, or all of them, without products, when it could not start.
    /// Empty until the store has answered.
    const std::vector<DataShopItem>& tileShopData() const { return tileItems; }

private:
    void OnInitialized();
    void OnInitializeFailed(InitializationFailureReason reason, std::string message);
    void ProcessPurchase(const StoreProduct& bought);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    bool CanBuy(const std::string& productId) const;
    void Refuse() const;
    bool CompleteWordPurchase(const StoreProduct& bought);
    void CompleteTilePurchase(const StoreProduct& bought);

    bool initialized = false;
    /// The product sheet's own rows, then `cashItems`.
    std::vector<IapProductConfig_Data*> buyItems;
    std::vector<IapProductConfig_Data> cashItems;
    std::vector<DataShopItem> tileItems;
    BuyCallback mBuyProductCallback;
};

}  // namespace pemmle
