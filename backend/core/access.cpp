/*
 * Decides whether a request may go on, and makes and checks the token that this rests on.
 * `TurnAway` tests the host, then the origin, then the token; the first test that fails picks the
 * reply, and passing them all gives an empty optional. The host and token tests read the request's
 * headers and compare them with what `Access` holds. No state is kept between calls.
 */
#include "backend/core/access.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <stdexcept>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

constexpr int kRefusedCode = 0;
constexpr int kPlainHttpPort = 80;
constexpr std::string_view kBearer = "bearer ";  // in any case
constexpr std::size_t kTokenBytes = 32;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // `std::tolower` is undefined for negative values, which a plain `char` can hold, hence the
    // cast.
    for (char& each : lowered) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A header's value; a header sent twice has both values, joined with a comma, and so matches nothing.
std::optional<std::string_view> Header(const Request& request, const char* name) {
    // The map's keys are in lower case, so `name` has to be too. The result is a view into the
    // request and must not outlive it.
    auto found = request.headers.find(name);
    if (found == request.headers.end()) return std::nullopt;
    return Trimmed(found->second);
}

Reply Refused(int status, const char* why) {
    Reply reply = JsonReply({{"code", kRefusedCode}, {"error", why}});
    reply.status = status;
    return reply;
}

bool HasOwnHost(const Request& request, const Access& access) {
    const auto host = Header(request, "host");
    // Only the request's side is lowered, so an entry of `hosts` with a capital would never match.
    return host && std::ranges::find(access.hosts, Lowered(*host)) != access.hosts.end();
}

bool CarriesToken(const Request& request, const Access& access) {
    const auto authorization = Header(request, "authorization");
    // The scheme is checked first because `substr` throws when it starts past the end; a match
    // proves that the header has at least that many characters.
    if (!authorization || Lowered(authorization->substr(0, kBearer.size())) != kBearer) return false;
    return SameSecret(Trimmed(authorization->substr(kBearer.size())), access.token);
}

}  // namespace

std::vector<std::string> Access::LoopbackHosts(int port) {
    std::vector<std::string> hosts;
    for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
        hosts.push_back(fmt::format("{}:{}", name, port));
        // A client leaves out the port that the scheme implies.
        if (port == kPlainHttpPort) hosts.emplace_back(name);
    }
    return hosts;
}

std::optional<Reply> TurnAway(const Request& request, const Access& access) {
    if (!HasOwnHost(request, access)) return Refused(Status::kForbidden, "this server answers only by its own name");
    if (request.headers.contains("origin")) return Refused(Status::kForbidden, "this server answers no web page");
    // `SameSecret` finds two empty texts equal, so an empty token is refused before any
    // comparison.
    if (access.token.empty() || !CarriesToken(request, access)) {
        return Refused(Status::kUnauthorized, "this server answers only with its token");
    }
    return std::nullopt;
}

bool SameSecret(std::string_view given, std::string_view expected) {
    // Every byte of `expected` is compared whatever came before, so the time depends on its length alone.
    volatile unsigned char differs = given.size() == expected.size() ? 0 : 1;
    // A shorter `given` is padded with zero bytes, and a longer one already differs by its length.
    // Bits are only ever added to `differs`, so a later match cannot undo a mismatch.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char theirs = i < given.size() ? given[i] : '\0';
        differs = differs | static_cast<unsigned char>(theirs ^ expected[i]);
    }
    return differs == 0;
}

std::optional<std::string> TokenProblem(std::string_view token) {
    if (token.empty()) return "there is no token";
    if (token.size() < kShortestToken) return fmt::format("the token has fewer than {} characters", kShortestToken);
    const bool printable = std::ranges::all_of(token, [](char each) { return each > ' ' && each <= '~'; });
    if (!printable) return "the token may hold only letters, digits and punctuation, without spaces";
    return std::nullopt;
}

std::string NewToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // The call may give fewer bytes than asked for or be interrupted by a signal, so the loop
        // goes on from `filled` until all are there.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error("The system gives no random bytes for the server's token.");
        filled += static_cast<std::size_t>(got);
    }
    std::string token;
    // Two digits for each byte keep the length fixed: 10 becomes "0a", and 32 bytes become 64
    // digits.
    for (unsigned char each : bytes) token += fmt::format("{:02x}", each);
    return token;
}

}  // namespace pemmle::backend
