// Hover and leave tracking for one widget, requested anew each time: after
// Request(), one hover report once the mouse has rested over the widget for
// the hover time, and one leave report when it leaves the widget; a leave
// also ends a pending hover, and Cancel() ends both. The widget needs mouse
// tracking on, so that moves without a button reach it.
//
// "Rested" means it stayed within two pixels of where the wait began; a move
// further away starts the wait again. Qt reports no system hover time, so it
// is MouseHoverTime().
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace platform {

// The hover time in milliseconds: 400, as Qt has no setting for it.
int MouseHoverTime();

class HoverTracker final : public QObject {
public:
    // Watches widget, which must outlive the tracker (a widget keeps its tracker
    // as a member), and calls onHover and onLeave on the user-interface thread.
    HoverTracker(QWidget* widget, std::function<void()> onHover, std::function<void()> onLeave);
    HoverTracker(const HoverTracker&) = delete;
    HoverTracker& operator=(const HoverTracker&) = delete;
    ~HoverTracker() override;

    void Request();
    void Cancel();
    bool IsHoverPending() const { return m_timer.isActive(); }
    bool IsLeavePending() const { return m_leavePending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* m_widget;
    std::function<void()> m_onHover;
    std::function<void()> m_onLeave;
    QBasicTimer m_timer;
    QPoint m_lastPos;
    QPoint m_restPos;
    bool m_leavePending = false;
};

}  // namespace platform
