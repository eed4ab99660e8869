// A pack of the tile game's shop, and the base of the views that sell one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/shop_rows.h"
#include "framework/utils/x_utils.h"
#include "platform/store/store.h"

namespace pemmle {

class SceneObject;

struct DataShopItem {
    /// `row` is a row of the sheet. `storeProduct` may be null.
    DataShopItem(const TileShopConfig_Data& row, const StoreProduct* storeProduct);

    const TileShopConfig_Data* config;
    /// None when the store could not start.
    std::optional<StoreProduct> product;
    /// What it grants, in the sheet's order.
    std::vector<PropLocalData> listProps;
};

/// A tap on the button of the view's child "Panel" calls the handler with the product's id.
class UIShopItem : public Tracked {
public:
    using BuyHandler = Action<const std::string&>;

    UIShopItem(Ref<SceneObject> view, BuyHandler buyHandler, DataShopItem item);
    UIShopItem(const UIShopItem&) = delete;
    UIShopItem& operator=(const UIShopItem&) = delete;

    const DataShopItem& Data() const { return data; }
    void BuyShopItem() { buyCallback(data.config->ProductID); }
    /// Destroys the view's object.
    void Destroy();

protected:
    Ref<SceneObject> root;
    BuyHandler buyCallback;
    DataShopItem data;
};

}  // namespace pemmle
