/*
 * Records the SDK's calls in an event sink instead of uploading them, and answers callbacks by
 * posting to the loop. An event call is recorded first and then reported as an HTTP success to the
 * callback held at that moment. The attribution listener gets its text from the same method that
 * answers direct queries, so both follow one setting. The privacy choice is kept in the
 * preferences and outlasts the run.
 */
#include "platform/reporting/data_sdk.h"

#include <fmt/chrono.h>

#include "engine/core/settings.h"
#include "engine/loop.h"
#include "engine/storage/prefs.h"
#include "platform/reporting/event_sink.h"

namespace pemmle {
namespace {

using nlohmann::ordered_json;

constexpr const char* kAttributionChannel = "appsflyer";
constexpr const char* kPrivacyKey = "datasdk_privacy_agreed";
constexpr int kHttpOk = 200;

// The time is UTC and taken at each call, so two queries can give different install times. It has
// whole seconds only, hence the fixed ".000".
ordered_json OrganicInstall() {
    const auto now = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::UtcNow()));
    return {{"af_status", "Organic"},
            {"af_message", "organic install"},
            {"is_first_launch", "true"},
            {"install_time", fmt::format("{:%Y-%m-%d %H:%M:%S}.000", now)}};
}

class LocalDataSdk : public DataSdk {
public:
    void Init(const Config& config) override {
        // The key is a secret, so it is not recorded.
        sink.Record("init", "",
                    {{"appId", config.appId},
                     {"signWay", config.signWay},
                     {"isDebug", config.isDebug},
                     {"bridgeVersion", config.bridgeVersion},
                     {"engineVersion", config.engineVersion}});
    }

    void Send(const std::string& method, const ordered_json& args, const std::string& params) override {
        // A custom event is filed under its own name, anything else under that of the call.
        ordered_json call{{"method", method}};
        // Merged after "method" is set, so an argument of that name would replace it.
        call.update(args);
        // With method "track" and eventName "shop_open", the record is named "shop_open" and
        // "track" stays in its arguments. An eventName must be a text, because value() throws on
        // another type.
        sink.Record(call.value("eventName", method), params, call);
        if (httpCallback)
            Loop::PostAct(Unowned([callback = httpCallback, method] { callback(kHttpOk, method, "ok"); }));
    }

    void SetHttpCallback(HttpCallback callback) override { httpCallback = std::move(callback); }

    void SetAttributionListener(TextCallback listener) override {
        // With no attribution the listener is dropped and never called; it isn't kept for a later
        // change of the setting.
        if (auto text = Attribution(kAttributionChannel); !text.empty()) AnswerLater(std::move(listener), text);
    }

    std::string Attribution(const std::string& channel) const override {
        const auto& configured = Settings::GetJson("dataSdk.attribution");
        // Three cases: false gives no attribution, null gives the organic record, and anything
        // else is passed on as the record itself. A null or a 0 doesn't equal false here, because
        // JSON values of those types differ.
        if (channel != kAttributionChannel || configured == false) return {};
        const ordered_json record = configured.is_null() ? OrganicInstall() : ordered_json(configured);
        return ordered_json{{"channel", channel}, {"attribution", record}, {"deviceid", ""}}.dump();
    }

    void RequestDeviceInfo(TextCallback callback) override {
        AnswerLater(std::move(callback), ordered_json{{"os", "Linux"}, {"appVersion", Settings::Version()}}.dump());
    }

    void SetPrivacyAgreed(bool agreed) override { Prefs::SetInt(kPrivacyKey, agreed); }
    bool IsPrivacyAgreed() const override { return Prefs::GetInt(kPrivacyKey) != 0; }

private:
    // The posted call owns the text, so the caller's string may be gone by the time it runs.
    static void AnswerLater(TextCallback callback, std::string text) {
        Loop::PostAct(Unowned([callback = std::move(callback), text = std::move(text)] { callback(text); }));
    }

    EventSink sink{"datasdk"};
    HttpCallback httpCallback;
};

}  // namespace

DataSdk& DataSdk::Current() {
    static LocalDataSdk sdk;
    return sdk;
}

}  // namespace pemmle
