/*
 * Appends each event as a line of JSON to its sink's file, then emits it on a signal that all
 * sinks share. The stream, its size and its path change together when a file is opened.
 */
#include "platform/reporting/event_sink.h"

#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace pemmle {

using nlohmann::ordered_json;

Signal<const RecordedEvent&>& EventSink::Recorded() {
    static Signal<const RecordedEvent&> signal;
    return signal;
}

void EventSink::Record(std::string eventName, std::string_view params, ordered_json args) {
    RecordedEvent event{name, std::move(eventName), ordered_json::parse(params, nullptr, false), std::move(args)};
    // Empty or malformed text parses to a discarded value and is recorded as {}.
    if (!event.params.is_object()) event.params = ordered_json::object();

    ordered_json line{
        {"time", Time::UtcNow().time_since_epoch().count()}, {"name", event.name}, {"params", event.params}};
    if (!event.args.is_null()) line["args"] = event.args;
    // Filesystem errors derive from runtime_error, so a failed rename or folder lands here too.
    try {
        Append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + '\n');
        failing = false;
    } catch (const std::runtime_error& error) {
        // Forces a fresh open at the next event, since a failed stream stays failed.
        openFile.clear();
        // Warns once per run of failures; a successful write rearms it.
        if (!std::exchange(failing, true)) Log::Warning("The {} events are not being kept: {}", name, error.what());
    }
    Recorded()(event);
}

void EventSink::Append(const std::string& line) {
    const auto file = Files::InDataFolder(fmt::format("reports/{}.jsonl", name));
    if (file != openFile) Open(file);
    // With a limit of 100, 80 + 20 still fits and 90 + 20 rotates. An empty file takes a line of
    // any length.
    if (size > 0 && size + line.size() > maxBytes) {
        // Replaces the previous old file, so one earlier generation is kept.
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"));
        Open(file);
    }
    // Handed to the system at once, so that a kill loses nothing, but not synced, so that no frame waits for the disk.
    if (!(stream << line << std::flush)) throw FileError(fmt::format("{} cannot be written", file.string()));
    size += line.size();
}

void EventSink::Open(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    stream = std::ofstream(file, std::ios::app | std::ios::binary);
    // Measured after opening, which creates a missing file and keeps an existing one's content.
    size = std::filesystem::file_size(file);
    openFile = file;
}

}  // namespace pemmle
