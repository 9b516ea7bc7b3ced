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
    // Qt owns the drag once exec runs and deletes it when the platform is done
    // with it: on X11 the drop target asks for the data only after the button
    // is released, that is after exec has returned.
    auto* drag = new QDrag(source);
    drag->setMimeData(data.release());
    return DropEffectFromAction(drag->exec(allowed));
}

DesktopDragService& DesktopDragService::Instance()
{
    static DesktopDragService service;
    return service;
}

}  // namespace platform
