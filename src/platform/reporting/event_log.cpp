/*
 * Writes events, purchases and exceptions to one event sink; the last two become events with fixed
 * names and their details as parameters.
 */
#include "platform/reporting/event_log.h"

#include "platform/reporting/event_params.h"
#include "platform/reporting/event_sink.h"

namespace pemmle {
namespace {

class LocalEventLog : public EventLog {
public:
    void LogEvent(const std::string& name, const std::string& params, std::optional<int> platforms) override {
        nlohmann::ordered_json args;
        // Without a mask the arguments stay null, and the sink then leaves "args" out of the line
        // altogether.
        if (platforms) args["platforms"] = *platforms;
        sink.Record(name, params, std::move(args));
    }

    void LogPurchase(const std::string& amount, const std::string& currency) override {
        // The amount is kept as the text it came as, neither parsed nor rounded.
        sink.Record("FBLogPurchase", ParamsToJson({{"amount", amount}, {"currency", currency}}));
    }

    void LogException(const std::string& text) override { sink.Record("logException", ParamsToJson({{"text", text}})); }

private:
    EventSink sink{"eventlog"};
};

}  // namespace

EventLog& EventLog::Current() {
    static LocalEventLog log;
    return log;
}

}  // namespace pemmle
