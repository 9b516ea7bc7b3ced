// Icon 128, the program icon: a calculator with a coin, drawn by code in the
// 16 colours of the classic palette, once at 32 x 32 and once at 16 x 16
// pixels (the big and the small icon). Pixels outside the drawing are transparent.
#pragma once

#include <QIcon>
#include <QImage>

namespace res {

// The drawing at 32 or 16 pixels; any other size gives the 32-pixel drawing scaled.
QImage ProgramIconImage(int size);

// Both sizes in one icon.
QIcon ProgramIcon();

}  // namespace res
