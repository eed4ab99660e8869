// The window of questions and answers: web pages that can call the game, and are told about the player.
#include "analytics/eventlog/game_analytics.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/text/language_manager.h"
#include "engine/storage/files.h"
#include "framework/logging/logger_helper.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"
#include "online/platform_util.h"
#include "online/url_setting.h"
#include "platform/web/web_view.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kStartPage[] = "faqStart.html";
constexpr char kErrorPage[] = "faq404.html";
// What follows these five characters in a message is the event's JSON.
constexpr std::string_view kEventMessage = "event";

std::string PlayerDescription() {
    return ParamsToJson({{"device_id", PlatformUtil::GetIDFA()},
                         {"mobile_type", PlatformUtil::GetDeviceModel()},
                         {"os_version", PlatformUtil::GetOperatingSystem()},
                         {"game_version", PlatformUtil::GetVersionName()},
                         {"game_package", Settings::GetString("packageId")},
                         {"language", Language::settings.defaultLangCode},
                         {"location", PlatformUtil::GetNativeCountry()},
                         {"player_tag", DataManager::BusinessData().PlayerTag()},
                         {"player_gold", DataManager::CurrencyData().CurrentBalance()},
                         {"player_item_gold", DataManager::SkillData().PropTotalcoin()},
                         {"player_login_days", PlayerInfoUtils::GetLoginContinueDay()},
                         {"player_level", DataManager::LevelData().CurrentAbsUnlockLevel()},
                         {"is_pay", DataManager::PlayerData().IsBuy() ? "1" : "0"}});
}

/// A JSON object with the member "eventName"; the others are the event's parameters.
void LogEventToPlatForm(std::string_view json) {
    // Text that cannot be parsed counts as an empty list, so it has no name and is dropped below.
    EventParams parameters = ParamsFromJson(json).value_or(EventParams());
    const std::string name = FindParam(parameters, "eventName");
    if (name.empty()) return;
    // The name is handed over separately, and would otherwise be logged a second time as a
    // parameter.
    std::erase_if(parameters, [](const EventParam& each) { return each.key == "eventName"; });
    parameters.empty() ? GameAnalytics::LogEvent(name) : GameAnalytics::LogEventWithParameters(name, parameters);
}

// Shows the pages and translates between them and the game. Calls to a page are scripts run in the
// view; calls from it arrive as plain texts in OnMessage, which answers them itself or passes them
// to closeAction and showContact, both set by the window around it.
class SampleWebView : public Component {
public:
    void Describe(Fields& fields) override { fields("webViewObject", view); }

    /// A web address, or the name of a file in the data folder.
    void LoadUrl(const std::string& url) {
        const std::string address = url.starts_with("http") ? url : "file://" + Files::InDataFolder(url).string();
        // Spaces are the only characters escaped here, and the data folder's own path may hold
        // some. Other special characters must come already escaped.
        view->LoadURL(ReplaceAll(address, " ", "%20"));
    }
    void LoadContactUs() { LoadUrl(URLSetting::Service("help", "/faq/contact.html")); }
    bool CanGoBack() const { return view->CanGoBack(); }
    // Leaves the step back to the page's own script, which must define this function; the view's
    // history is not moved from here.
    void UserClickGoBack() { view->EvaluateJS("userClickGoBack()"); }

    /// Makes the folder for the pages' scripts. True when it was missing.
    static bool CreateWebDirIfNotExisted() {
        // The result is false when the folder was already there, and a failure throws.
        return std::filesystem::create_directories(Files::InDataFolder("retry/js"));
    }

    /// Copies a folder of pages, with its subfolders, to that path in the data folder.
    static void WriteWebFileToProperPlace(const std::filesystem::path& folder, const std::filesystem::path& subPath) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Folders get no copy of their own; a file's path brings them along, so empty ones are
            // left out. Files ending in ".meta" are skipped.
            if (!entry.is_regular_file() || entry.path().extension() == ".meta") continue;
            // Keeps the place below the source folder: with folder "pages" and subPath "retry",
            // "pages/js/a.js" goes to "retry/js/a.js".
            const std::filesystem::path copy = subPath / entry.path().lexically_relative(folder);
            Files::Write(Files::InDataFolder(copy.string()), Files::Read(entry));
        }
    }

    Action<> closeAction;
    Action<bool> showContact;

