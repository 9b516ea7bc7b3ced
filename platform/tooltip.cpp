/*
 * Keeps a list of tools (window, id, rectangle, text) and answers relayed tooltip events by
 * showing the text of the first matching tool. m_shownFor and m_shownId record whose tip is on
 * screen, so hiding a tip or changing its text affects only a tip shown here.
 */
#include "platform/tooltip.h"

#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <utility>

#include "platform/plaintooltip.h"

namespace platform {

ToolTip::~ToolTip()
{
    Destroy();
}

bool ToolTip::Create(QWidget* parent)
{
    m_parent = parent;
    return parent != nullptr;
}

void ToolTip::Destroy()
{
    HideOurTip();
    m_tools.clear();
    m_parent = nullptr;
    m_active = false;
}

void ToolTip::AddTool(QWidget* window, int id, const QRect& rect, const QString& text)
{
    if (!IsCreated() || window == nullptr)
        return;
    // An existing window and id pair is updated in place, so each pair appears at most once in the
    // list.
    if (Tool* tool = FindTool(window, id)) {
        tool->rect = rect;
        tool->text = text;
        return;
    }
    m_tools.push_back(Tool{window, id, rect, text});
}

void ToolTip::UpdateTipText(const QString& text, QWidget* window, int id)
{
    Tool* tool = FindTool(window, id);
    if (tool == nullptr)
        return;
    // oldText is what a tip of this tool would be showing; when the visible label holds other
    // text, that tip is not this tool's and is left alone.
    const QString oldText = std::exchange(tool->text, text);
    // A tip on screen for this tool names what it stands for now, or goes.
    const QLabel* shown = VisibleToolTipLabel();
    if (m_shownFor != window || m_shownId != id || shown == nullptr || shown->text() != oldText)
        return;
    const QPoint cursor = QCursor::pos();
    // The tip is shown again at the cursor only while the tooltip is active, the text is not empty
    // and the cursor, mapped into window coordinates, is still inside the tool; otherwise it is
    // hidden.
    if (m_active && !text.isEmpty() && tool->rect.contains(window->mapFromGlobal(cursor)))
        ShowPlainToolTip(cursor, text, window, tool->rect);
    else
        HideOurTip();
}

void ToolTip::SetToolRect(QWidget* window, int id, const QRect& rect)
{
    if (Tool* tool = FindTool(window, id))
        tool->rect = rect;
}

void ToolTip::Activate(bool active)
{
    if (m_active && !active)
        HideOurTip();
    m_active = active;
}

QString ToolTip::GetText(const QWidget* window, int id) const
{
    for (const Tool& tool : m_tools) {
        if (tool.window == window && tool.id == id)
            return tool.text.isNull() ? QString(QLatin1String("")) : tool.text;
    }
    return {};
}

bool ToolTip::RelayEvent(QWidget* window, QEvent* event)
{
    if (!IsCreated() || window == nullptr || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    if (m_active) {
        for (const Tool& tool : m_tools) {
            // The first tool in insertion order whose rectangle holds the point wins; an
            // overlapping tool added later never shows there.
            if (tool.window == window && tool.rect.contains(help->pos()) && !tool.text.isEmpty()) {
                ShowPlainToolTip(help->globalPos(), tool.text, window, tool.rect);
                m_shownFor = window;
                m_shownId = tool.id;
                return true;
            }
        }
    }
    // When the tooltip is inactive or no tool lies under the point, any tip of ours goes, and the
    // event still counts as answered.
    HideOurTip();
    return true;
}

ToolTip::Tool* ToolTip::FindTool(const QWidget* window, int id)
{
    for (Tool& tool : m_tools) {
        if (tool.window == window && tool.id == id)
            return &tool;
    }
    return nullptr;
}

// At once: a tip left lingering would still name what is no longer there.
void ToolTip::HideOurTip()
{
    if (m_shownFor != nullptr) {
        if (QLabel* label = VisibleToolTipLabel()) {
            QToolTip::hideText();
            label->hide();
        }
    }
    m_shownFor = nullptr;
}

}  // namespace platform
