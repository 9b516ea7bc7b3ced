// Quorbel --check-banners DIR: the report on the banner list and its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "jpegwriter.h"
#include "tempdirectory.h"

namespace {

// Each test gets a fresh TempDirectory as the program directory; Run hands it to the command-line
// mode and keeps standard output in m_out for ExpectReport to search.
class CheckBanners : public ::testing::Test {
protected:
    void WritePicture(const std::string& name, int width, int height) const
    {
        testimage::WriteJpegFile((m_dir.Path() / name).string(), width, height, testimage::JpegColours::Rgb,
                                 testimage::TestPattern(width, height, 3));
    }

    int Run() { return Run(m_dir.Path().string()); }
    int Run(const std::string& directory)
    {
        const std::vector<std::string_view> args = {"--check-banners", directory};
        std::istringstream in;
        std::ostringstream out, err;
        // An empty result becomes -1, which matches neither the 0 nor the 1 the tests expect.
        const std::optional<int> exitCode = app::RunCommandLineMode(args, in, out, err);
        m_out = out.str();
        // The report goes to standard output only, even when the check fails, so error output must
        // stay empty.
        EXPECT_EQ(err.str(), "");
        return exitCode.value_or(-1);
    }

    void ExpectReport(std::initializer_list<std::string_view> parts) const
    {
        // Each part must appear somewhere in m_out as one unbroken run; parts are not ordered
        // against each other, so the order of report lines is fixed only inside a part that spans
        // several of them.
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
    // Closing the literal after \xDF keeps the following e from being read as another hex digit of
    // that escape.
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "\r\n1;a.jpg;https://a.example.org/;8000;0;Gr\xFC\xDF" "e;0;\r\n"
                         "\r\n"
                         "2; b.jpg ;http://b.example.org/;5s;0;B;0\r\n");
    // Exit code 0 needs every banner usable; berechnung13.dat is reported on a line of its own and
    // is not counted among the banners.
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
    // One unusable banner is enough for exit code 1.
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

}

// A list from which the window takes no banner fails the check, with the reason.
TEST_F(CheckBanners, AListWithoutAnyBannerFails)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string_view> report;
    };
    // The cases share the fixture directory and each overwrites banner1.txt. In the NUL case the
    // literal is split after "\0" so the 1 that follows is not read as an octal digit of the
    // escape.
    const Case cases[] = {
        {"an empty file", "", {"Keine Bannerzeile: es bleibt beim Standardbanner.\n"}},
        {"a NUL as first byte",
         "\0" "1;a.jpg;https://a.example.org/;100;0;A;0\n"s,
         {"  Ein NUL-Byte nach 0 Bytes beendet den Text; was danach steht, wird nicht gelesen.\n",
          "Keine Bannerzeile: es bleibt beim Standardbanner.\n"}},
        {"only short lines", "nur ein Kommentar\n1;a.jpg;https://a.example.org/\n",
         {"Zeile 1: übersprungen, 1 Feld,", "Zeile 2: übersprungen, 3 Felder,",
          "Keine Bannerzeile: es bleibt beim Standardbanner.\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory::Write(m_dir.Path() / "banner1.txt", c.list);
        EXPECT_EQ(Run(), 1);
        for (const std::string_view part : c.report)
            ExpectReport({part});
    }
}

// The first line has 40 characters and its newline makes 41, the offset reported for the NUL.
// Nothing after it is read, so the b.jpg line, with its address x, never counts and the exit code
// is 0.
TEST_F(CheckBanners, SaysWhereANulEndsTheText)
{
    using namespace std::string_literals;
    WritePicture("a.jpg", 10, 20);
    // As above, the split after "\0" keeps the 2 out of the octal escape, and the "s" suffix keeps
    // both halves.
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "1;a.jpg;https://a.example.org/;100;0;A;0\n\0" "2;b.jpg;x;1;0;B;0\n"s);
    EXPECT_EQ(Run(), 0);
    ExpectReport({"Ein NUL-Byte nach 41 Bytes beendet den Text", "1 Banner, verwendbar.\n"});
    EXPECT_EQ(m_out.find("b.jpg"), std::string::npos);
}

// Escape sequences in the list would act on the terminal of whoever reads the report.
TEST_F(CheckBanners, ControlCharactersFromTheListAreWrittenEscaped)
{
    WritePicture("a.jpg", 10, 20);
    // The address and the caption carry an escape character and the display time a BEL byte; the
    // caption also holds DEL and two multi-byte UTF-8 sequences. The literal breaks after \xAE and
    // before \xC2 so the characters that follow stay out of the hex escapes.
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "1;a.jpg;https://a.example.org/\x1b[2J;9\x07;0;Rot\x1b[31m \xE2\x80\xAE" "dreh \x7f"
                         "\xC2\x9B;0\n");
    EXPECT_EQ(Run(), 1);  // the escape character makes the address no web address
    ExpectReport({"  Adresse:      https://a.example.org/\\x1b[2J – keine http- oder https-Adresse",
                  "  Titel:        Rot\\x1b[31m \\u{202e}dreh \\x7f\\x9b\n",
                  "(geschrieben: \"9\\x07\")"});
    // None of the raw bytes may appear anywhere in the report.
    for (const char raw : {'\x1b', '\x07', '\x7f'})
        EXPECT_EQ(m_out.find(raw), std::string::npos) << int(raw);
    EXPECT_EQ(m_out.find("\xE2\x80\xAE"), std::string::npos);
    EXPECT_EQ(m_out.find("\xC2\x9B"), std::string::npos);
}

// The window's program directory is always absolute; a relative DIR is taken
// from the current directory so the path-length rule counts the same path.
TEST_F(CheckBanners, ARelativeDirectoryIsJudgedByItsAbsolutePath)
{
    // This is the directory's absolute path plus one separator, and the name takes up the rest of
    // 260 characters. For an 8-character directory it is 9, and then 247 n and ".jpg" give a
    // 251-character name and a 260-character absolute path.
    const std::size_t absoluteLength = m_dir.Path().string().size() + 1;
    ASSERT_LT(absoluteLength + 10, 260u);
    const std::string name = std::string(260 - absoluteLength - 4, 'n') + ".jpg";  // absolute path: 260 characters
    TempDirectory::Write(m_dir.Path() / "banner1.txt", "1;" + name + ";https://a.example.org/;100;0;A;0\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // "." means the temporary directory only while that directory is current. The old directory is
    // restored straight after Run, before any expectation, so no later test runs inside the
    // temporary one.
    std::filesystem::current_path(m_dir.Path());
    const int exitCode = Run(".");
    std::filesystem::current_path(before);
    EXPECT_EQ(exitCode, 1);
    // The report names the list by its absolute path even though "." was given.
    const std::string list = "Bannerliste " + m_dir.Path().string() + "/banner1.txt\n";
    const std::string picture = name + " – Pfad mit 260 Zeichen zu lang, gilt als fehlend\n";
    ExpectReport({list, picture});
}

}  // namespace
