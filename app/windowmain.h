// Starts the calculator window and returns the program's exit code.
#pragma once

namespace app {

int RunWindow(int argc, char* argv[]);

}  // namespace app
