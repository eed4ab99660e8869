/*
 * Finds products in the sheet of the player's test group and works out prices from their texts.
 * The lookups all start from `GetIapProductConfig`, so they agree on the sheet, and they return
 * pointers into it. `SplitPrice` serves both price functions: one rebuilds a higher price around
 * the symbols, the other needs just the number.
 */
#include "monetization/store/iap_data.h"

#include <cmath>

#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "monetization/store/purchase_data.h"
#include "platform/store/store.h"

namespace pemmle {
namespace {

using Product = IapData::Product;

/// A price text taken apart.
struct PriceText {
    std::optional<float> firstNumber;
    std::string symbols;  ///< all that is not a number
};

// Walks the text once: "US$4.99" gives the symbols "US$" and the number 4.99. Symbols are
// collected byte by byte in order, so a sign of several bytes such as "€" stays whole.
PriceText SplitPrice(std::string_view text) {
    auto skipDigits = [&](std::size_t from) {
        // `npos` is larger than any size, so digits that run to the end yield the text's length.
        return std::min(text.find_first_not_of("0123456789", from), text.size());
    };
    PriceText price;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = skipDigits(at);
        if (end == at) {
            price.symbols += text[at++];
            continue;
        }
        if (end < text.size() && text[end] == '.') end = skipDigits(end + 1);
        if (!price.firstNumber) price.firstNumber = ParseNumber<float>(text.substr(at, end - at));
        at = end;
    }
    return price;
}

/// "1,234.5".
std::string WithOneDecimal(float value) {
    // Rounds to whole tenths first, so a carry reaches the units: 9.98 becomes 100 tenths and
    // prints "10.0". The remainder of a negative value is negative too, and `abs` keeps a second
    // minus sign out: -12.5 stays "-12.5".
    long long tenths = std::llround(value * 10);
    return fmt::format("{}.{}", fmt::group_digits(tenths / 10), std::abs(tenths % 10));
}

std::vector<Product*> ProductsWhere(auto wanted) {
    std::vector<Product*> products;
    // Taken by reference, since the pointers have to lead to the sheet's own rows. They hold only
    // as long as the list is not resized.
    for (Product& row : IapData::GetIapProductConfig().dataList) {
        if (wanted(row)) products.push_back(&row);
    }
    return products;
}

std::vector<Product*> NormalProductsOf(ProductType kind) {
    return ProductsWhere([kind](const Product& row) {
        return IapType{row.IapType} == IapType::Normal && ProductType{row.ProductType} == kind;
    });
}

}  // namespace

IapProductConfig& IapData::GetIapProductConfig() {
    return DataHelper::GetGroupType() == GroupType::GroupB ? *Sheets::kProductsB : *Sheets::kProductsA;
}

Product* IapData::GetProductDataById(std::string_view productId) {
    return GetIapProductConfig().Find(&Product::ProductID, productId);
}

Product* IapData::GetNoviceProductData() {
    return GetIapProductConfig().Find(&Product::IapType, static_cast<int>(IapType::NoviceGift));
}

// The first match in sheet order wins if there are several.
Product* IapData::GetNoAdsProduct() {
    auto products = NormalProductsOf(ProductType::NonConsumable);
    return products.empty() ? nullptr : products.front();
}

std::vector<Product*> IapData::GetNormalProducts() {
    return NormalProductsOf(ProductType::Consumable);
}

std::vector<Product*> IapData::GetProductsByType(IapType type, bool purchasedValid) {
    return ProductsWhere([&](const Product& row) {
        return IapType{row.IapType} == type &&
               (purchasedValid || !DataManager::ShopData().IsItemPurchased(row.ProductID));
    });
}

std::optional<std::string> IapData::GetOriginPrice(const Product& product) {
    bool localized = !product.ProductLocalizedPrice.empty();
    PriceText price = SplitPrice(localized ? product.ProductLocalizedPrice : product.ProductDollarPrice);
    auto percentMore = ParseNumber<float>(product.PercentMore);
    if (!price.firstNumber || !percentMore || !std::isfinite(*percentMore)) return std::nullopt;
    // The fixed "9" is the second decimal. For "$4.99" and "50": 1.5 * 4.99 is 7.485, which rounds
    // to "7.5" and gives "$7.59".
    return price.symbols + WithOneDecimal((*percentMore * 0.01f + 1) * *price.firstNumber) + "9";
}

float IapData::GetLocalizedPrice(std::string_view localizedPrice) {
    if (auto number = SplitPrice(localizedPrice).firstNumber) return *number;
    throw std::invalid_argument(fmt::format("The price \"{}\" has no number", localizedPrice));
}

}  // namespace pemmle
