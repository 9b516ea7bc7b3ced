#include "app/checkbannerscommand.h"

#include <QString>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "banner/bannerentry.h"
#include "banner/bannerlist.h"
#include "banner/bannerpanel.h"
#include "banner/bannerpicture.h"
#include "image/dib.h"
#include "platform/windowtext.h"
#include "platform/windowtimers.h"
#include "support/pathhelpers.h"
#include "support/webaddress.h"

namespace app {
namespace {

// Characters that would act on a terminal instead of showing: the C0 and C1
// controls, DEL, and the marks that turn the direction of the text around.
bool IsControlForTerminal(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Texts from the list and the command line as the window shows them (UTF-8
// or Windows-1252), in UTF-8, each control character written as \xNN or
// \u{NNNN} so that nothing in the list can act on the terminal.
std::string Shown(std::string_view bytes)
{
    const QString text = platform::DecodeWindowText(bytes);
    std::string shown;
    shown.reserve(bytes.size());
    for (const char32_t c : text.toUcs4()) {
        if (!IsControlForTerminal(c)) {
            shown += QString::fromUcs4(&c, 1).toStdString();
            continue;
        }
        constexpr char kHex[] = "0123456789abcdef";
        if (c < 0x100) {
            shown += "\\x";
            shown += kHex[(c >> 4) & 0xF];
            shown += kHex[c & 0xF];
        } else {
            shown += "\\u{";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += kHex[(c >> shift) & 0xF];
            shown += '}';
        }
    }
    return shown;
}

// The directory as the window would see it: the window's program directory is
// the resolved path of its executable, so a relative DIR is taken from the
// current directory and resolved the same way before the path-length rule
// counts it.
std::string AbsoluteDirectory(std::string_view directory)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(directory), error);
    if (error)
        return std::string(directory);
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : resolved.string();
}

// The state of a picture file as the window sees it; true when it shows. The
// list's pictures follow the list's own path rule, the default banner does not.
bool DescribePicture(const std::string& directory, std::string_view name, bool listRule, std::ostream& out)
{
    if (listRule && !banner::IsPlainFileName(name)) {
        out << "kein einfacher Dateiname, gilt als fehlend";
        return false;
    }
    const std::string path = directory + std::string(name);
    if (listRule && path.size() >= support::kMaxPath) {
        out << "Pfad mit " << path.size() << " Zeichen zu lang, gilt als fehlend";
        return false;
    }
    if (!support::AbsolutePathExists(path)) {
        out << "fehlt";
        return false;
    }
    const image::_TDIB picture(banner::LoadBannerPicture(path));
    if (!picture.m_hDib) {
        out << "vorhanden, aber kein lesbares JPEG-Bild (die Fläche bleibt leer)";
        return false;
    }
    out << "vorhanden, " << picture.m_nWidth << " x " << picture.m_nHeight << " Pixel";
    return true;
}

void DescribeDisplayTime(std::string_view written, std::ostream& out)
{
    const int value = banner::ReadDisplayTime(written);
    out << value << " ms";
    if (std::to_string(value) != written)
        out << " (geschrieben: \"" << Shown(written) << "\")";
    if (value < 0)
        out << ", negativ: gilt als 0 ms";
    if (value < platform::WindowTimers::kMinimumInterval)
        out << ", der Zeitgeber wartet mindestens " << platform::WindowTimers::kMinimumInterval << " ms";
}

// Prints one banner line; true when it is usable.
bool DescribeBanner(const std::string& directory, const banner::BannerEntry& entry, std::ostream& out)
{
    out << "  Bild:         " << Shown(entry.picture) << " – ";
    bool usable = DescribePicture(directory, entry.picture, true, out);
    out << "\n  Adresse:      " << Shown(entry.address);
    if (!support::IsWebAddress(entry.address)) {
        out << " – keine http- oder https-Adresse, ein Klick öffnet nichts";
        usable = false;
    }
    out << "\n  Titel:        " << Shown(entry.caption) << "\n  Anzeigedauer: ";
    DescribeDisplayTime(entry.displayTime, out);
    out << '\n';
    return usable;
}

}  // namespace

int RunCheckBannersCommand(std::optional<std::string_view> directory, std::ostream& out)
{
    std::string programDirectory;
    if (directory) {
        programDirectory = AbsoluteDirectory(*directory);
        support::AppendBackslash(programDirectory);
    } else {
        programDirectory = support::ModuleDirectory();
    }

    const std::string listPath = programDirectory + std::string(banner::kBannerListFileName);
    out << "Bannerliste " << Shown(listPath) << '\n';
    std::optional<std::string> text;
    if (support::AbsolutePathExists(listPath))
        text = banner::ReadBannerListBytes(listPath);
    if (text) {
        if (const std::size_t nul = text->find('\0'); nul != std::string::npos) {
            out << "  Ein NUL-Byte nach " << nul << (nul == 1 ? " Byte" : " Bytes")
                << " beendet den Text; was danach steht, wird nicht gelesen.\n";
            text->resize(nul);
        }
    }
    int banners = 0;
    int unusable = 0;
    if (!text) {
        out << "  nicht vorhanden oder nicht lesbar: die Banner wechseln nicht.\n";
    } else {
        for (banner::BannerListLine& line : banner::SplitBannerListText(*text)) {
            out << "Zeile " << line.lineNumber << ": ";
            if (line.text.empty()) {
                out << "übersprungen, leer\n";
                continue;
            }
            const std::optional<banner::BannerEntry> entry =
                banner::BannerEntryOf(banner::SplitBannerFields(line.text));
            if (!entry) {
                out << "übersprungen, " << line.fieldCount << (line.fieldCount == 1 ? " Feld" : " Felder")
                    << ", ein Banner braucht mindestens " << banner::kBannerFieldCount << '\n';
                continue;
            }
            ++banners;
            out << "Banner\n";
            if (!DescribeBanner(programDirectory, *entry, out)) {
                ++unusable;
                out << "  => nicht verwendbar\n";
            }
        }
    }

    out << "Standardbanner " << banner::DefaultBannerFileName() << ": ";
    DescribePicture(programDirectory, banner::DefaultBannerFileName(), false, out);
    out << '\n';

    if (!text)
        return kExitBannersUnusable;
    if (banners == 0) {
        out << "Keine Bannerzeile: es bleibt beim Standardbanner.\n";
        return kExitBannersUnusable;
    }
    if (unusable == 0)
        out << banners << (banners == 1 ? " Banner, verwendbar.\n" : " Banner, alle verwendbar.\n");
    else
        out << unusable << " von " << banners << " Bannern nicht verwendbar.\n";
    return unusable == 0 ? 0 : kExitBannersUnusable;
}

}  // namespace app
