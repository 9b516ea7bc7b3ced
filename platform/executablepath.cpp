#include "platform/executablepath.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace platform {

std::string ExecutablePath()
{
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // A result that fills the buffer may have been cut short.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string ExecutableBaseName()
{
    const std::string path = ExecutablePath();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const void* ProgramInstanceHandle()
{
    // This library is linked statically, so the object holding this function
    // is the program itself.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ProgramInstanceHandle), &info) == 0)
        return nullptr;
    return info.dli_fbase;
}

}  // namespace platform
