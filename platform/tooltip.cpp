#include "platform/tooltip.h"

#include <QHelpEvent>
#include <QToolTip>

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
    if (Tool* tool = FindTool(window, id)) {
        tool->rect = rect;
        tool->text = text;
        return;
    }
    m_tools.push_back(Tool{window, id, rect, text});
}

void ToolTip::UpdateTipText(const QString& text, QWidget* window, int id)
{
    if (Tool* tool = FindTool(window, id))
        tool->text = text;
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
            if (tool.window == window && tool.rect.contains(help->pos()) && !tool.text.isEmpty()) {
                QToolTip::showText(help->globalPos(), tool.text, window, tool.rect);
                m_shownFor = window;
                return true;
            }
        }
    }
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

void ToolTip::HideOurTip()
{
    if (m_shownFor != nullptr && QToolTip::isVisible())
        QToolTip::hideText();
    m_shownFor = nullptr;
}

}  // namespace platform
