// The analytics events in the answer to `log`.
#include "driver.h"
#include "platform/reporting/event_sink.h"

namespace pemmle::Drive {
namespace {

void RecordEvent(const RecordedEvent& event) {
    Json entry{{"name", event.name}, {"params", event.params}, {"sink", event.sink}};
    if (!event.args.is_null()) entry["args"] = event.args;
    Record("events", std::move(entry));
}

const AtLaunch listen([] { EventSink::Recorded().Add(&RecordEvent); });

}  // namespace
}  // namespace pemmle::Drive
