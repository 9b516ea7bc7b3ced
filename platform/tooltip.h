// A tooltip with tools: each tool is a rectangle of a window, in that window's
// coordinates, with its text. The owner relays its window's events; when Qt
// asks for a tooltip (QEvent::ToolTip) over a tool of an active tooltip, the
// tool's text is shown with QToolTip as plain text (platform/plaintooltip.h),
// otherwise any tip of ours is hidden. A new text for the tool whose tip is on
// screen replaces the shown text at once.
//
// Limits: tools keep the rectangle they were given until SetToolRect (a resize
// does not move them); a tool with an empty text shows nothing.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QEvent;

namespace platform {

class ToolTip {
public:
    ToolTip() = default;
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;
    ~ToolTip();

    // Makes the tip belong to parent; false when parent is null.
    bool Create(QWidget* parent);
    bool IsCreated() const { return m_parent != nullptr; }
    // Hides a tip of ours and removes every tool.
    void Destroy();

    void AddTool(QWidget* window, int id, const QRect& rect, const QString& text);
    void UpdateTipText(const QString& text, QWidget* window, int id);
    void SetToolRect(QWidget* window, int id, const QRect& rect);
    void Activate(bool active);
    bool IsActive() const { return m_active; }

    // The text of a tool, or a null QString when there is no such tool.
    QString GetText(const QWidget* window, int id) const;

    // Feeds one event of window. Returns true when it was a tooltip request
    // that this tooltip answered (shown or hidden), so the window need not.
    bool RelayEvent(QWidget* window, QEvent* event);

private:
    struct Tool {
        QPointer<QWidget> window;
        int id = 0;
        QRect rect;
        QString text;
    };

    Tool* FindTool(const QWidget* window, int id);
    void HideOurTip();

    QPointer<QWidget> m_parent;
    std::vector<Tool> m_tools;
    bool m_active = false;
    QPointer<QWidget> m_shownFor;
    int m_shownId = 0;
};

}  // namespace platform