protected:
    void OnStart() override {
        // Both pages must be in the data folder before LoadUrl below, which looks for them there.
        // They are written at each start, so they match the assets even when older copies exist.
        for (const char* page : {kStartPage, kErrorPage}) {
            Files::Write(Files::InDataFolder(page), Assets::Load<TextAsset>(page)->text);
        }
        // The handlers are set before the first load, so that none of its events is missed.
        view->onMessage = {this, &SampleWebView::OnMessage};
        view->onLoaded = {this, &SampleWebView::OnLoaded};
        view->onStarted = [](const std::string& url) { LoggerHelper::Log("CallOnStarted[{}]", url); };
        view->onError = {this, [this](const std::string& error) {
                             LoggerHelper::Log("CallOnError[{}]", error);
                             showContact(true);  // the page that hid the button never came
                         }};
        // The network is looked at once, here; a later change does not swap the page by itself.
        LoadUrl(PlatformUtil::GetNetReachAble() ? kStartPage : kErrorPage);
    }

private:
    void OnLoaded(const std::string& url) {
        LoggerHelper::Log("CallOnLoaded[{}]", url);
        // Doubled braces are the formatter's way to write single ones. The bridge function is thus
        // called with the text event{"eventName":"aa","level":"2"}, the form that OnMessage takes
        // apart.
        view->EvaluateJS(fmt::format(R"({}('event{{"eventName":"aa","level":"2"}}'))", WebView::kBridge));
        // JSON is also a valid script literal, so the page's setting function receives an object,
        // not a text. This waits for the load, since the function belongs to the page.
        view->EvaluateJS(fmt::format("setting({})", PlayerDescription()));
    }

    void OnMessage(const std::string& message) {
        LoggerHelper::Log("CallFromJS[{}]", message);
        // Commands must match as a whole, except events, which are known by their beginning. Other
        // texts are logged and otherwise ignored.
        if (message == "close") {
            closeAction();
        } else if (message == "showContact" || message == "hiddenContact") {
            showContact(message == "showContact");
        } else if (message == "getNetWorkStatus") {
            // The flag is printed as a number, so a page online gets {"status":"1"} and one
            // offline {"status":"0"}.
            view->EvaluateJS(fmt::format(R"(setNetworkStatus({{"status":"{:d}"}}))", PlatformUtil::GetNetReachAble()));
        } else if (message.starts_with(kEventMessage)) {
            LogEventToPlatForm(std::string_view(message).substr(kEventMessage.size()));
        }
    }

    Ref<WebView> view;
};

class WebDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("contactBtn", contactBtn);
        fields("aWebView", aWebView);
        fields.Handler("ContactUs", this, &WebDialog::ContactUs);
    }

protected:
    // Connects the view's two actions to this window: a page can close it, and can show or hide
    // the contact button.
    void OnOpen() override {
        UIWindowBase::OnOpen();
        aWebView->closeAction = {this, &WebDialog::Close};
        aWebView->showContact = {this, [this](bool show) { contactBtn->SetActive(show); }};
    }

    bool onBackPressed() override {
        // While the page has somewhere to go back to, the window stays open. The key is used up
        // either way.
        aWebView->CanGoBack() ? aWebView->UserClickGoBack() : Close();
        return true;
    }

private:
    void ContactUs() {
        // Without a network the press changes nothing, and the button stays for another try.
        if (!PlatformUtil::GetNetReachAble()) return;
        aWebView->LoadContactUs();
        // The button has done its work once the contact page loads. It comes back when a page
        // sends "showContact" or when a load fails.
        contactBtn->SetActive(false);
    }

    Ref<SceneObject> contactBtn;
    Ref<SampleWebView> aWebView;
};

class WebDialogButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("OpenQuestions", this, &WebDialogButton::Open); }

private:
    void Open() { UIManager::OpenUIAsync("WebDialog.prefab"); }
};

}  // namespace

PEMMLE_COMPONENT(SampleWebView);
PEMMLE_COMPONENT(WebDialog);
PEMMLE_COMPONENT(WebDialogButton);

}  // namespace pemmle
