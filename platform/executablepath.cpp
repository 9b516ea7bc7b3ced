#include "platform/executablepath.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace platform {

std::string ExecutablePath()
{
    // The path may be longer than PATH_MAX (a directory reached step by step);
    // a result that fills the buffer may have been cut short, so it grows.
    constexpr std::size_t kLongestPath = std::size_t{1} << 20;
    for (std::size_t size = 4096; size <= kLongestPath; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length <= 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    return {};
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
