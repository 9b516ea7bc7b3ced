// Quorbel --screenshot FILE.png: the full start-up of the main window, then
// the window rendered into a PNG file. Message boxes go to the error stream
// instead of waiting for a click, and the profile is read but left as it was.
// Without a display that answers, Qt's offscreen platform is used.
#pragma once

#include <iosfwd>
#include <string_view>

#include "app/dialogservices.h"

class QString;

namespace app {

// Returns 0 when the PNG was written, 1 when it could not be or when the
// start-up file is missing (then no picture is written).
int RunScreenshotCommand(std::string_view file, std::ostream& err);

enum class ScreenshotResult { Written, StartupFileMissing, WriteFailed };

// With a running QApplication: starts the main dialog with services, renders
// it into file and closes it.
ScreenshotResult RenderMainWindow(DialogServices services, const QString& file);

}  // namespace app
