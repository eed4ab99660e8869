// Bundles come from the download server and the data folder. Whatever the bytes, reading them either fails or gives a
// bundle that writes back to bytes that read the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<pemmle::Bundle> bundle = pemmle::Bundle::Parse(bytes);
    if (!bundle) return 0;
    const std::string written = bundle->Serialize();
    std::optional<pemmle::Bundle> again = pemmle::Bundle::Parse(written);
    if (!again || again->Serialize() != written) std::abort();
    bundle->Find("level1");
    return 0;
}
