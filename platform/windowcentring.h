// Centres a top-level window in the work area (the available geometry) of the
// screen it is on, frame included once the window has one.
#pragma once

class QWidget;

namespace platform {

void CentreInWorkArea(QWidget& window);

}  // namespace platform
