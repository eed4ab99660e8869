// What the game is told to sell and to show: timed offers and advert settings. Both come from the game's own sheets.
#include <algorithm>

#include "backend/core/sheet.h"
#include "backend/routes/progress.h"

namespace pemmle::backend {
namespace {

// Answers two requests from the sheets and from the progress that the device last reported. `Ads`
// sends one row of advert settings, and `Offers` a list of up to three sale products with the
// seconds that each has left. Both choose the row through `AdsRow`; the offers take only their tag
// from it. The state kept here is the offers table, which `SecondsLeft` reads and renews while the
// list is built.
constexpr const char* kDefaultTag = "campaign";
constexpr int kNoConfiguration = -3;

constexpr int kNoviceProduct = 1;
constexpr int kSaleProduct = 2;
constexpr std::size_t kOfferCount = 3;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kOfferLife = 48 * kHour;
constexpr int kBought = -1;

// An offer pops up once a day, after five levels or in its last hour, and not before the tutorials are over.
constexpr int kFirstPopUpLevel = 51;
constexpr int kPopUpsPerDay = 1;
constexpr int kLevelsBetweenPopUps = 5;
constexpr int kLastCallSeconds = kHour;

// `boughtBefore` is the device's purchase count when the current run began, which tells a purchase
// during the run from older ones.
const Schema offers(R"(CREATE TABLE IF NOT EXISTS offers (
    device TEXT, product TEXT, deadline INTEGER, boughtBefore INTEGER, PRIMARY KEY (device, product)))");

/// The row for the tag that the device last reported, or else for the default tag. Null without either.
Json AdsRow(Call& call) {
    const std::vector<Json> rows = ReadSheet(call, "AdsConfig_AndroidA");
    // The tags are the outer loop, so the device's own tag wins even where the default's row comes
    // first in the sheet.
    for (const Json& tag : {LatestProgress(call)["PlayerTag"], Json(kDefaultTag)}) {
        for (const Json& row : rows) {
            if (row.at("BusinessKey") == tag) return row;
        }
    }
    return nullptr;
}

Reply Ads(Call& call) {
    Json row = AdsRow(call);
    if (row.is_null()) return Refusal(kNoConfiguration);
    for (auto [column, member] : {std::pair{"BusinessKey", "Belong"}, {"IN_BegainLevel", "IN_BeginLevel"}}) {
        row[member] = row.at(column);
        row.erase(column);
    }
    for (const char* name : {"Ab_Test", "AB_Version"}) row[name] = CellText(row.at(name));
    return Success(row);
}

std::vector<Json> ProductsOfKind(const Call& call, int kind) {
    std::vector<Json> products = ReadSheet(call, "IapProductConfig_AndroidA");
    // A cell with the text "2" does not equal the number 2, so only numeric kinds match.
    std::erase_if(products, [kind](const Json& product) { return product.at("IapType") != kind; });
    return products;
}

int TimesBought(const Json& purchases, const Json& product) {
    return purchases.is_object() ? purchases.value(CellText(product.at("ProductID")), 0) : 0;
}

/// An offer that has run out starts again, and can then be bought once more.
std::int64_t SecondsLeft(Call& call, const std::string& product, int timesBought) {
    // An offer first asked for at 1000 ends at 173800; at 4600 it has 169200 seconds left. One
    // purchase makes 1 > 0, so -1 is returned until the deadline. The next run stores 1, and only
    // a second purchase ends it early. The cap matters when the clock was set back after the
    // deadline was stored.
    const auto running =
        call.db.First("SELECT deadline, boughtBefore FROM offers WHERE device = ? AND product = ? AND deadline > ?",
                      {call.DeviceId(), product, call.now});
    if (running) return timesBought > running->Int(1) ? kBought : std::min(running->Int(0) - call.now, kOfferLife);
    call.db.Run("REPLACE INTO offers VALUES (?, ?, ?, ?)",
                {call.DeviceId(), product, call.now + kOfferLife, timesBought});
    return kOfferLife;
}

Json ContentsOf(const Json& product) {
    auto count = [&](const char* column) { return product.at(column).is_number() ? product.at(column) : Json(0); };
    return {{"Id", CellText(product.at("ProductID"))}, {"Coin", count("ProductCoins")},
            {"Hint1", count("ProductHint1")},          {"Hint2", count("ProductHint2")},
            {"Hint3", count("ProductHint3")},          {"More", CellText(product.at("PercentMore"))}};
}

Reply Offers(Call& call) {
    const Json purchases = LatestProgress(call)["PurchaseRecord"];
    // Null without a row; the offers are listed all the same.
    const Json tag = AdsRow(call)["BusinessKey"];
    const std::vector<Json> sales = ProductsOfKind(call, kSaleProduct);

    Json list = Json::array();
    for (const Json& product : sales) {
        // Products past the third never reach `SecondsLeft`, so their countdown does not start. A
        // bought one still takes up a place.
        if (list.size() == kOfferCount) break;
        const Json contents = ContentsOf(product);
        list.push_back({{"FPL", kFirstPopUpLevel},
                        {"PN", kPopUpsPerDay},
                        {"PL", kLevelsBetweenPopUps},
                        {"PT", kLastCallSeconds},
                        {"GiftId", list.size() + 1},
                        {"Type", kSaleProduct},
                        {"Time", SecondsLeft(call, contents.at("Id"), TimesBought(purchases, product))},
                        {"Belong", tag},
                        {"StoreId", "default"},
                        {"Config", contents}});
    }

    // Only the first product of a kind, in the sheet's order, decides.
    auto boughtFirst = [&](const std::vector<Json>& products) {
        return !products.empty() && TimesBought(purchases, products.front()) > 0;
    };
    const Json info{{"novice", boughtFirst(ProductsOfKind(call, kNoviceProduct))},
                    {"comBrellocIosenOffer1", boughtFirst(sales)}};
    return JsonReply({{"code", 200}, {"data", list}, {"info", info}});
}

const Route ads(Method::Put, "/ZellAAds", &Ads);
const Route gifts(Method::Put, "/ZellABusinessV2", &Offers);

}  // namespace
}  // namespace pemmle::backend
