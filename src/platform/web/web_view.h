// The stand-in for an embedded browser, which is the layout "WebViewObject". It shows the headings (h1, h2), paragraphs
// and links of a page, and runs no code: see docs/device.md for the calls that it understands.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class ScrollView;
struct HttpCall;

class WebView : public Component {
public:
    /// What a page calls to send the game a text.
    static constexpr std::string_view kBridge = "Game.call";

    void Describe(Fields& fields) override;

    /// An http, https or file address. The page arrives on a later frame.
    void LoadURL(const std::string& url);
    bool CanGoBack() const { return history.size() > 1; }
    void GoBack();
    void EvaluateJS(std::string_view script);

    Action<const std::string&> onMessage, onError, onStarted, onLoaded;

private:
    Routine Load(std::string url);
    void Render();
    void AddBlock(std::string_view tag, const std::string& text, const std::string& href);
    void Follow(const std::string& href);

    Ref<ScrollView> scroll;
    Ref<SceneObject> heading, paragraph, link;
    /// The page on show is the last.
    std::vector<std::string> history;
    std::string page;
    /// What scripts have handed to the page, which mentions them as {{name}}.
    std::map<std::string, std::string> values;
    RoutineHandle loading;
};

}  // namespace pemmle
