// `fault`: a slow, absent or confused server, for the requests whose address contains some text.
#include <limits>

#include "driver.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"

namespace pemmle::Drive {
namespace {

struct Rule {
    std::string path;
    HttpFault fault;
};

/// The newest that fits a request counts.
std::vector<Rule> rules;

HttpFault ReadFault(const Arguments& arguments) {
    // Word 0 is the path and word 1 the kind of fault. A missing kind becomes empty text, which
    // matches nothing below and ends in the exception.
    const std::string how = arguments.words.size() > 1 ? arguments.words[1] : "";
    if (how == "off") return {};
    if (how == "delay") return {.delay = arguments.Number(2)};
    if (how == "hang") return {.delay = std::numeric_limits<double>::infinity()};
    if (how == "refuse") return {.refuse = true};
    if (how == "status") return {.status = static_cast<int>(arguments.Number(2))};
    // A negative count becomes 0 before the cast, since a negative double has no valid unsigned
    // value.
    if (how == "cut") return {.cutAfter = static_cast<std::size_t>(std::max(arguments.Number(2), 0.0))};
    if (how == "reply") {
        // The search starts after the path, which may contain "reply" itself: in "/reply reply ok"
        // it starts at 6, finds the word at 7, and the body is "ok".
        const std::size_t end = arguments.text.find(how, arguments.words[0].size()) + how.size();
        return {.status = 200, .body = std::string(Trim(arguments.text.substr(end)))};
    }
    throw std::invalid_argument(
        "expected a path, then delay SECONDS, hang, refuse, status N, reply TEXT, cut N or off");
}

const AtLaunch install([] {
    Http::SetFaults([](const HttpRequest& request) {
        auto rule = std::find_if(rules.rbegin(), rules.rend(),
                                 [&](const Rule& each) { return Contains(request.url, each.path); });
        return rule == rules.rend() ? HttpFault{} : rule->fault;
    });
});

const Command fault("fault", [](const Arguments& arguments) {
    // Read before words[0] is used below: with no words at all this throws, and no rule is added.
    // An "off" adds an empty fault, which hides older rules wherever its path fits.
    HttpFault wanted = ReadFault(arguments);
    rules.push_back({arguments.words[0], std::move(wanted)});
    return Json();
});

}  // namespace
}  // namespace pemmle::Drive
