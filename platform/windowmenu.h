// The window menu of a top-level window, our own stand-in for a system menu:
// "Wiederherstellen", "Verschieben", "Minimieren" and "Schließen" with their
// command ids, to which the owner may append entries. It opens at a right click
// on the window background, at Shift+F10 and at the menu key (the owner routes
// those to Popup). A chosen entry goes to the command handler with its id; the
// owner passes ids it does not know to RunDefaultCommand.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QMenu;
class QString;
class QWidget;

namespace platform {

class WindowMenu : public QObject {
public:
    static constexpr int kCommandMove = 0xF010;
    static constexpr int kCommandMinimize = 0xF020;
    static constexpr int kCommandClose = 0xF060;
    static constexpr int kCommandRestore = 0xF120;

    // The menu belongs to window (as a child object).
    explicit WindowMenu(QWidget& window);

    void AppendSeparator();
    void AppendEntry(int commandId, const QString& text);

    void SetCommandHandler(std::function<void(int commandId)> handler);

    // Opens the menu at a global position without waiting for the choice.
    void Popup(const QPoint& globalPosition);

    // The standard handling of the standard commands on the window.
    void RunDefaultCommand(int commandId);

    QMenu& Menu() { return *m_menu; }

private:
    QWidget& m_window;
    QMenu* m_menu;  // owned by the window
    std::function<void(int)> m_handler;
};

}  // namespace platform
