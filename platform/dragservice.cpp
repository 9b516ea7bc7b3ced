/*
 * Maps between numeric drop effects and Qt drop actions, and supplies DragService's default block
 * allocation and warning sound.
 */
#include "platform/dragservice.h"

#include <QApplication>

#include <new>

namespace platform {

Qt::DropActions DropActionsFromEffects(std::uint32_t effects)
{
    Qt::DropActions actions;
    // Each bit is tested on its own, so 3 gives Copy|Move; the scroll bit and unknown bits add
    // nothing.
    if (effects & kDropEffectCopy)
        actions |= Qt::CopyAction;
    if (effects & kDropEffectMove)
        actions |= Qt::MoveAction;
    if (effects & kDropEffectLink)
        actions |= Qt::LinkAction;
    return actions;
}

std::uint32_t DropEffectFromAction(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return kDropEffectCopy;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:  // the target has moved the data itself
        return kDropEffectMove;
    case Qt::LinkAction:
        return kDropEffectLink;
    default:
        return kDropEffectNone;
    }
}

std::optional<QByteArray> DragService::AllocateBlock(qsizetype size)
{
    if (size < 0)
        return std::nullopt;
    // The constructor fills the block with zeros; a failed allocation is reported as no block
    // instead of an exception.
    try {
        return QByteArray(size, '\0');
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void DragService::WarningBeep()
{
    QApplication::beep();
}

}  // namespace platform
