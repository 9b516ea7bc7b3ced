// Build tool: draws the program's own banners into the directory given as the
// argument: the default banner berechnung13.dat, the banner pictures and the
// banner list banner1.txt that names them (UTF-8, one banner per line:
// number; picture; address; display time in ms; -; caption; -;).
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <iostream>
#include <string>
#include <vector>

#include "bannerdesign.h"
#include "bannerpainter.h"
#include "jpegfilewriter.h"

namespace {

using bannerwriter::BannerDesign;
using bannerwriter::Motif;

// JPEG quality for every picture written here, the default banner included, on the compressor's 0
// to 100 scale.
constexpr int kQuality = 90;

// One line of banner1.txt together with the design its picture is drawn from. The picture name is
// used both as the file written into the directory and as the second field of the list line, so
// the two cannot drift apart.
struct ListedBanner {
    const char* picture;
    const char* address;
    int displayTimeMs;
    // Appended to the list byte for byte, with no conversion, so the list stays UTF-8 as long as
    // this text is.
    const char* caption;  // UTF-8
    BannerDesign design;
};

// The design saved as berechnung13.dat. It is drawn and written as a JPEG by the same path as the
// listed pictures, but is not named in banner1.txt.
BannerDesign DefaultBanner()
{
    return BannerDesign{
        .kicker = QStringLiteral("Ihr Sponsor"),
        .title = QStringLiteral("Ratenkredit\nklug rechnen"),
        .smallPrint = QStringLiteral("Tipps und Rechner auf example.org"),
        .button = QStringLiteral("Besuchen ›"),
        .motif = Motif::Calculator,
        .dark = QColor(0x1d, 0x3c, 0x6e),
        .light = QColor(0x4f, 0x8f, 0xd8),
        .accent = QColor(0xff, 0xc8, 0x3d),
    };
}

// The order here is the order of the list: WriteList numbers the entries from 1 in this order, so
// banner_sparen.jpg is number 1.
std::vector<ListedBanner> ListedBanners()
{
    return {
        {"banner_sparen.jpg", "https://www.example.org/sparen/", 8000, "Sparpläne im Vergleich auf www.example.org",
         BannerDesign{
             .kicker = QStringLiteral("Anzeige"),
             .title = QStringLiteral("Sparen\nmit Plan"),
             .smallPrint = QStringLiteral("Monatlich anlegen, flexibel bleiben"),
             .button = QStringLiteral("Mehr ›"),
             .motif = Motif::Coins,
             .dark = QColor(0x1e, 0x5b, 0x32),
             .light = QColor(0x5c, 0xb8, 0x5c),
             .accent = QColor(0xf2, 0xd0, 0x4b),
         }},
        {"banner_auto.jpg", "https://www.example.org/autokredit/", 6000,
         "Autokredit: Ihr neues Auto in bequemen Raten",
         BannerDesign{
             .kicker = QStringLiteral("Anzeige"),
             .title = QStringLiteral("Das neue Auto\nin Raten"),
             .smallPrint = QStringLiteral("Laufzeit frei wählbar von 12 bis 84 Monaten"),
             .button = QStringLiteral("Rechnen ›"),
             .motif = Motif::Car,
             .dark = QColor(0x5a, 0x1a, 0x1a),
             .light = QColor(0xd0, 0x4a, 0x3a),
             .accent = QColor(0xff, 0xe0, 0xa0),
         }},
        {"banner_wohnen.jpg", "https://www.example.org/baufinanzierung/", 7000,
         "Wohnträume finanzieren mit www.example.org",
         BannerDesign{
             .kicker = QStringLiteral("Anzeige"),
             .title = QStringLiteral("Wohnträume\nfinanzieren"),
             .smallPrint = QStringLiteral("Baufinanzierung ohne Umwege"),
             .button = QStringLiteral("Anfragen ›"),
             .motif = Motif::House,
             .dark = QColor(0x6b, 0x3a, 0x0c),
             .light = QColor(0xe8, 0x94, 0x2a),
             .accent = QColor(0xff, 0xf1, 0xc9),
         }},
    };
}

// The path is the directory, a '/' and the name read as UTF-8. Only the file write can fail here;
// on failure the path goes to stderr and false is returned so main can still try the remaining
// files.
bool WritePicture(const QString& directory, const char* name, const BannerDesign& design)
{
    const QString path = directory + QLatin1Char('/') + QString::fromUtf8(name);
    if (bannerwriter::WriteJpegFile(bannerwriter::DrawBanner(design), path, kQuality))
        return true;
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
}

// Builds the whole list in memory, then writes it in one call. Tracing the first entry gives
// "1;banner_sparen.jpg;", then its address, ";8000;0;", then its caption and ";0;" with a newline.
// The two fixed fields are always written as 0.
bool WriteList(const QString& directory, const std::vector<ListedBanner>& banners)
{
    std::string text;
    int number = 1;
    for (const ListedBanner& banner : banners) {
        text += std::to_string(number++) + ';' + banner.picture + ';' + banner.address + ';' +
                std::to_string(banner.displayTimeMs) + ";0;" + banner.caption + ";0;\n";
    }
    QFile file(directory + QStringLiteral("/banner1.txt"));
    // Each step short-circuits: a failed open skips the write, and comparing the byte count
    // catches a partial write. The flush pushes the buffered text to the file before the result is
    // judged. The file is closed when QFile goes out of scope.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                         file.flush();
    if (!written)
        std::cerr << "cannot write " << file.fileName().toStdString() << '\n';
    return written;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Exactly one argument, the target directory, is accepted. Anything else prints the usage and
    // exits without writing.
    if (argc != 2) {
        std::cerr << "usage: quorbel_bannerwriter DIRECTORY\n";
        return 64;
    }
    // Fonts need a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must be constructed after the platform variable is set, because it picks its platform plugin
    // here. It must also exist before DrawBanner, which needs it for the fonts.
    QGuiApplication application(argc, argv);
    // Read in the local 8-bit encoding because argv arrives in that encoding.
    const QString directory = QString::fromLocal8Bit(argv[1]);

    // Each write is called before `&& ok`, so a failed file does not stop the rest from being
    // attempted. Any single failure still makes the exit status 1.
    bool ok = WritePicture(directory, "berechnung13.dat", DefaultBanner());
    const std::vector<ListedBanner> banners = ListedBanners();
    for (const ListedBanner& banner : banners)
        ok = WritePicture(directory, banner.picture, banner.design) && ok;
    ok = WriteList(directory, banners) && ok;
    return ok ? 0 : 1;
}
