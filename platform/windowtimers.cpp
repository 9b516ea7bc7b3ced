/*
 * Keeps a map from the program's id to Qt's timer id and the interval. Every start and stop goes
 * through the owner's startTimer and killTimer, and the destructor stops whatever is still
 * running.
 */
#include "platform/windowtimers.h"

#include <algorithm>

namespace platform {

WindowTimers::~WindowTimers()
{
    for (const auto& [id, running] : m_timers)
        m_owner.killTimer(running.qtTimerId);
}

bool WindowTimers::SetTimer(int id, int intervalMs)
{
    // Stopping first makes a repeated SetTimer a restart instead of a second timer; if the start
    // fails, the id is left unset.
    KillTimer(id);
    const int interval = std::max(intervalMs, kMinimumInterval);
    const int qtTimerId = m_owner.startTimer(interval);
    if (qtTimerId == 0)
        return false;
    m_timers[id] = Running{qtTimerId, interval};
    return true;
}

bool WindowTimers::KillTimer(int id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return false;
    m_owner.killTimer(found->second.qtTimerId);
    m_timers.erase(found);
    return true;
}

std::optional<int> WindowTimers::Interval(int id) const
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return std::nullopt;
    return found->second.interval;
}

std::optional<int> WindowTimers::IdOf(int qtTimerId) const
{
    // A linear search, since the map is keyed by the program's id and not by Qt's.
    for (const auto& [id, running] : m_timers) {
        if (running.qtTimerId == qtTimerId)
            return id;
    }
    return std::nullopt;
}

std::optional<int> WindowTimers::QtTimerIdOf(int id) const
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return std::nullopt;
    return found->second.qtTimerId;
}

}  // namespace platform
