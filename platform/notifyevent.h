// Notifications from a child control to its parent widget, sent synchronously
// as a NotifyEvent. The event points at a record that starts with a
// NotifyHeader (who sent it, its control id, the code); the rest of the record
// belongs to the sending control's kind. A parent handles the event in its
// event() or an event filter and may write answers into the record before
// SendNotify returns; a parent that ignores it leaves the record unchanged.
#pragma once

#include <QEvent>

#include <cstdint>

class QWidget;

namespace platform {

struct NotifyHeader {
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    std::int32_t code = 0;
};

class NotifyEvent final : public QEvent {
public:
    explicit NotifyEvent(NotifyHeader* header);

    static QEvent::Type EventType();
    NotifyHeader* Header() const { return m_header; }

private:
    NotifyHeader* m_header;
};

// Sends the record to parent and returns when the parent is done with it.
// Does nothing when parent is null.
void SendNotify(QWidget* parent, NotifyHeader* header);

}  // namespace platform
