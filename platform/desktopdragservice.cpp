#include "platform/desktopdragservice.h"

#include <QDrag>
#include <QWidget>

namespace platform {

std::uint32_t DesktopDragService::DoDragDrop(QWidget* source, std::unique_ptr<QMimeData> data,
                                             std::uint32_t allowedEffects)
{
    const Qt::DropActions allowed = DropActionsFromEffects(allowedEffects);
    if (source == nullptr || !allowed)
        return kDropEffectNone;
    auto* drag = new QDrag(source);  // owned by source until deleted below
    drag->setMimeData(data.release());
    const Qt::DropAction action = drag->exec(allowed);
    // Some platforms still touch the drag object after exec returns.
    drag->deleteLater();
    return DropEffectFromAction(action);
}

DesktopDragService& DesktopDragService::Instance()
{
    static DesktopDragService service;
    return service;
}

}  // namespace platform
