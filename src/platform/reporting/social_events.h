// The social network's app events.
#pragma once

#include <string>

namespace pemmle {

class SocialEvents {
public:
    /// The stand-in, which writes to the sink "social".
    static SocialEvents& Current();
    virtual ~SocialEvents() = default;

    /// The social SDK has initialised and the app is in use.
    virtual void ActivateApp() = 0;
    virtual bool IsActive() const = 0;
    /// `params` is a JSON object.
    virtual void LogAppEvent(const std::string& name, const std::string& params) = 0;
};

}  // namespace pemmle
