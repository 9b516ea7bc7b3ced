// The program's metadata on the running application: name, version record
// entries, desktop entry and window icon.
#pragma once

namespace app {

void ApplyProgramMetadata();

}  // namespace app
