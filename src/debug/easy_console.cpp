/*
 * Shows the log in a debug window and opens it by swipe. While enabled, the console receives every
 * log entry through `Collect`, which cuts its texts and queues them, and `Lay` draws the queue
 * each frame along with the frame rate. The gesture component gathers the grid points that the
 * pointer passes and, on release, looks their joined numbers up among its commands, one of which
 * shows the console.
 */
#include "debug/easy_console.h"

#include <fmt/ranges.h>
#include <imgui/imgui.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "framework/logging/call_stack.h"
#include "platform/device/accelerometer.h"

namespace pemmle {
namespace {

constexpr std::size_t kLongestMessage = 120;
constexpr double kFrameRateInterval = 0.5;
constexpr int kGridSide = 3;
constexpr float kPointRadius = 200;
constexpr float kArrowPadding = 2;

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Debug || level == LogLevel::Info) return {1, 1, 1, 1};
    return level == LogLevel::Warning ? Color{1, 0.92f, 0.2f, 1} : Color{1, 0.4f, 0.4f, 1};
}

/// As many of the calls as fit in the longest message, each named whole.
std::string WholeFramesOf(std::span<void* const> callers) {
    // One more, for the line end of a last frame that fits.
    std::string trace = FirstCharacters(LoggerHelper::CallerNames(callers), kLongestMessage + 1);
    const std::size_t lastWhole = trace.rfind('\n');
    // Drops the frame that the cut left incomplete: names of 50 and 60 characters stay, and the
    // start of a third goes. With no line end at all, a single long name is cut at the limit.
    return lastWhole == trace.npos ? FirstCharacters(trace, kLongestMessage) : trace.substr(0, lastWhole);
}

// Belongs to the control laid just before, so call it directly after that one.
void Tooltip(const char* text) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

}  // namespace

PEMMLE_COMPONENT(EasyConsole);
PEMMLE_COMPONENT(DebuggerGesture);

void EasyConsole::Describe(Fields& fields) {
    fields("toggleKey", toggleKey);
    fields("shakeToOpen", shakeToOpen);
    fields("shakeAcceleration", shakeAcceleration);
    fields("restrictLogCount", restrictLogCount);
    fields("maxLogs", maxLogs);
}

void EasyConsole::OnEnable() {
    Log::Written().Add({this, &EasyConsole::Collect});
    Log::KeepCallStacks(true);
    // Starts the interval afresh, so that time spent disabled does not lower the first frame rate.
    lastInterval = Time::Real();
}

void EasyConsole::OnDisable() {
    Log::KeepCallStacks(false);
    Log::Written().RemoveAll(this);
}

void EasyConsole::Collect(const LogEntry& entry) {
    logs.push_back({entry.level, FirstCharacters(entry.message, kLongestMessage), WholeFramesOf(entry.callers)});
    while (restrictLogCount && std::ssize(logs) > maxLogs) logs.pop_front();
}

void EasyConsole::Update() {
    if (Contains(Input::Unshielded().text, toggleKey)) visible = !visible;
    // Both sides are squares, so a limit of 3 is passed at about 1.73 times gravity.
    if (shakeToOpen && Accelerometer::SquaredAcceleration() > shakeAcceleration) visible = !visible;
    MeasureFrameRate();
}

// Averages over at least half a second: 31 frames in 0.51 s give about 60.8. Until the interval
// has passed, the last figure stays.
void EasyConsole::MeasureFrameRate() {
    ++frames;
    double elapsed = Time::Real() - lastInterval;
    if (elapsed <= kFrameRateInterval) return;
    fps = std::exchange(frames, 0) / elapsed;
    lastInterval += elapsed;
}

// "<color=#9400D3>STOP</color>" becomes "STOP" in that colour. If the colour cannot be parsed, the
// whole message stays, tag included, in its level's colour. The returned text points into
// `message`, which must outlive it.
EasyConsole::Line EasyConsole::LineOf(LogLevel level, std::string_view message) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string_view text = message;
    const std::size_t tagEnd = text.find('>');
    if (!text.starts_with(kOpen) || tagEnd == text.npos) return {text, ColorOf(level)};
    std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), tagEnd - kOpen.size()));
    if (!color) return {text, ColorOf(level)};
    text.remove_prefix(tagEnd + 1);
    // A long message has lost its closing tag to the cut.
    if (text.ends_with(kClose)) text.remove_suffix(kClose.size());
    return {text, *color};
}

