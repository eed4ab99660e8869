/*
 * Turns a raw request from the same process into the parsed `Request` that the service takes, and
 * narrows the reply to a range if one was asked for. `AnswerDirectly` leads the way: it bounds the
 * body, splits the target, gathers the headers and parameters, calls the service and cuts its
 * reply. Headers have to be in place before the form is looked for, since the content type decides
 * that. The query is read before the form, so its value wins when both have the same name.
 */
#include "backend/core/direct.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "backend/core/service.h"

namespace pemmle::backend {
namespace {

constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr std::string_view kBytes = "bytes=";
constexpr int kHexBase = 16;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& each : lowered) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return lowered;
}

std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

/// A number with nothing around it.
std::optional<std::size_t> Position(std::string_view text) {
    // `from_chars` takes no leading space or plus sign, and a number too large for the type is an
    // error. As the end must be reached too, "5x" gives nothing.
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool ComesAsForm(const Request& request) {
    auto type = request.headers.find("content-type");
    // Only the start is compared, so a parameter such as "; charset=utf-8" after the type does no
    // harm.
    return type != request.headers.end() && Lowered(type->second).starts_with(kFormType);
}

void AddHeader(Request& request, std::string_view name, std::string_view value) {
    auto [header, isNew] = request.headers.try_emplace(Lowered(name), value);
    if (!isNew) header->second.append(", ").append(value);
}

std::string Unescaped(std::string_view text, bool plusIsSpace) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters. In "%41" the digits give 4 * 16 + 1 = 65, an "A"; a
        // cut or malformed one such as "%4" or "%zz" is kept as it stands.
        const auto high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : std::nullopt;
        const auto low = high ? HexDigit(text[i + 2]) : std::nullopt;
        if (low) {
            plain += static_cast<char>(*high * kHexBase + *low);
            // The loop's own step passes the "%", and this passes the two digits. What was decoded
            // is not read again, so "%2541" becomes "%41".
            i += 2;
        } else {
            plain += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

void AddFields(std::string_view text, std::map<std::string, std::string>& fields) {
    while (!text.empty()) {
        // Fields are split before they are unescaped, so an escaped "&" or "=" stays part of its
        // name or value.
        const std::string_view field = text.substr(0, text.find('&'));
        // This drops the field and its "&". The last field has none, and the minimum keeps the cut
        // within the text.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        // The first "=" divides the field: "a=b=c" gives "a" the value "b=c", and a bare "a" gives
        // it an empty one.
        const std::size_t equals = field.find('=');
        std::string name = Unescaped(field.substr(0, equals), true);
        if (name.empty()) continue;
        fields.try_emplace(std::move(name),
                           equals == std::string_view::npos ? "" : Unescaped(field.substr(equals + 1), true));
    }
}

Reply CutRange(Reply reply, std::string_view range) {
    if (reply.status != Status::kOk || !Lowered(range.substr(0, kBytes.size())).starts_with(kBytes)) return reply;
    range.remove_prefix(kBytes.size());
    const std::size_t dash = range.find('-');
    // Several ranges at once would need a multipart reply, which nothing here asks for.
    if (dash == std::string_view::npos || range.find(',') != std::string_view::npos) return reply;
    // A side that is empty or no number gives nothing here; the branches below tell the two apart
    // by where the dash stands.
    const std::optional<std::size_t> first = Position(range.substr(0, dash));
    const std::optional<std::size_t> last = Position(range.substr(dash + 1));
    const std::size_t size = reply.body.size();
    std::size_t from = 0;
    std::size_t to = 0;  // one past the end
    if (first && (last || dash + 1 == range.size())) {
        // A range that runs backwards counts as unreadable, not as beyond the end, so the whole
        // reply goes out.
        if (last && *last < *first) return reply;
        from = *first;
        // An end past the body is clipped: "bytes=0-99" of 50 bytes gives 0 to 50, reported as
        // "bytes 0-49/50".
        to = last ? std::min(*last + 1, size) : size;
    } else if (!first && dash == 0 && last) {
        // The last so many bytes.
        from = size - std::min(*last, size);
        // Asking for the last 0 bytes leaves `from` at the size and `to` at 0, which the next
        // check answers with 416. For "bytes=-20" of 100 bytes the two are 80 and 100.
        to = *last == 0 ? 0 : size;
    } else {
        return reply;
    }
    if (from >= to)
        return {.status = Status::kRangeNotSatisfiable,
                .body = "",
                .contentType = reply.contentType,
                .contentRange = fmt::format("bytes */{}", size)};
    reply.status = Status::kPartialContent;
    reply.contentRange = fmt::format("bytes {}-{}/{}", from, to - 1, size);
    reply.body = reply.body.substr(from, to - from);
    return reply;
}

Reply AnswerDirectly(Service& service, const DirectRequest& direct) {
    if (direct.body.size() > kLargestBody) return {.status = Status::kTooLarge, .body = ""};
    Request request{.method = direct.method, .body = direct.body};
    const std::string_view target = std::string_view(direct.target).substr(0, direct.target.find('#'));
    const std::size_t query = target.find('?');
    // The target is cut at "#" and "?" while still escaped, so a "%3F" in the path remains part of
    // it. A "+" in a path is an ordinary character.
    request.path = Unescaped(target.substr(0, query), false);
    if (query != std::string_view::npos) AddFields(target.substr(query + 1), request.parameters);
    for (const auto& [name, value] : direct.headers) AddHeader(request, name, value);
    if (ComesAsForm(request)) AddFields(request.body, request.parameters);

    Reply reply = service.Answer(request);
    auto range = request.headers.find("range");
    if (request.method == Method::Get && range != request.headers.end())
        return CutRange(std::move(reply), range->second);
    return reply;
}

}  // namespace pemmle::backend
