/*
 * Keeps a queue of timed price cuts for each prop type, all in one list stored under one key.
 * `Init` loads the list, `AddPropSale` appends to it, and the end-time queries remove an ended
 * sale as they go. Within a type, the first entry gives the discount and the last one the end
 * time, so the order of the list must be kept.
 */
#include "monetization/shop/prop_sale_manager.h"

#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"

namespace pemmle {
namespace {

using std::chrono::minutes;

constexpr char kSalesKey[] = "AllPropSaleItem";
constexpr float kHalfPrice = 0.5f;
constexpr std::string_view kIsoSeconds = "yyyy-MM-ddTHH:mm:ss";

/// "2024-03-05T12:00:00.000+01:00".
std::string ToIsoText(LocalTime time) {
    // Local clock time read as UTC, minus the true UTC time, is the zone's offset: 12:00 against
    // 11:00 gives 60, written +01:00. Sign and digits are written apart, so -90 becomes -01:30.
    auto offset = std::chrono::duration_cast<minutes>(AsUtc(time) - Time::ToUtc(time)).count();
    return fmt::format("{}.{}{}{:02}:{:02}", FormatTime(time, kIsoSeconds), FormatTime(time, "fff"),
                       offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

/// To the second. The offset counts, so a sale does not grow or shrink when the player changes zones.
LocalTime FromIsoText(std::string_view text) {
    auto time = ParseTime(text.substr(0, kIsoSeconds.size()), kIsoSeconds);
    if (!time) throw JsonError("expected a date and time");
    // Starts behind the seconds, because the date has '-' signs of its own.
    std::size_t sign = text.find_first_of("+-", kIsoSeconds.size());
    if (sign == std::string_view::npos) return *time;

    auto parts = Split(text.substr(sign + 1), ':');
    minutes offset{ParseNumber<int>(parts.front()).value_or(0) * 60 + ParseNumber<int>(parts.back()).value_or(0)};
    // A '+' offset is subtracted to reach UTC: 12:00+01:00 is 11:00 UTC.
    return Time::ToLocal(AsUtc(*time) + (text[sign] == '-' ? offset : -offset));
}

}  // namespace

void PropSale::Describe(JsonFields& fields) {
    fields("propType", propType);
    fields("discount", discount);
    fields("durationMinutes", durationMinutes);
    std::string end = fields.IsReading() ? "" : ToIsoText(endTime);
    fields("endTime", end);
    if (fields.IsReading()) endTime = FromIsoText(end);
}

void PropSaleManager::Init() {
    allPropSale = UPlayerPrefs::GetObject<std::vector<PropSale>>(kSalesKey);
    // Tests the key, not the list: a stored list that has run empty must not be seeded again.
    if (!UPlayerPrefs::HasKey(kSalesKey)) SeedFromHalfPriceTimes();
}

void PropSaleManager::SeedFromHalfPriceTimes() {
    constexpr std::pair<PropType, const char*> kHalfPriceTimes[] = {
        {PropType::multiHint, PrefKeys::MultiHint_Half_Time},
        {PropType::specificHint, PrefKeys::SpecificHint_Half_Time},
        {PropType::normalHint, PrefKeys::Hint_Half_Time},
    };
    LocalTime now = Time::LocalNow();
    for (auto [type, key] : kHalfPriceTimes) {
        LocalTime end = UPlayerPrefs::GetDate(key);
        if (end <= now) continue;
        // Only the length is rounded, 90.5 minutes down to 90; the end stays exact.
        allPropSale.push_back(
            {type, kHalfPrice, static_cast<int>(std::chrono::floor<minutes>(end - now).count()), end});
    }
    SaveAllPropSale();
}

void PropSaleManager::AddPropSale(PropType propType, float discount, int durationMinutes) {
    DropFirstIfEnded(propType);
    const PropSale* last = LastSale(propType);
    // With the last sale ending at 12:30, a 60-minute one added at 12:00 ends at 13:30. If the
    // last has already ended, `max` picks the present.
    LocalTime start = last ? std::max(last->endTime, Time::LocalNow()) : Time::LocalNow();
    allPropSale.push_back({propType, discount, durationMinutes, start + minutes{durationMinutes}});
    SaveAllPropSale();
}

float PropSaleManager::GetPropDiscount(PropType propType) const {
    auto first = std::ranges::find(allPropSale, propType, &PropSale::propType);
    return first == allPropSale.end() ? 1 : first->discount;
}

LocalTime PropSaleManager::CheckToGetSaleEndTime(PropType propType) {
    if (DropFirstIfEnded(propType)) SaveAllPropSale();
    const PropSale* last = LastSale(propType);
    return last ? last->endTime : MakeTime({});
}

bool PropSaleManager::IsDuringSale(PropType propType) {
    return CheckToGetSaleEndTime(propType) > Time::LocalNow();
}

// Removes at most one sale, and one that ends exactly now counts as ended. The caller has to save.
bool PropSaleManager::DropFirstIfEnded(PropType propType) {
    auto first = std::ranges::find(allPropSale, propType, &PropSale::propType);
    if (first == allPropSale.end() || Time::LocalNow() < first->endTime) return false;
    allPropSale.erase(first);
    return true;
}

// The pointer goes into the vector, so it holds only until a sale is added or erased.
const PropSale* PropSaleManager::LastSale(PropType propType) const {
    auto last = std::ranges::find(allPropSale.rbegin(), allPropSale.rend(), propType, &PropSale::propType);
    return last == allPropSale.rend() ? nullptr : &*last;
}

void PropSaleManager::SaveAllPropSale() const {
    UPlayerPrefs::SetObject(kSalesKey, allPropSale);
}

}  // namespace pemmle
