/*
 * Turns the app's social events into records of one shared EventSink. Activation is recorded at
 * each call and sets a flag that nothing here clears; other events are recorded whether or not it
 * has happened.
 */
#include "platform/reporting/social_events.h"

#include "platform/reporting/event_sink.h"

namespace pemmle {
namespace {

class LocalSocialEvents : public SocialEvents {
public:
    void ActivateApp() override {
        active = true;
        sink.Record("activateApp", "{}");
    }

    bool IsActive() const override { return active; }
    void LogAppEvent(const std::string& name, const std::string& params) override { sink.Record(name, params); }

private:
    EventSink sink{"social"};
    bool active = false;
};

}  // namespace

SocialEvents& SocialEvents::Current() {
    static LocalSocialEvents events;
    return events;
}

}  // namespace pemmle
