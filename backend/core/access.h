// Who may use the backend. It holds every player's progress, so it answers only the game, and only by its own name:
//
// - The Host has to be the server's own name and port. A web page that renames its own site to our address (DNS
//   rebinding) sends its own site's name.
// - A browser marks the requests of a page with an Origin, and the game never sends one.
// - The game sends the token that the server was started with, as "Authorization: Bearer TOKEN". The embedded server
//   makes a new one at each start; `pemmle-server` is given one, so that several installs can share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/exchange.h"

namespace pemmle::backend {

/// At least this long, so that it cannot be guessed by trying.
inline constexpr std::size_t kShortestToken = 16;

struct Access {
    /// "name:port", in lower case.
    std::vector<std::string> hosts;
    std::string token;

    /// The names that a client of this machine may give a server on the loopback `port`.
    static std::vector<std::string> LoopbackHosts(int port);
};

/// The reply that turns the request away, or nothing when it comes from the game.
std::optional<Reply> TurnAway(const Request& request, const Access& access);

/// Whether the two are equal, in a time that tells nothing of where they differ.
bool SameSecret(std::string_view given, std::string_view expected);

/// Why `token` cannot be used, such as that it is too short; nothing when it can.
std::optional<std::string> TokenProblem(std::string_view token);

/// A new token from the system's source of randomness, in 64 hexadecimal digits.
std::string NewToken();

}  // namespace pemmle::backend
