/*
 * Wraps a caller-owned NotifyHeader in an event on the stack and delivers it synchronously, so the
 * record outlives all handling.
 */
#include "platform/notifyevent.h"

#include <QCoreApplication>
#include <QWidget>

namespace platform {

NotifyEvent::NotifyEvent(NotifyHeader* header) : QEvent(EventType()), m_header(header) {}

QEvent::Type NotifyEvent::EventType()
{
    // Registered once, on the first call; every NotifyEvent shares this type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SendNotify(QWidget* parent, NotifyHeader* header)
{
    if (parent == nullptr)
        return;
    NotifyEvent event(header);
    QCoreApplication::sendEvent(parent, &event);
}

}  // namespace platform
