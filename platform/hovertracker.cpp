/*
 * Watches a widget's mouse moves through an event filter and calls onHover once the pointer has
 * rested for the hover time after Request, and onLeave when the pointer leaves while a request is
 * pending.
 */
#include "platform/hovertracker.h"

#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr int kHoverTimeMs = 400;
constexpr long long kRestTolerance = 2;

// Subtracting as long long keeps the difference of two extreme ints from overflowing.
long long Distance(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

}  // namespace

int MouseHoverTime()
{
    return kHoverTimeMs;
}

HoverTracker::HoverTracker(QWidget* widget, std::function<void()> onHover, std::function<void()> onLeave)
    : m_widget(widget), m_onHover(std::move(onHover)), m_onLeave(std::move(onLeave))
{
    widget->installEventFilter(this);
}

HoverTracker::~HoverTracker()
{
    m_widget->removeEventFilter(this);
}

void HoverTracker::Request()
{
    // The rest point is the last position the filter saw.
    m_restPos = m_lastPos;
    m_timer.start(MouseHoverTime(), this);
    m_leavePending = true;
}

void HoverTracker::Cancel()
{
    m_timer.stop();
    m_leavePending = false;
}

bool HoverTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    if (event->type() == QEvent::MouseMove) {
        m_lastPos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Movement of at most 2 pixels on each axis keeps the timer running: from rest (10,10),
        // (12,11) does not restart it, (13,10) does.
        if (m_timer.isActive() && (Distance(m_lastPos.x(), m_restPos.x()) > kRestTolerance ||
                                   Distance(m_lastPos.y(), m_restPos.y()) > kRestTolerance)) {
            m_restPos = m_lastPos;
            m_timer.start(MouseHoverTime(), this);
        }
    } else if (event->type() == QEvent::Leave && m_leavePending) {
        Cancel();
        if (m_onLeave)
            m_onLeave();
    }
    return false;
}

void HoverTracker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped so onHover fires once per request; m_leavePending stays set, so a later Leave still
    // calls onLeave.
    m_timer.stop();
    if (m_onHover)
        m_onHover();
}

}  // namespace platform
