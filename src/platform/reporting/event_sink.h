// Where the stand-ins of the analytics services put what they are sent: a bounded file of JSON lines in the data
// folder. Nothing leaves the machine. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

struct RecordedEvent {
    std::string sink;
    std::string name;
    nlohmann::ordered_json params;  ///< always an object
    nlohmann::ordered_json args;    ///< what else came with it, such as the mask; null when nothing did
};

class EventSink {
public:
    static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

    /// Writes to "reports/NAME.jsonl". A full file replaces the one older file beside it.
    explicit EventSink(std::string name, std::uintmax_t maxBytes = kMaxBytes)
        : name(std::move(name)), maxBytes(maxBytes) {}

    /// `params` is the text of a JSON object; anything else counts as an empty one. An event that cannot be written
    /// is missing from the file only.
    void Record(std::string eventName, std::string_view params, nlohmann::ordered_json args = {});

    /// Hears what any sink records.
    static Signal<const RecordedEvent&>& Recorded();

private:
    void Append(const std::string& line);
    void Open(const std::filesystem::path& file);

    std::string name;
    std::uintmax_t maxBytes;
    std::filesystem::path openFile;
    std::ofstream stream;
    std::uintmax_t size = 0;
    bool failing = false;
};

}  // namespace pemmle
