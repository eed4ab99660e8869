// Files that are served as they lie: the bundles, and the help's contact page. A bundle in "bundles" in the data folder
// is published in place of the one in the assets, which is how a newer version reaches the games. A request for a
// range, as a download that was cut asks for the rest, gets only that part.
#include <fstream>
#include <sstream>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

constexpr std::string_view kBundles = "/downloads/Android/";

Reply FileReply(const std::filesystem::path& file, const char* contentType) {
    if (!std::filesystem::is_regular_file(file)) return {Status::kNotFound, ""};
    std::ifstream stream(file, std::ios::binary);
    // Such as when the system has no descriptor to spare: a download that came empty would pass for the whole.
    if (!stream) return {Status::kServerError, ""};
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return {Status::kOk, bytes.str(), contentType};
}

const Route bundleRoot(Method::Post, "/api/Marvlex/getWordsResource", [](Call& call) {
    auto host = call.request.headers.find("host");
    if (host == call.request.headers.end()) throw BadRequest("the host is missing");
    const Json config{{"resourcesid", 1}, {"url", "http://" + host->second + "/downloads/"}};
    return JsonReply({{"code", Status::kOk}, {"message", "ok"}, {"config", config}});
});

const Route bundle(Method::Get, "/downloads/Android/*", [](Call& call) {
    const std::string name = call.request.path.substr(kBundles.size());
    if (name.starts_with('/') || name.find("..") != name.npos) throw BadRequest("no such name is served");
    const std::filesystem::path published = call.dataDir / "bundles" / name;
    return FileReply(std::filesystem::is_regular_file(published) ? published : call.assets / "bundles" / name,
                     "application/octet-stream");
});

const Route contactPage(Method::Get, "/faq/contact.html",
                        [](Call& call) { return FileReply(call.assets / "help" / "contact.html", "text/html"); });

}  // namespace
}  // namespace pemmle::backend
