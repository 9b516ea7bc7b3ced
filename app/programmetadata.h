// The program's metadata on the running application: name, version record
// entries, desktop entry, window icon, and the dialog font as the font of
// every window (message boxes and tooltips included), and Qt's own texts in
// German.
#pragma once

namespace app {

void ApplyProgramMetadata();

}  // namespace app
