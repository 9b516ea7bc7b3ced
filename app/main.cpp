#include <iostream>
#include <string_view>
#include <vector>

#include "app/commandline.h"
#include "app/windowmain.h"

int main(int argc, char* argv[])
{
    // The streams buffer on their own: batch mode can then see whether more
    // input is waiting, and output errors show when the stream is flushed.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto exitCode = app::RunCommandLineMode(args, std::cin, std::cout, std::cerr))
        return *exitCode;
    return app::RunWindow(argc, argv);
}
