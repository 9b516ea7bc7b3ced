// The --convert mode: bitmap or JPEG file in, bitmap file out, through the
// bitmap object's reader and WriteDib.
#include "app/convertcommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "image/bitmapstatus.h"
#include "image/dib.h"
#include "image/jpegfiletodib.h"
#include "platform/globalmemoryblock.h"
#include "platform/posixfilestream.h"

namespace app {

namespace {

// Maps the bitmap status codes to German messages for err; any other code shows as an unknown
// error, while Fail still returns it unchanged.
const char* StatusText(int status)
{
    switch (status) {
    case image::kBitmapNoMemory: return "nicht genug Speicher für das Bild";
    case image::kBitmapNotBitmap: return "kein lesbares Bild";
    case image::kBitmapEmpty: return "Breite oder Höhe ist 0";
    case image::kBitmapShortData: return "die Bilddaten sind unvollständig";
    case image::kBitmapCannotOpen: return "die Datei kann nicht geöffnet werden";
    case image::kBitmapWriteFailed: return "die Datei kann nicht geschrieben werden";
    case image::kBitmapNoBlock: return "kein Bild zum Schreiben";
    case image::kBitmapBadPlanes: return "die Zahl der Ebenen ist nicht 1";
    case image::kBitmapBadBitCount: return "diese Farbtiefe wird nicht unterstützt";
    case image::kBitmapBadCompression: return "diese Kompression wird nicht unterstützt";
    case image::kBitmapNoSuchMember: return "der Index liegt hinter dem letzten Bild der Bitmap-Liste";
    default: return "unbekannter Fehler";
    }
}

// Returns the status itself, so a failed conversion exits with its bitmap status. blockLimit only
// adds the memory hint, and its default 0 leaves the hint out for open and write failures.
int Fail(std::ostream& err, const std::string& path, int status, std::uint64_t blockLimit = 0)
{
    err << "Quorbel --convert: " << path << ": " << StatusText(status);
    if (status == image::kBitmapNoMemory && blockLimit != 0) {
        // Bytes back to MiB: a limit of 268435456 bytes shifted right by 20 prints 256.
        err << " (es braucht mehr als die erlaubten " << (blockLimit >> 20)
            << " MiB oder mehr, als frei ist; --memory-limit MIB hebt die Grenze an, 0 hebt sie auf)";
    }
    err << '\n';
    return status;
}

// The first two bytes of the file, or no value when it cannot be opened.
std::optional<std::string> Signature(const std::string& path)
{
    platform::PosixFileStream file;
    if (!file.OpenForReading(path))
        return std::nullopt;
    // Zeroed so that a file shorter than two bytes yields a shorter string, which matches neither
    // signature and is handed to the JPEG reader.
    char bytes[2] = {};
    const std::size_t got = file.Read(bytes, sizeof bytes);
    return std::string(bytes, got);
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::optional<std::uint64_t> ParseMemoryLimit(std::string_view mebibytes)
{
    constexpr std::uint64_t kLargestUsefulLimit = 4096;  // MiB: blocks are at most 4 GiB
    std::uint64_t value = 0;
    const char* end = mebibytes.data() + mebibytes.size();
    const auto [stop, error] = std::from_chars(mebibytes.data(), end, value);
    // The whole text must be digits: "256" is accepted, while "", "256 ", "+5" and "-1" give no
    // value.
    if (mebibytes.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    if (value > kLargestUsefulLimit)
        return 0;
    // MiB to bytes: 256 gives 268435456, and the largest kept value, 4096, gives 4294967296, well
    // inside 64 bits; 0 stays 0, meaning no limit.
    return value << 20;
}

int RunConvertCommand(std::string_view input, std::string_view output,
                      std::optional<std::string_view> options, std::ostream& err, std::uint64_t blockLimit)
{
    const std::string in(input);
    const std::string out(output);
    const std::optional<std::string> signature = Signature(in);
    if (!signature)
        return Fail(err, in, image::kBitmapCannotOpen);

    std::unique_ptr<image::_TDIB> dib;
    // Only these two signatures choose the bitmap reader; every other file, an unknown format
    // included, is tried as JPEG.
    if (*signature == "BM" || *signature == "BA") {
        dib = std::make_unique<image::_TDIB>(platform::GlobalMemoryBlock());
        dib->SetBlockLimit(blockLimit);
        platform::PosixFileStream file;
        // Opened anew so that the reader starts at the file's first byte, including the two
        // signature bytes already read.
        if (!file.OpenForReading(in))
            return Fail(err, in, image::kBitmapCannotOpen);
        const std::string optionText(options.value_or(std::string_view()));
        // optionText outlives the call because its c_str is passed on; a null pointer, not an
        // empty string, stands for no --options.
        const int status = dib->LoadFromStream(file, options ? optionText.c_str() : nullptr);
        if (status != image::kBitmapOk)
            return Fail(err, in, status, blockLimit);
    } else {
        int status = image::kBitmapNotBitmap;
        dib = std::make_unique<image::_TDIB>(
            image::JpegFileToDib(in, image::JpegLimits{.maxBlockBytes = blockLimit}, &status));
        if (!dib->m_hDib)
            return Fail(err, in, status != image::kBitmapOk ? status : image::kBitmapNotBitmap, blockLimit);
    }

    platform::PosixFileStream file;
    // The output is opened only after the input has loaded, so a bad input leaves an existing
    // output file as it was.
    if (!file.OpenForWriting(out))
        return Fail(err, out, image::kBitmapCannotOpen);
    const int status = dib->WriteDib(file, dib->m_hDib);
    // Closed before the status is acted on, so the file is complete on success and no longer held
    // open when it is removed.
    file.Close();
    if (status != image::kBitmapOk) {
        // What was written is no picture; a device such as /dev/full stays.
        if (IsRegularFile(out))
            ::unlink(out.c_str());
        return Fail(err, out, status);
    }
    return 0;
}

}  // namespace app
