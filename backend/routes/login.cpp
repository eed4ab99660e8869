// The game's first words with the server: the time, and the device's registration.
#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

constexpr int kRegistered = 200;
constexpr int kKnownAlready = 201;

const Schema devices("CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, shopGroup INTEGER, eventGroup INTEGER)");

/// A device stays in the groups that it first came with.
Reply Register(Call& call) {
    const std::string device = call.DeviceId();
    const bool isNew = call.db
                           .First("INSERT OR IGNORE INTO devices VALUES (?, ?, ?) RETURNING id",
                                  {device, call.Int("ShopRandId"), call.Int("AcRandId")})
                           .has_value();
    const Row groups = call.db.First("SELECT shopGroup, eventGroup FROM devices WHERE id = ?", {device}).value();
    return JsonReply({{"code", isNew ? kRegistered : kKnownAlready},
                      {"storeId", std::to_string(groups.Int(0))},
                      {"acRandId", std::to_string(groups.Int(1))}});
}

const Route login(Method::Put, "/ZellRegister", &Register);
const Route time(Method::Get, "/getTime", [](Call& call) { return Success(call.now); });

}  // namespace
}  // namespace pemmle::backend
