// The backend answered without a socket, for a game that runs it inside its own process. Nothing outside that
// process can reach it this way, so there is no door to keep (see access.h). The rest of what the HTTP server does
// for a request is done here: the address is read into a path and parameters, the body is bounded, and a range that
// was asked for is cut out of the reply.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/exchange.h"

namespace pemmle::backend {

class Service;

/// The largest body that the backend takes, by either way in.
inline constexpr std::size_t kLargestBody = 1 << 20;

/// A request as a client in the same process hands it over.
struct DirectRequest {
    Method method = Method::Get;
    /// The path and query of the address, still escaped, such as "/downloads/Android/big?v=3".
    std::string target;
    /// In the order sent, with names in any case.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

/// Answers as the HTTP server would, but for the checks of who is asking.
Reply AnswerDirectly(Service& service, const DirectRequest& request);

/// Adds a header under its lower-case name. One that came before keeps its value, joined with this one by ", ".
void AddHeader(Request& request, std::string_view name, std::string_view value);

/// Whether the body is a form, whose fields are parameters too.
bool ComesAsForm(const Request& request);

/// Decodes %XX escapes; `plusIsSpace` for a query or a form, where "+" stands for a space.
std::string Unescaped(std::string_view text, bool plusIsSpace);

/// Adds the fields of a query or a form ("a=1&b=2"). A name that is there already keeps its first value.
void AddFields(std::string_view text, std::map<std::string, std::string>& fields);

/// The part of a whole reply that the value of a Range header asks for: status 206 and those bytes, or 416 when
/// they lie beyond its end. Any reply but a 200, and a range that cannot be read, is left whole.
Reply CutRange(Reply reply, std::string_view range);

}  // namespace pemmle::backend
