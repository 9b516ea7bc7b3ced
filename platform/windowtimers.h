// Timers of one window by the program's own ids, as the window system keeps
// them: setting an id that already runs restarts it with the new interval, an
// interval below 10 ms becomes 10 ms, and a timer fires again and again until
// it is killed. Its events arrive at the owner's timerEvent carrying Qt's timer
// id; IdOf maps that back to the program's id.
//
// Limits: the owner must outlive this object (a window keeps it as a member).
#pragma once

#include <QObject>

#include <map>
#include <optional>

namespace platform {

class WindowTimers {
public:
    static constexpr int kMinimumInterval = 10;

    explicit WindowTimers(QObject& owner) : m_owner(owner) {}
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;
    ~WindowTimers();

    // Starts (or restarts) timer id; returns false when Qt has no timer to give.
    bool SetTimer(int id, int intervalMs);
    // Stops timer id; false when it was not running.
    bool KillTimer(int id);

    bool IsSet(int id) const { return m_timers.contains(id); }
    // The interval timer id runs with, after the minimum was applied.
    std::optional<int> Interval(int id) const;
    // The program's id of the timer whose events carry qtTimerId.
    std::optional<int> IdOf(int qtTimerId) const;
    // Qt's id of timer id, to deliver one of its events by hand.
    std::optional<int> QtTimerIdOf(int id) const;

private:
    struct Running {
        int qtTimerId;
        int interval;
    };

    QObject& m_owner;
    std::map<int, Running> m_timers;
};

}  // namespace platform
