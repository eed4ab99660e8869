// Lookups in the product sheet, and the vocabulary of its columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/shop_rows.h"

namespace pemmle {

/// Where the shop shows a product. Rows and offers hold its number.
enum class IapType { Normal, NoviceGift, SaleGift, NormalGift };

/// How a purchase came about, as the reports name it.
namespace PayType {
inline constexpr char NormalType[] = "normal";
inline constexpr char ResidentType[] = "resident";
inline constexpr char RemoveadsType[] = "removeads";
inline constexpr char ShopgreenhandType[] = "shopgreenhand";
inline constexpr char ShopLimitsaleType[] = "shoplimitsale";
inline constexpr char DialogGreenhandType[] = "dialoggreenhand";
inline constexpr char DialoglimitsaleType[] = "dialoglimitsale";
inline constexpr char RestoreType[] = "restore";
}  // namespace PayType

/// The two products whose purchase the server remembers (`BuyItemInfo`).
inline constexpr char kNoviceProductId[] = "pemmle.starter";
inline constexpr char kFirstOfferProductId[] = "pemmle.offer1";

/// Rows are the sheet's own, so a change to one is seen by everybody for the rest of the run. Null means none.
class IapData {
public:
    using Product = IapProductConfig_Data;

    /// The sheet of the player's test group.
    static IapProductConfig& GetIapProductConfig();

    static Product* GetProductDataById(std::string_view productId);
    static Product* GetNoviceProductData();
    static Product* GetNoAdsProduct();
    /// The coin packs.
    static std::vector<Product*> GetNormalProducts();
    /// Those that were bought already are left out unless `purchasedValid`.
    static std::vector<Product*> GetProductsByType(IapType type, bool purchasedValid);

    /// The struck-through price beside an offer's: "$10.09" for $4.99 and 100 per cent more.
    static std::optional<std::string> GetOriginPrice(const Product& product);
    /// The first number in a price text. Throws `std::invalid_argument` when it has none.
    static float GetLocalizedPrice(std::string_view localizedPrice);
};

}  // namespace pemmle
