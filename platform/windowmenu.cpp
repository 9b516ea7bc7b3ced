/*
 * Builds a QMenu of actions, each carrying its command id as data. Triggering an action sends the
 * id to the handler when one is set, and to RunDefaultCommand otherwise. The menu and this object
 * are both children of the window.
 */
#include "platform/windowmenu.h"

#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace platform {

WindowMenu::WindowMenu(QWidget& window) : QObject(&window), m_window(window), m_menu(new QMenu(&window))
{
    AppendEntry(kCommandRestore, QStringLiteral("&Wiederherstellen"));
    AppendEntry(kCommandMove, QStringLiteral("&Verschieben"));
    AppendEntry(kCommandMinimize, QStringLiteral("Mi&nimieren"));
    AppendSeparator();
    AppendEntry(kCommandClose, QStringLiteral("&Schließen\tAlt+F4"));
    // Restoring only makes sense for a minimised window.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : m_menu->actions()) {
            if (action->data().toInt() == kCommandRestore)
                action->setEnabled(m_window.isMinimized());
        }
    });
}

void WindowMenu::AppendSeparator()
{
    m_menu->addSeparator();
}

void WindowMenu::AppendEntry(int commandId, const QString& text)
{
    QAction* action = m_menu->addAction(text);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] {
        // The handler is checked when the action fires, so a handler set after the entries were
        // added still receives their ids.
        if (m_handler)
            m_handler(commandId);
        else
            RunDefaultCommand(commandId);
    });
}

void WindowMenu::SetCommandHandler(std::function<void(int)> handler)
{
    m_handler = std::move(handler);
}

void WindowMenu::Popup(const QPoint& globalPosition)
{
    m_menu->popup(globalPosition);
}

void WindowMenu::RunDefaultCommand(int commandId)
{
    switch (commandId) {
    case kCommandMove:
        // Without a native window handle there is nothing to move, so the command is dropped.
        if (QWindow* handle = m_window.windowHandle())
            handle->startSystemMove();
        break;
    case kCommandMinimize:
        m_window.showMinimized();
        break;
    case kCommandRestore:
        m_window.showNormal();
        break;
    case kCommandClose:
        m_window.close();
        break;
    default:
        break;
    }
}

}  // namespace platform
