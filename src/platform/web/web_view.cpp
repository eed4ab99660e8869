/*
 * Fetches a page from a file or over HTTP, cuts a few known tags out of its text and clones a
 * template for each. Load stores the text and the address, then calls Render, which builds the
 * blocks from `page` and `values`. A click goes through Follow, which loads another page or hands
 * a script to EvaluateJS; that may go back, send the game a message, or fill in values and render
 * again.
 */
#include "platform/web/web_view.h"

#include "engine/draw/text.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "platform/reporting/event_params.h"

namespace pemmle {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kScriptScheme = "javascript:";
constexpr float kTimeout = 30;

/// What lies between the first `open` and the next `close`; empty when either is missing.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
    std::size_t start = text.find(open);
    if (start == text.npos) return {};
    text.remove_prefix(start + open.size());
    return text.find(close) == text.npos ? "" : text.substr(0, text.find(close));
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const std::string& word : SplitWords(text)) line += (line.empty() ? "" : " ") + word;
    return line;
}

}  // namespace

PEMMLE_COMPONENT(WebView);

void WebView::Describe(Fields& fields) {
    fields("scroll", scroll);
    fields("heading", heading);
    fields("paragraph", paragraph);
    fields("link", link);
}

void WebView::LoadURL(const std::string& url) {
    // Ends the load under way, so that a slow earlier page cannot arrive over the one asked for
    // last.
    loading.Stop();
    loading = StartRoutine(Load(url));
}

void WebView::GoBack() {
    if (!CanGoBack()) return;
    // The address that is now last is loaded again, and Load does not add it a second time.
    history.pop_back();
    LoadURL(history.back());
}

// Takes the address by value because the coroutine outlives the caller's string. A failure returns
// before `page` and `history` change, so the page on show stays.
Routine WebView::Load(std::string url) {
    onStarted(url);
    if (url.starts_with(kFileScheme)) {
        co_await NextFrame();
        const std::string file = ReplaceAll(url.substr(kFileScheme.size()), "%20", " ");
        if (!Files::Exists(file)) co_return onError("There is no such file.");
        page = Files::Read(file);
    } else {
        const auto call = Http::Send({.url = url, .timeout = kTimeout});
        co_await *call;
        if (!call->Succeeded()) co_return onError(call->error);
        page = call->body;
    }
    if (history.empty() || history.back() != url) history.push_back(url);
    Render();
    scroll->content->SetAnchoredPosition({});
    onLoaded(url);
    EvaluateJS(std::string(Between(page, "<body onload=\"", "\"")));
}

// Understands a single call, function(argument). In Game.call('hi') the argument is 'hi' with its
// quotes, which are cut off by position, so onMessage gets hi. For a function other than the two
// named here, the argument is read as JSON values and the name is ignored.
void WebView::EvaluateJS(std::string_view script) {
    const std::size_t open = script.find('(');
    if (open == script.npos || !script.ends_with(')')) return;
    const std::string_view function = script.substr(0, open);
    const std::string_view argument = script.substr(open + 1, script.size() - open - 2);
    if (function == "userClickGoBack") {
        GoBack();
    } else if (function == kBridge && argument.size() >= 2) {
        onMessage(std::string(argument.substr(1, argument.size() - 2)));
    } else if (auto handed = ParamsFromJson(argument)) {
        // Values outlast the page, so one handed over earlier also fills the marks of the next
        // page.
        for (const EventParam& each : *handed) values[each.key] = each.value.value_or("");
        Render();
    }
}

void WebView::Render() {
    DestroyChildren(*scroll->content);
    for (std::size_t at = page.find('<'); at != page.npos; at = page.find('<', at + 1)) {
        const std::string_view rest = std::string_view(page).substr(at + 1);
        const std::string_view tag = rest.substr(0, rest.find_first_of(" >"));
        if (tag != "h1" && tag != "h2" && tag != "p" && tag != "a") continue;
        std::string text = OnOneLine(Between(rest, ">", fmt::format("</{}>", tag)));
        for (const auto& [name, value] : values)
            text = ReplaceAll(text, std::string("{{").append(name).append("}}"), value);
        // Only the opening tag is searched, so a paragraph does not pick up the href of a link
        // inside it.
        AddBlock(tag, text, std::string(Between(rest.substr(0, rest.find('>')), "href=\"", "\"")));
    }
}

void WebView::AddBlock(std::string_view tag, const std::string& text, const std::string& href) {
    SceneObject& block = Clone(tag == "a" ? *link : tag == "p" ? *paragraph : *heading, scroll->content);
    block.SetActive(true);
    block.GetInChildren<Text>()->SetText(text);
    if (auto button = block.Get<Button>()) button->onClick.Add({this, [this, href] { Follow(href); }});
}

void WebView::Follow(const std::string& href) {
    if (href.starts_with(kScriptScheme)) return EvaluateJS(std::string_view(href).substr(kScriptScheme.size()));
    // A page may lead to the web, or to a page beside itself, but not to any file that it likes.
    if (href.starts_with("http://") || href.starts_with("https://")) return LoadURL(href);
    // With docs/a.html on show, b.html leads to docs/b.html. A link that fits none of these cases
    // does nothing.
    if (Files::IsSafeName(href)) LoadURL(history.back().substr(0, history.back().rfind('/') + 1) + href);
}

}  // namespace pemmle
