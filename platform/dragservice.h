// What a drag-and-drop source needs from the platform: a zero-filled block
// for its data, the modal drag loop, and the warning sound when a drag cannot
// start. The program uses DesktopDragService (QDrag); tests script the loop.
//
// Drop effects keep the platform's numeric values (none 0, copy 1, move 2,
// link 4, scroll 0x80000000) so they can be reported as numbers; the loop maps
// them to Qt's drop actions. Scroll has no Qt counterpart and is dropped there.
#pragma once

#include <QByteArray>
#include <QMimeData>
#include <Qt>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

inline constexpr std::uint32_t kDropEffectNone = 0;
inline constexpr std::uint32_t kDropEffectCopy = 1;
inline constexpr std::uint32_t kDropEffectMove = 2;
inline constexpr std::uint32_t kDropEffectLink = 4;
inline constexpr std::uint32_t kDropEffectScroll = 0x80000000u;

Qt::DropActions DropActionsFromEffects(std::uint32_t effects);
std::uint32_t DropEffectFromAction(Qt::DropAction action);

class DragService {
public:
    virtual ~DragService() = default;

    // A block of size zero bytes, or std::nullopt when the memory cannot be had.
    virtual std::optional<QByteArray> AllocateBlock(qsizetype size);

    // Runs the modal drag loop from source, offering the formats of data (none
    // when it holds none), and returns the effect the drop target chose, or
    // kDropEffectNone for a cancelled or unaccepted drag. Takes data.
    virtual std::uint32_t DoDragDrop(QWidget* source, std::unique_ptr<QMimeData> data,
                                     std::uint32_t allowedEffects) = 0;

    virtual void WarningBeep();
};

}  // namespace platform
