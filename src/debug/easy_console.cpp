#include "debug/easy_console.h"

#include <fmt/ranges.h>
#include <imgui/imgui.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

constexpr std::size_t kLongestMessage = 120;
constexpr double kFrameRateInterval = 0.5;
constexpr int kGridSide = 3;
constexpr float kPointRadius = 200;

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return {1, 1, 1, 1};
    return level == LogLevel::Warning ? Color{1, 0.92f, 0.2f, 1} : Color{1, 0.4f, 0.4f, 1};
}

void Tooltip(const char* text) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

}  // namespace

PEMMLE_COMPONENT(EasyConsole);
PEMMLE_COMPONENT(DebuggerGesture);

void EasyConsole::Describe(Fields& fields) {
    fields("toggleKey", toggleKey);
    fields("restrictLogCount", restrictLogCount);
    fields("maxLogs", maxLogs);
}

void EasyConsole::OnEnable() {
    Log::Written().Add({this, &EasyConsole::Collect});
    lastInterval = Time::Real();
}

void EasyConsole::OnDisable() {
    Log::Written().RemoveAll(this);
}

void EasyConsole::Collect(const LogEntry& entry) {
    logs.push_back({entry.level, FirstCharacters(entry.message, kLongestMessage)});
    while (restrictLogCount && std::ssize(logs) > maxLogs) logs.pop_front();
}

void EasyConsole::Update() {
    if (Contains(Input::Unshielded().text, toggleKey)) visible = !visible;
    MeasureFrameRate();
}

void EasyConsole::MeasureFrameRate() {
    ++frames;
    double elapsed = Time::Real() - lastInterval;
    if (elapsed <= kFrameRateInterval) return;
    fps = std::exchange(frames, 0) / elapsed;
    lastInterval += elapsed;
}

EasyConsole::Line EasyConsole::LineOf(const LogEntry& entry) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string_view text = entry.message;
    const std::size_t tagEnd = text.find('>');
    if (!text.starts_with(kOpen) || tagEnd == text.npos) return {text, ColorOf(entry.level)};
    std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), tagEnd - kOpen.size()));
    if (!color) return {text, ColorOf(entry.level)};
    text.remove_prefix(tagEnd + 1);
    // A long message has lost its closing tag to the cut.
    if (text.ends_with(kClose)) text.remove_suffix(kClose.size());
    return {text, *color};
}

std::vector<const LogEntry*> EasyConsole::ShownEntries() const {
    std::vector<const LogEntry*> shown;
    for (const LogEntry& entry : logs) {
        if (!collapse || shown.empty() || shown.back()->message != entry.message) shown.push_back(&entry);
    }
    return shown;
}

void EasyConsole::Lay() {
    ImGui::BeginChild("entries", {0, -ImGui::GetFrameHeightWithSpacing()});
    bool wasAtEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    for (const LogEntry* entry : ShownEntries()) {
        const Line line = LineOf(*entry);
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{line.color.r, line.color.g, line.color.b, line.color.a});
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        Note(std::string(line.text).c_str());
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

void DebuggerGesture::OnStart() {
    m_Commands[kActivationPattern] = {this, &DebuggerGesture::Active};
    m_Commands[kLogPanelPattern] = {this, &DebuggerGesture::ShowLogPanel};
}

void DebuggerGesture::ShowLogPanel() {
    Object().GetOrAdd<EasyConsole>().visible = true;
}

void DebuggerGesture::Update() {
    for (Vec2 point : Input::PointerSweep(kPointRadius)) Touch(point);
    if (Input::PointerReleased()) Release();
}

void DebuggerGesture::Touch(Vec2 screen) {
    for (int id = 0; id < kGridSide * kGridSide; ++id) {
        Vec2 target = Screen::Size() * Vec2{id % kGridSide, kGridSide - 1 - id / kGridSide} / (kGridSide - 1);
        if (Distance(target, screen) > kPointRadius || std::ranges::count(selected, id) > 0) continue;
        selected.push_back(id);
        Log::Info("{}", fmt::join(selected, "-"));
    }
}

void DebuggerGesture::Release() {
    std::string pattern = fmt::format("{}", fmt::join(selected, "-"));
    selected.clear();
    auto command = m_Commands.find(pattern);
    if (command != m_Commands.end() && (m_Active || pattern == kActivationPattern)) command->second();
}

}  // namespace pemmle
