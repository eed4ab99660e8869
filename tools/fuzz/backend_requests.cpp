// Requests to the backend, as its server hands them on. The first byte picks the method, the second the route, and
// the rest is the body, which comes as JSON and also stands as the form's `word`. A request may be refused with a 4xx
// status, but the backend must never fail on one: a 5xx answer is a fault.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "backend/core/service.h"

namespace pemmle::backend {
namespace {

constexpr std::string_view kPaths[] = {"/getTime",
                                       "/ZellRegister",
                                       "/ZellAAds",
                                       "/ZellABusinessV2",
                                       "/ZellUpdateAData",
                                       "/ZellWriteAdata",
                                       "/giftDailyInit",
                                       "/giftDailyWrite",
                                       "/activeGetInit",
                                       "/activeUploadV2",
                                       "/activeGetLists",
                                       "/activeSetEnd",
                                       "/activeSetAward",
                                       "/fastInit",
                                       "/fastRoom",
                                       "/fastUpdate",
                                       "/fastReward",
                                       "/rank/api",
                                       "/Pelk/Zell/bq",
                                       "/newvexly/insertbq/putMultipleData",
                                       "/api/dictionary/search",
                                       "/api/Marvlex/getWordsResource",
                                       "/downloads/Android/words.bundle",
                                       "/cloud/files/UserData/a.json",
                                       "/cloud/files/../../etc/passwd",
                                       "/social/picture/7.png",
                                       "/word/puzzlebg/sharebg/x.png",
                                       "/faq/contact.html",
                                       "/activityfiles/Quellmoor/Android/../../settings.json"};
constexpr Method kMethods[] = {Method::Get, Method::Put, Method::Post};

Service& TheService() {
    static const std::filesystem::path folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "pemmle-fuzz-backend-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    static Service service(
        Config{.dataDir = folder, .assets = PEMMLE_ASSETS, .clock = [] { return std::int64_t{1709640000}; }});
    return service;
}

}  // namespace
}  // namespace pemmle::backend

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pemmle::backend;
    if (size < 2) return 0;
    Request request{.method = kMethods[data[0] % std::size(kMethods)],
                    .path = std::string(kPaths[data[1] % std::size(kPaths)]),
                    .body = std::string(reinterpret_cast<const char*>(data + 2), size - 2)};
    request.parameters["word"] = request.body;
    request.headers["content-type"] = "application/json";
    const Reply reply = TheService().Answer(request);
    if (reply.status >= Status::kServerError) std::abort();
    return 0;
}
