// Loading bitmap files held in memory into a _TDIB for the bitmap-file tests,
// and reading back what the block holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bmpfilebytes.h"
#include "image/dib.h"
#include "platform/dibformat.h"
#include "platform/memoryfilestream.h"

namespace testimage {

struct Loaded {
    int status = -1;
    std::unique_ptr<image::_TDIB> dib;

    const image::_TDIB& operator*() const { return *dib; }
    const image::_TDIB* operator->() const { return dib.get(); }

    // The whole block, m_nDibSize bytes.
    Bytes Block() const { return Bytes(dib->m_pInfo, dib->m_pInfo + dib->m_nDibSize); }
    platform::DibInfoHeader Header() const { return platform::ReadDibInfoHeader(dib->m_pInfo); }
    Bytes Bits() const { return Bytes(dib->m_pBits, dib->m_pBits + dib->m_nImageSize); }
    std::uint32_t Colour(int index) const
    {
        const unsigned char* e = dib->m_pColors + 4 * index;
        return std::uint32_t{e[2]} << 16 | e[1] << 8 | e[0];
    }
};

inline Loaded LoadBytes(const Bytes& file, const char* options = nullptr)
{
    Loaded loaded;
    loaded.dib = std::make_unique<image::_TDIB>(platform::GlobalMemoryBlock());
    platform::MemoryFileStream stream(file);
    loaded.status = loaded.dib->LoadFromStream(stream, options);
    return loaded;
}

}  // namespace testimage
