/*
 * Pairs a pack's sheet row with the store's product, and connects the view's button to the buy
 * handler.
 */
#include "monetization/shop/tile_shop_item.h"

#include "engine/widgets/button.h"

namespace pemmle {

// The row is kept by pointer and has to outlive the item; the store's product is copied.
DataShopItem::DataShopItem(const TileShopConfig_Data& row, const StoreProduct* storeProduct)
    : config(&row), listProps(XUtils::ParsePropListString(row.PropString)) {
    if (storeProduct) product = *storeProduct;
}

UIShopItem::UIShopItem(Ref<SceneObject> view, BuyHandler buyHandler, DataShopItem item)
    : root(std::move(view)), buyCallback(std::move(buyHandler)), data(std::move(item)) {
    Ref<SceneObject> panel = root ? root->Find("Panel") : nullptr;
    // A view without the panel or its button is accepted, but no tap reaches the handler.
    if (Ref<Button> button = panel ? panel->Get<Button>() : nullptr)
        button->onClick.Add({this, &UIShopItem::BuyShopItem});
}

void UIShopItem::Destroy() {
    pemmle::Destroy(root);
}

}  // namespace pemmle
