// The cloud copy of a player's progress: one for each account, and one for each device.
#include "backend/routes/progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pemmle::backend {
namespace {

const Schema tables(R"(
    CREATE TABLE IF NOT EXISTS progress (owner TEXT PRIMARY KEY, device TEXT, record TEXT);
    CREATE INDEX IF NOT EXISTS progress_by_device ON progress (device);
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS first_devices (account TEXT PRIMARY KEY, device TEXT);
    CREATE TABLE IF NOT EXISTS settled_gifts (account TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS gift_claims (account TEXT PRIMARY KEY, claim TEXT))");

constexpr std::array kPosition{"UnLockedWorld", "UnlockedSubWorld", "UnlockedLevel"};

bool IsInt(const Json& value) {
    return value.is_number_integer() && value.get<double>() == value.get<std::int32_t>();
}
bool IsBool(const Json& value) {
    return value.is_boolean();
}
bool IsText(const Json& value) {
    return value.is_string() || value.is_null();
}
bool IsCounts(const Json& value) {
    return value.is_null() || (value.is_object() && std::all_of(value.begin(), value.end(), IsInt));
}
bool IsCrowns(const Json& value) {
    auto isYear = [](const Json& year) { return year.is_array() && std::all_of(year.begin(), year.end(), IsCounts); };
    return value.is_null() || (value.is_object() && std::all_of(value.begin(), value.end(), isYear));
}

struct Members {
    bool (*fits)(const Json&);
    std::vector<const char*> names;
};

/// What a record keeps. A member of the wrong type would make the copy unreadable for the player's other devices.
const std::array<Members, 5> kMembers{{
    {IsInt,
     {"UnLockedWorld", "UnlockedSubWorld", "UnlockedLevel", "UserScore", "MonthScore", "Coin", "SliverCoin", "Hint1",
      "Hint2", "Hint3", "RandomId", "BaseDynamicLevel", "HouseKey", "HouseMoney", "HouseDiamond", "SeasonGuide",
      "YearGuide"}},
    {IsBool, {"MultiHintUnlock", "DynamicLevelSynced"}},
    {IsText, {"DeviceId", "PlayerTag", "GuidData", "DailyChallengeData", "DailySignCount"}},
    {IsCounts, {"PurchaseRecord", "HouseFurniture"}},
    {IsCrowns, {"ScoreDic"}},
}};

Json RecordOf(Call& call) {
    for (const char* name : kPosition) {
        if (call.Int(name) < 0) throw BadRequest(fmt::format("{} is negative", name));
    }
    Json record{{"SyncDateTime", call.now}};
    for (const auto& [fits, names] : kMembers) {
        for (const char* name : names) {
            if (!call.Body().contains(name)) continue;
            record[name] = call.Body()[name];
            if (!fits(record[name])) throw BadRequest(fmt::format("{} has the wrong type", name));
        }
    }
    return record;
}

std::array<int, 3> PositionOf(const Json& record) {
    return {record.at(kPosition[0]), record.at(kPosition[1]), record.at(kPosition[2])};
}

std::string DeviceOwner(Call& call) {
    return "device:" + call.DeviceId();
}

/// The account when the player is signed in, else the device.
std::string Owner(Call& call) {
    const std::string account = call.OptionalId("FbUserId");
    return account.empty() ? DeviceOwner(call) : "account:" + account;
}

Json RecordIn(const std::optional<Row>& row) {
    return row ? Json::parse(row->Text(0)) : Json::object();
}

Json Stored(Call& call, const std::string& owner) {
    return RecordIn(call.db.First("SELECT record FROM progress WHERE owner = ?", {owner}));
}

void Store(Call& call, const std::string& owner, Json record) {
    record["Register"] = Stored(call, owner).value("Register", call.now);
    call.db.Run("REPLACE INTO progress VALUES (?, ?, ?)", {owner, call.OptionalId("DeviceId"), record.dump()});
}

bool IsGiftSettled(Call& call, const std::string& account) {
    return call.db.First("SELECT 1 FROM settled_gifts WHERE account = ?", {account}).has_value();
}

/// Whether the record says that its install has claimed the account's gift, or found that the account had it.
bool SaysGiftSettled(Call& call) {
    const auto member = call.Body().find("LoginGiftSettled");
    if (member == call.Body().end()) return false;
    if (!IsBool(*member)) throw BadRequest("LoginGiftSettled has the wrong type");
    return *member;
}

/// Whether the account's gift for signing in is due to the caller: the call names an account that has not been seen
/// before, or comes from the device that first named it while that device has not said that the gift is settled.
/// The second answers again an answer that never arrived, as when the game closed before it could read it. Once the
/// first device has claimed the gift, no copy of it is told so again, whatever its save holds; what other devices
/// say is not taken, for they were never granted it. Accounts seen before their first device was kept count as seen
/// from none.
bool NoteAccount(Call& call) {
    const bool saysSettled = SaysGiftSettled(call);
    const std::string account = call.OptionalId("FbUserId");
    if (account.empty()) return false;
    const std::string device = call.OptionalId("DeviceId");
    const bool isNew = call.db.First("INSERT OR IGNORE INTO accounts VALUES (?) RETURNING id", {account}).has_value();
    if (isNew && !device.empty()) call.db.Run("INSERT OR IGNORE INTO first_devices VALUES (?, ?)", {account, device});
    const bool isFirstDevice =
        !device.empty() &&
        call.db.First("SELECT 1 FROM first_devices WHERE account = ? AND device = ?", {account, device});
    if (isFirstDevice && saysSettled) call.db.Run("INSERT OR IGNORE INTO settled_gifts VALUES (?)", {account});
    return (isNew || isFirstDevice) && !IsGiftSettled(call, account);
}

/// The copy as a device receives it. It does not name the device that stored it: no client needs that, and its id would
/// let any caller speak for that device.
Json ShownCopy(Json stored) {
    stored.erase("DeviceId");
    return stored;
}

Reply Sync(Call& call) {
    const Json record = RecordOf(call);
    const Json stored = Stored(call, Owner(call));
    Json reply{{"code", 200}, {"fb", NoteAccount(call)}, {"full", false}};
    // The account's gift has been had, so an install that still holds it granted is to let it go.
    const std::string account = call.OptionalId("FbUserId");
    if (!account.empty()) reply["giftSettled"] = IsGiftSettled(call, account);
    if (!stored.empty() && PositionOf(stored) > PositionOf(record)) {
        reply["data"] = ShownCopy(stored);
    } else {
        Store(call, Owner(call), record);
    }
    return JsonReply(reply);
}

Reply Upload(Call& call) {
    const Json record = RecordOf(call);
    NoteAccount(call);
    if (!call.OptionalId("DeviceId").empty()) Store(call, DeviceOwner(call), record);
    Store(call, Owner(call), record);
    return Success();
}

/// The tap on the gift's Claim. The gift is due to the caller as `NoteAccount` decides from what the server knows of
/// the account, and a claim that reaches it first, before the account was named at all, names it. The first claim of
/// an account that is due is paid, and so is that one again when its answer was lost; any other, even from a copy of
/// the same install, is told that the account has had its gift.
Reply ClaimGift(Call& call) {
    const std::string account = call.OptionalId("FbUserId");
    const std::string claim = call.OptionalId("ClaimId");
    if (account.empty() || claim.empty() || call.OptionalId("DeviceId").empty()) {
        throw BadRequest("a claim names its device, its account and itself");
    }
    if (NoteAccount(call)) {
        call.db.Run("INSERT OR IGNORE INTO gift_claims VALUES (?, ?)", {account, claim});
        call.db.Run("INSERT OR IGNORE INTO settled_gifts VALUES (?)", {account});
    }
    const bool paid =
        call.db.First("SELECT 1 FROM gift_claims WHERE account = ? AND claim = ?", {account, claim}).has_value();
    return JsonReply({{"code", 200}, {"paid", paid}});
}

const Route sync(Method::Put, "/ZellUpdateAData", &Sync);
const Route claimGift(Method::Put, "/ZellClaimLoginGift", &ClaimGift);
const Route upload(Method::Put, "/ZellWriteAdata", &Upload);

}  // namespace

Json LatestProgress(Call& call) {
    // Replacing a row gives it a new, highest rowid.
    return RecordIn(
        call.db.First("SELECT record FROM progress WHERE device = ? ORDER BY rowid DESC", {call.DeviceId()}));
}

}  // namespace pemmle::backend
