#include "app/embedded_backend.h"

#include "engine/core/log_output.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "framework/utils/x_utils.h"

namespace pemmle {
namespace {

std::int64_t ReadClock() {
    return XUtils::UTCDateTimeToTimeStamp(Time::UtcNow());
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assets)
    : now(ReadClock()),
      // From the system, not from the game's chance, which a driven run repeats.
      token(backend::NewToken()),
      server({.dataDir = dataDir,
              .assets = assets,
              .clock = [this] { return now.load(); },
              .seed = Random::Bits(),
              .token = token,
              .tell = [](const std::string& message) { Log::TellPlayer(message); }}) {
    Http::Sent().Add({this, [this](const HttpRequest&) { now = ReadClock(); }});
}

}  // namespace pemmle
