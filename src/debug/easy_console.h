// The log on screen, which a shake or a key opens, and the swipe that opens it where there is neither.
#pragma once

#include <deque>
#include <map>

#include "debug/debug_gui.h"
#include "engine/core/log_output.h"

namespace pemmle {

class EasyConsole : public GuiWindow {
public:
    EasyConsole() : GuiWindow("Console") {}
    void Describe(Fields& fields) override;
    void Lay() override;

    /// What the console keeps of a log entry, each text cut to its first 120 characters.
    struct Entry {
        LogLevel level;
        std::string message;
        /// The functions that led to it, the one that logged first.
        std::string stackTrace;
        /// Whether the stack trace shows under the message.
        bool expanded = false;
    };

    /// Oldest first. With `collapse`, without those that repeat the one before.
    std::vector<const Entry*> ShownEntries() const;

    /// How an entry reads on the console: its level's colour, unless the message is wrapped in a
    /// "<color=...>" tag, which gives the colour and is not shown.
    struct Line {
        std::string_view text;
        Color color;
    };
    static Line LineOf(LogLevel level, std::string_view message);

    bool collapse = false;
    bool restrictLogCount = false;
    int maxLogs = 1000;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Collect(const LogEntry& entry);
    void MeasureFrameRate();
    void LayEntry(Entry& entry, int index);

    std::string toggleKey = "`";
    bool shakeToOpen = true;
    /// Of the squared length of the acceleration, in gravities: 1 is the device at rest.
    float shakeAcceleration = 3;
    std::deque<Entry> logs;
    double lastInterval = 0;
    int frames = 0;
    double fps = 0;
};

/// Patterns swiped over a 3 x 3 grid of points that spans the window, numbered in rows from the top left.
class DebuggerGesture : public Component {
public:
    /// Down the left edge. It switches the other patterns on and off.
    static constexpr char kActivationPattern[] = "0-3-6";
    /// Down the right edge.
    static constexpr char kLogPanelPattern[] = "2-5-8";

protected:
    void OnStart() override;
    void Update() override;

private:
    void Active() { m_Active = !m_Active; }
    void ShowLogPanel();
    void Touch(Vec2 screen);
    void Release();

    std::map<std::string, Action<>> m_Commands;
    std::vector<int> selected;
    bool m_Active = false;
};

}  // namespace pemmle
