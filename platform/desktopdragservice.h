// The drag service of the running program: the modal drag loop is QDrag::exec
// with the data as the drag's mime data, each format name used as its type.
#pragma once

#include "platform/dragservice.h"

namespace platform {

class DesktopDragService final : public DragService {
public:
    std::uint32_t DoDragDrop(QWidget* source, std::unique_ptr<QMimeData> data,
                             std::uint32_t allowedEffects) override;

    // The one instance that controls use unless a test gives them another.
    static DesktopDragService& Instance();
};

}  // namespace platform
