// The servers' replies and the cloud's copy of the progress, read into the game's packets. The first byte picks the
// packet. A reply that does not fit may only be refused, as JsonError; anything else escaping is a fault.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/utils/json.h"
#include "monetization/ads/rep_ads_data.h"
#include "online/protocol/reply_handlers.h"
#include "online/protocol/sync_packets.h"
#include "online/rep_gift_data.h"

namespace pemmle {
namespace {

template <class Packet>
void Read(std::string_view text) {
    try {
        auto packet = FromJson<std::optional<Packet>>(text);
        if (packet) ToJson(*packet);  // what was read can be written again
    } catch (const JsonError&) {
        // refused, which is what a bad reply should get
    }
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[] = {
    &Read<RepPacket>,
    &Read<RepLoginPacket>,
    &Read<RepSyncPacket>,
    &Read<RepDataPacket<RepAdsData>>,
    &Read<RepDataPacket<RepDailySignGiftData>>,
    &Read<RepDataPacket<std::vector<std::shared_ptr<RepGiftData>>>>,
    &Read<RepDataPacket<std::int64_t>>,
    &Read<ProgressRecord>,
};

}  // namespace
}  // namespace pemmle

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    pemmle::kReaders[data[0] % std::size(pemmle::kReaders)](text);
    return 0;
}
