/*
 * Starts a server process with a token and a folder of its own, learns its address from its
 * greeting, and sends it requests through libcurl. The token goes two ways: into the settings file
 * named in the server's arguments, and into the header of each request. A request returns the
 * parsed body of a reply with status 200, and throws on anything else.
 */
#include "support/shared_server.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

namespace pemmle {
namespace {

std::string MadeUpToken() {
    std::random_device source;
    return fmt::format("shared-{:08x}{:08x}{:08x}", source(), source(), source());
}

std::string SettingsWith(const std::filesystem::path& file, const std::string& token) {
    // Doubled braces are literal ones to fmt. The token goes in unescaped, which suits one made of
    // letters, digits and a hyphen.
    std::ofstream(file) << fmt::format(R"({{"backend": {{"token": "{}"}}}})", token);
    return file;
}

std::vector<std::string> ArgumentsFor(const std::filesystem::path& folder, const std::string& token,
                                      const std::string& now) {
    std::vector<std::string> arguments{"--port", "0",          "--data-dir",
                                       folder,   "--settings", SettingsWith(folder / "settings.json", token)};
    if (!now.empty()) arguments.insert(arguments.end(), {"--now", now});
    return arguments;
}

}  // namespace

const char* ServerProgram() {
    return PEMMLE_SERVER;
}

// Members are made in the order the class declares them, so the folder and the token exist before
// the process that needs them. They go in reverse, so the process ends before its folder is
// removed.
SharedServer::SharedServer(const std::string& now)
    : token(MadeUpToken()), process(ArgumentsFor(folder.Path(), token, now), folder / "stderr.txt", ServerProgram()) {
    const std::string greeting = process.Exchange("");
    const std::size_t start = greeting.find("http");
    url = greeting.substr(start, greeting.find('\n') - start);
}

nlohmann::json SharedServer::Ask(const char* method, const std::string& path, const nlohmann::json& body) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    for (const std::string& header :
         {"Authorization: Bearer " + token, std::string("Content-Type: application/json")}) {
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }
    // curl keeps only a pointer to the body, so this string has to live until the transfer is
    // over.
    const std::string sent = body.dump();
    std::string received;
    const curl_write_callback keep = [](char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, (url + path).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method);
    // This option alone would make the request a POST; the custom method set above replaces that
    // word, as for PUT.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, sent.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 10L);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(fmt::format("{} got no answer: {}", path, curl_easy_strerror(result)));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // curl reports success for a reply such as 404 too, so the status needs a test of its own.
    if (status != 200)
        throw std::runtime_error(fmt::format("{} {} was answered {}: {}", method, path, status, received));
    return nlohmann::json::parse(received);
}

}  // namespace pemmle
