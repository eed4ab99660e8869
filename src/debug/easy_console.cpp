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

ImVec4 ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return {1, 1, 1, 1};
    return level == LogLevel::Warning ? ImVec4{1, 0.92f, 0.2f, 1} : ImVec4{1, 0.4f, 0.4f, 1};
}

/// The game's log writes some messages in colour, with the tags that its texts take.
std::pair<std::string, std::optional<Color>> WithoutColorTags(std::string_view message) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string text;
    std::optional<Color> first;
    for (std::size_t at = 0; at < message.size();) {
        std::string_view rest = message.substr(at);
        std::size_t end = rest.starts_with(kOpen) ? rest.find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            if (!first) first = Color::Parse(rest.substr(kOpen.size(), end - kOpen.size()));
            at += end + 1;
        } else if (rest.starts_with(kClose)) {
            at += kClose.size();
        } else {
            text += message[at++];
        }
    }
    return {text, first};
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
    auto [text, color] = WithoutColorTags(entry.message);
    logs.push_back({{entry.level, FirstCharacters(text, kLongestMessage)}, color});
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

std::vector<const EasyConsole::Line*> EasyConsole::ShownLines() const {
    std::vector<const Line*> shown;
    for (const Line& line : logs) {
        if (!collapse || shown.empty() || shown.back()->entry.message != line.entry.message) shown.push_back(&line);
    }
    return shown;
}

void EasyConsole::Lay() {
    ImGui::BeginChild("entries", {0, -ImGui::GetFrameHeightWithSpacing()});
    bool wasAtEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    for (const Line* line : ShownLines()) {
        const std::string& message = line->entry.message;
        ImGui::PushStyleColor(ImGuiCol_Text, line->color ? ImVec4{line->color->r, line->color->g, line->color->b, 1}
                                                         : ColorOf(line->entry.level));
        ImGui::TextWrapped("%s", message.c_str());
        ImGui::PopStyleColor();
        Note(message.c_str());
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
