#include "app/checkbannerscommand.h"

#include <ostream>
#include <string>

#include "banner/bannerentry.h"
#include "banner/bannerlist.h"
#include "banner/bannerpanel.h"
#include "image/dib.h"
#include "image/jpegfiletodib.h"
#include "platform/windowtext.h"
#include "platform/windowtimers.h"
#include "support/pathhelpers.h"
#include "support/webaddress.h"

namespace app {
namespace {

// Field texts as the window shows them (UTF-8 or Windows-1252), in UTF-8.
std::string Shown(std::string_view bytes)
{
    return platform::DecodeWindowText(bytes).toStdString();
}

// The state of a picture file as the rotation sees it; true when it shows.
bool DescribePicture(const std::string& directory, std::string_view name, std::ostream& out)
{
    if (!banner::IsPlainFileName(name)) {
        out << "kein einfacher Dateiname, gilt als fehlend";
        return false;
    }
    const std::string path = directory + std::string(name);
    if (path.size() >= support::kMaxPath) {
        out << "Pfad mit " << path.size() << " Zeichen zu lang, gilt als fehlend";
        return false;
    }
    if (!support::FileExists(path.c_str())) {
        out << "fehlt";
        return false;
    }
    const image::_TDIB picture(image::JpegFileToDib(path));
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
    bool usable = DescribePicture(directory, entry.picture, out);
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
        programDirectory = std::string(*directory);
        support::AppendBackslash(programDirectory);
    } else {
        programDirectory = support::ModuleDirectory();
    }

    const std::string listPath = programDirectory + std::string(banner::kBannerListFileName);
    out << "Bannerliste " << listPath << '\n';
    std::optional<std::string> text;
    if (support::AbsolutePathExists(listPath) || (directory && support::FileExists(listPath.c_str())))
        text = banner::ReadBannerListFile(listPath);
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
    DescribePicture(programDirectory, banner::DefaultBannerFileName(), out);
    out << '\n';

    if (!text)
        return kExitBannersUnusable;
    if (banners == 0)
        out << "Keine Bannerzeile: es bleibt beim Standardbanner.\n";
    else if (unusable == 0)
        out << banners << (banners == 1 ? " Banner, verwendbar.\n" : " Banner, alle verwendbar.\n");
    else
        out << unusable << " von " << banners << " Bannern nicht verwendbar.\n";
    return unusable == 0 ? 0 : kExitBannersUnusable;
}

}  // namespace app