// Compares messages only, so equal texts of different levels also collapse. The pointers lead into
// `logs` and hold only until their entry is dropped or the log is cleared.
std::vector<const EasyConsole::Entry*> EasyConsole::ShownEntries() const {
    std::vector<const Entry*> shown;
    for (const Entry& entry : logs) {
        if (!collapse || shown.empty() || shown.back()->message != entry.message) shown.push_back(&entry);
    }
    return shown;
}

void EasyConsole::Lay() {
    ImGui::BeginChild("entries", {0, -ImGui::GetFrameHeightWithSpacing()});
    // Read before the entries are laid, so that the view follows new ones only if it was already
    // at the end; a tester who has scrolled up is left in place.
    bool wasAtEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    const Entry* previous = nullptr;
    int index = 0;
    for (Entry& entry : logs) {
        // The index counts hidden entries too, so that an entry keeps its ImGui ID when `collapse`
        // is switched.
        if (!collapse || !previous || previous->message != entry.message) LayEntry(entry, index);
        previous = &entry;
        ++index;
    }
    if (wasAtEnd) ImGui::SetScrollHereY(1);
    ImGui::EndChild();

    ActionButton("Clear", {this, [this] { logs.clear(); }}, {});
    Tooltip("Clear the contents of the console.");
    ImGui::SameLine();
    ImGui::Checkbox("Collapse", &collapse);
    Tooltip("Hide repeated messages");
    ImGui::SameLine();
    ImGui::Text(" %.2f", fps);
}

/// An arrow that turns the stack trace out and in, the message, and the trace when it is out.
void EasyConsole::LayEntry(Entry& entry, int index) {
    // All arrows share the label "trace"; the index keeps their IDs apart.
    ImGui::PushID(index);
    const Line line = LineOf(entry.level, entry.message);
    // Copied because the view may stop before a closing tag, while the calls below need a
    // terminated string.
    const std::string text(line.text);
    // A bare arrow, smaller than a button, so that it does not outweigh the message.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kArrowPadding, kArrowPadding});
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4{0, 0, 0, 0});
    if (ImGui::ArrowButton("trace", entry.expanded ? ImGuiDir_Down : ImGuiDir_Right)) entry.expanded = !entry.expanded;
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{line.color.r, line.color.g, line.color.b, line.color.a});
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    // Refers to the message, the last item laid, so nothing may be laid in between.
    if (ImGui::IsItemClicked()) entry.expanded = !entry.expanded;
    Note(text.c_str());
    if (entry.expanded) {
        ImGui::Indent(ImGui::GetFrameHeightWithSpacing());
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        for (std::string_view frame : Split(entry.stackTrace.empty() ? "(no stack trace)" : entry.stackTrace, '\n')) {
            ImGui::TextUnformatted(frame.data(), frame.data() + frame.size());
            Note(std::string(frame).c_str());
        }
        ImGui::PopStyleColor();
        ImGui::Unindent(ImGui::GetFrameHeightWithSpacing());
    }
    ImGui::PopID();
}

void DebuggerGesture::OnStart() {
    m_Commands[kActivationPattern] = {this, &DebuggerGesture::Active};
    m_Commands[kLogPanelPattern] = {this, &DebuggerGesture::ShowLogPanel};
}

void DebuggerGesture::ShowLogPanel() {
    // A console added here lists only what is logged from then on.
    Object().GetOrAdd<EasyConsole>().visible = true;
}

void DebuggerGesture::Update() {
    // Touches come before the release, so that points passed in the last frame still count.
    for (Vec2 point : Input::PointerSweep(kPointRadius)) Touch(point);
    if (Input::PointerReleased()) Release();
}

void DebuggerGesture::Touch(Vec2 screen) {
    for (int id = 0; id < kGridSide * kGridSide; ++id) {
        // The row is turned over because screen y runs upwards. Point 5 is column 2, row 1, which
        // gives (1, 0.5) of the size: in a 1280 x 720 window, (1280, 360).
        Vec2 target = Screen::Size() * Vec2{id % kGridSide, kGridSide - 1 - id / kGridSide} / (kGridSide - 1);
        // A point counts once per swipe, so crossing it again does not change the pattern.
        if (Distance(target, screen) > kPointRadius || std::ranges::count(selected, id) > 0) continue;
        selected.push_back(id);
        Log::Info("{}", fmt::join(selected, "-"));
    }
}

void DebuggerGesture::Release() {
    std::string pattern = fmt::format("{}", fmt::join(selected, "-"));
    // Cleared whether or not a command matches, so each swipe starts empty.
    selected.clear();
    auto command = m_Commands.find(pattern);
    // Until the activation pattern has been swiped, the others are recognised but not run.
    if (command != m_Commands.end() && (m_Active || pattern == kActivationPattern)) command->second();
}

}  // namespace pemmle
