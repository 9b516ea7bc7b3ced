// Quorbel --check-banners DIR: the report on the banner list and its pictures.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "jpegwriter.h"
#include "tempdirectory.h"

namespace {

class CheckBanners : public ::testing::Test {
protected:
    void WritePicture(const std::string& name, int width, int height) const
    {
        testimage::WriteJpegFile((m_dir.Path() / name).string(), width, height, testimage::JpegColours::Rgb,
                                 testimage::TestPattern(width, height, 3));
    }

    int Run()
    {
        const std::string directory = m_dir.Path().string();
        const std::vector<std::string_view> args = {"--check-banners", directory};
        std::istringstream in;
        std::ostringstream out, err;
        const std::optional<int> exitCode = app::RunCommandLineMode(args, in, out, err);
        m_out = out.str();
        EXPECT_EQ(err.str(), "");
        return exitCode.value_or(-1);
    }

    void ExpectReport(std::initializer_list<std::string_view> parts) const
    {
        for (const std::string_view part : parts)
            EXPECT_NE(m_out.find(part), std::string::npos) << "missing: " << part << "\nin:\n" << m_out;
    }

    TempDirectory m_dir;
    std::string m_out;
};

TEST_F(CheckBanners, AListOfUsableBannersPassesWithTheirDetails)
{
    WritePicture("berechnung13.dat", 79, 550);
    WritePicture("a.jpg", 79, 550);
    WritePicture("b.jpg", 40, 30);
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "\r\n1;a.jpg;https://a.example.org/;8000;0;Gr\xFC\xDF" "e;0;\r\n"
                         "\r\n"
                         "2; b.jpg ;http://b.example.org/;5s;0;B;0\r\n");
    EXPECT_EQ(Run(), 0);
    ExpectReport({"Zeile 2: Banner\n"
                  "  Bild:         a.jpg – vorhanden, 79 x 550 Pixel\n"
                  "  Adresse:      https://a.example.org/\n"
                  "  Titel:        Grüße\n"
                  "  Anzeigedauer: 8000 ms\n",
                  "Zeile 3: übersprungen, leer\n",
                  "Zeile 4: Banner\n  Bild:         b.jpg – vorhanden, 40 x 30 Pixel\n",
                  "Anzeigedauer: 5 ms (geschrieben: \"5s\"), der Zeitgeber wartet mindestens 10 ms\n",
                  "Standardbanner berechnung13.dat: vorhanden, 79 x 550 Pixel\n",
                  "2 Banner, alle verwendbar.\n"});
}

TEST_F(CheckBanners, SaysWhyALineIsSkippedOrABannerUnusable)
{
    WritePicture("a.jpg", 10, 20);
    TempDirectory::Write(m_dir.Path() / "kaputt.jpg", "kein JPEG");
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "1;a.jpg;https://a.example.org/;100;0;A\n"
                         "2;fehlt.jpg;https://a.example.org/;100;0;Fehlt;0\n"
                         "3;kaputt.jpg;https://a.example.org/;100;0;Kaputt;0\n"
                         "4;../a.jpg;https://a.example.org/;100;0;Pfad;0\n"
                         "5;a.jpg;file:///etc/passwd;-100;0;Datei;0\n"
                         "6;a.jpg;https://a.example.org/;100;0;Gut;0\n");
    EXPECT_EQ(Run(), 1);
    ExpectReport({"Zeile 1: übersprungen, 6 Felder, ein Banner braucht mindestens 7\n",
                  "fehlt.jpg – fehlt\n  ",
                  "kaputt.jpg – vorhanden, aber kein lesbares JPEG-Bild",
                  "../a.jpg – kein einfacher Dateiname, gilt als fehlend\n",
                  "file:///etc/passwd – keine http- oder https-Adresse, ein Klick öffnet nichts\n",
                  "Anzeigedauer: -100 ms, negativ: gilt als 0 ms",
                  "Standardbanner berechnung13.dat: fehlt\n",
                  "4 von 5 Bannern nicht verwendbar.\n"});
}

TEST_F(CheckBanners, WithoutAListThereIsNothingToRotate)
{
    EXPECT_EQ(Run(), 1);
    ExpectReport({"banner1.txt\n  nicht vorhanden oder nicht lesbar: die Banner wechseln nicht.\n"});

    TempDirectory::Write(m_dir.Path() / "banner1.txt", "nur ein Kommentar\n");
    EXPECT_EQ(Run(), 0);
    ExpectReport({"Zeile 1: übersprungen, 1 Feld,", "Keine Bannerzeile: es bleibt beim Standardbanner.\n"});
}

}  // namespace
