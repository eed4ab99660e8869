#include "support/shared_server.h"

namespace pemmle {

SharedServer::SharedServer()
    : process({"--port", "0", "--data-dir", folder.Path()}, folder / "stderr.txt", PEMMLE_SERVER) {
    const std::string greeting = process.Exchange("");
    const std::size_t start = greeting.find("http");
    url = greeting.substr(start, greeting.find('\n') - start);
}

}  // namespace pemmle
