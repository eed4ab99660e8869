// The fixture for tests of reporters: it hears what reaches the three sinks.
#pragma once

#include "analytics/datasdk/bvd_sdk.h"
#include "data/models/data_manager.h"
#include "engine/storage/files.h"
#include "platform/reporting/event_sink.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {

class ReportingTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    ReportingTest() {
        Files::SetDataFolder(folder.Path());
        EventSink::Recorded().Add({this, [this](const RecordedEvent& event) { events.push_back(event); }});
    }

    void StartSdk() {
        BVDSdk::init("1", "key", "avst");
        events.clear();
    }

    /// The names of the events since the last call, of one sink or of all.
    Names Sent(std::string_view sink = "") {
        Names names;
        for (const RecordedEvent& event : std::exchange(events, {})) {
            if (sink.empty() || event.sink == sink) names.push_back(event.name);
        }
        return names;
    }

    RecordedEvent Last(std::string_view name) const {
        auto found = std::ranges::find(events.rbegin(), events.rend(), name, &RecordedEvent::name);
        if (found == events.rend()) throw std::runtime_error(fmt::format("{} was not sent", name));
        return *found;
    }

    /// The models read the store anew, as after a relaunch.
    static void ReloadModels() { DataManager::Clear(); }

    TempFolder folder;
    std::vector<RecordedEvent> events;
};

}  // namespace pemmle
