#include "support/shared_server.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace pemmle {
namespace {

std::string MadeUpToken() {
    std::random_device source;
    return fmt::format("shared-{:08x}{:08x}{:08x}", source(), source(), source());
}

std::string SettingsWith(const std::filesystem::path& file, const std::string& token) {
    std::ofstream(file) << fmt::format(R"({{"backend": {{"token": "{}"}}}})", token);
    return file;
}

}  // namespace

const char* ServerProgram() {
    return PEMMLE_SERVER;
}

SharedServer::SharedServer()
    : token(MadeUpToken()),
      process({"--port", "0", "--data-dir", folder.Path(), "--settings", SettingsWith(folder / "settings.json", token)},
              folder / "stderr.txt", ServerProgram()) {
    const std::string greeting = process.Exchange("");
    const std::size_t start = greeting.find("http");
    url = greeting.substr(start, greeting.find('\n') - start);
}

}  // namespace pemmle
