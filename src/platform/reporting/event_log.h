// The event log, which forwards named events to the analytics services.
#pragma once

#include <optional>
#include <string>

namespace pemmle {

class EventLog {
public:
    /// The stand-in, which writes to the sink "eventlog".
    static EventLog& Current();
    virtual ~EventLog() = default;

    /// `params` is a JSON object. Without a mask of platforms, the log picks the services.
    virtual void LogEvent(const std::string& name, const std::string& params, std::optional<int> platforms) = 0;
    virtual void LogPurchase(const std::string& amount, const std::string& currency) = 0;
    virtual void LogException(const std::string& text) = 0;
};

}  // namespace pemmle
