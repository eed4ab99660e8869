// The data SDK, which takes the game's own analytics events and knows where the install came from.
// Callbacks run on the main thread, in a later frame.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

class DataSdk {
public:
    struct Config {
        std::string appId, appKey, signWay;
        bool isDebug = false;
        std::string bridgeVersion, engineVersion;
    };
    using TextCallback = Action<const std::string&>;
    using HttpCallback = Action<int /*code*/, const std::string& /*request*/, const std::string& /*response*/>;

    /// The stand-in, which writes to the sink "datasdk". It attributes every install as organic, unless the setting
    /// "dataSdk.attribution" holds another record, or false for an attribution that never comes.
    static DataSdk& Current();
    virtual ~DataSdk() = default;

    virtual void Init(const Config& config) = 0;
    /// Makes one of the SDK's event calls. `args` are its named arguments; `params` is a JSON object, or empty.
    virtual void Send(const std::string& method, const nlohmann::ordered_json& args, const std::string& params) = 0;
    /// Hears how the upload of each event went.
    virtual void SetHttpCallback(HttpCallback callback) = 0;

    /// The listener gets {"channel", "attribution", "deviceid"} as JSON text, once that is known.
    virtual void SetAttributionListener(TextCallback listener) = 0;
    /// The same text; empty while that channel has none.
    virtual std::string Attribution(const std::string& channel) const = 0;
    virtual void RequestDeviceInfo(TextCallback callback) = 0;

    virtual void SetPrivacyAgreed(bool agreed) = 0;
    virtual bool IsPrivacyAgreed() const = 0;
};

}  // namespace pemmle
