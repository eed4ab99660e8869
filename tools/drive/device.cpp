// The device around the game: `focus`, `network`, `shake`, `prefs`, `shot`, and what `log` tells of the engine.
#include "platform/device/device.h"
#include "driver.h"
#include "engine/audio/audio.h"
#include "engine/core/log_output.h"
#include "engine/draw/renderer.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "platform/device/accelerometer.h"

namespace pemmle::Drive {
namespace {

/// What follows the host, whose port differs from run to run.
std::string PathOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? "/" : url.substr(path);
}

const AtLaunch listen([] {
    Audio::Played().Add([](const std::string& clip) { Record("sounds", clip); });
    Http::Sent().Add([](const HttpRequest& request) {
        Json entry{{"method", Http::MethodName(request.method)}, {"path", PathOf(request.url)}, {"body", request.body}};
        // Only those that the game sets itself, such as the range of a download that goes on.
        for (const auto& [name, value] : request.headers) entry["headers"][name] = value;
        Record("requests", std::move(entry));
    });
    Device::Opened().Add([](const std::string& address) { Record("links", address); });
    Log::Written().Add([](const LogEntry& entry) {
        if (entry.level == LogLevel::Exception) Record("exceptions", entry.message);
    });
});

const Command focus("focus", [](const Arguments& arguments) {
    Loop::SetFocus(arguments.OnOrOff());
    return Json();
});

const Command network("network", [](const Arguments& arguments) {
    Http::SetReachable(arguments.OnOrOff());
    return Json();
});

/// One frame, in which the game feels the jolt.
const Command shake("shake", [](const Arguments&) {
    Accelerometer::Shake();
    RunFrames(1);
    return Json();
});

const Command prefs("prefs", [](const Arguments&) {
    Json store = Json::object();
    for (const auto& [key, value] : Prefs::All()) {
        store[key] = std::visit([](const auto& each) { return Json(each); }, value);
    }
    return Json{{"prefs", store}};
});

const Command shot("shot", [](const Arguments& arguments) {
    if (arguments.text.empty()) throw std::invalid_argument("expected a file name");
    SaveScreenshot(arguments.text);
    return Json();
});

}  // namespace
}  // namespace pemmle::Drive
