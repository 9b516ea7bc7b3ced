// The banner start-up and the rotation on timer 2, driven through the main
// dialog with scripted random numbers.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <QImage>
#include <QScreen>
#include <QTest>

#include "bannerfixture.h"
#include "banner/bannerlist.h"
#include "jpegbytes.h"
#include "res/settings.h"

namespace {

using bannertest::BannerDialogTest;

// A banner line with the picture, address, display time and caption given.
std::string Line(const std::string& picture, const std::string& address, const std::string& displayTime,
                 const std::string& caption)
{
    // Fields 0, 4 and 6 are filled with 0. The arguments must not hold ';' or a newline, which
    // would shift the fields.
    return "0;" + picture + ";" + address + ";" + displayTime + ";0;" + caption + ";0\n";
}

class Rotation : public BannerDialogTest {
protected:
    void SetUp() override
    {
        BannerDialogTest::SetUp();
        // The 7 x 9 default picture differs in size from every banner picture, so PictureSize
        // tells whether the default is still shown.
        WritePicture("berechnung13.dat", 7, 9);
    }
};

TEST_F(Rotation, StartsWithTheDefaultBannerAndTheTimerAtThreeSeconds)
{
    WritePicture("a.jpg", 10, 20);
    WriteFile("banner1.txt", Line("a.jpg", "http://a.example.org/", "500", "A"));
    Start();
    // Before any rotation the panel shows the default banner's picture, address and caption, and
    // the timer runs at the first interval rather than at a display time from the list.
    EXPECT_EQ(PictureSize(), QSize(7, 9));
    EXPECT_EQ(Panel().m_strURL, res::settings::kDefaultBannerAddress);
    EXPECT_EQ(ToolText(), QString::fromUtf8(res::settings::kDefaultBannerCaption.data()));
    EXPECT_EQ(TimerInterval(), banner::kFirstBannerInterval);
    // The random source is seeded once, with the fixture's clock seconds.
    EXPECT_EQ(m_random.seeds, std::vector<std::uint32_t>{static_cast<std::uint32_t>(bannertest::kClockSeconds)});
}

TEST_F(Rotation, WithoutBannersNoTimerRuns)
{
    // The cases share one directory, and a list file stays once it is written, so the case without
    // a file has to come first.
    const struct {
        const char* name;
        const char* list;  // nullptr: no list file
    } cases[] = {
        {"no list file", nullptr},
        {"empty list", ""},
        {"only short and blank lines", "1;a.jpg;http://a.example.org/;500;0;A\n\n  \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.list != nullptr)
            WriteFile("banner1.txt", c.list);
        Start();
        EXPECT_FALSE(TimerInterval().has_value());
        // An empty BannerList and no running timer leave the default banner on screen for good.
        EXPECT_TRUE(banner::BannerList.empty());
        EXPECT_EQ(PictureSize(), QSize(7, 9));
    }
}

TEST_F(Rotation, ASingleBannerFollowsTheDefaultForGood)
{
    WritePicture("a.jpg", 10, 20);
    WriteFile("banner1.txt", "\r\n" + Line("a.jpg", "http://a.example.org/", "500", "Banner A"));
    Start();
    // With one banner, any random value selects it. After this step no new interval is set, so the
    // banner stays.
    m_random.values = {12345};
    FireTimer();
    EXPECT_EQ(PictureSize(), QSize(10, 20));
    EXPECT_EQ(Panel().m_strURL, "http://a.example.org/");
    EXPECT_EQ(ToolText(), QStringLiteral("Banner A"));
    EXPECT_FALSE(TimerInterval().has_value()) << "the timer is not set again";
}

TEST_F(Rotation, EachBannerStaysForItsOwnDisplayTime)
{
    WritePicture("a.jpg", 10, 20);
    WritePicture("b.jpg", 11, 21);
    WriteFile("banner1.txt", Line("a.jpg", "http://a.example.org/", "500", "A") +
                                 Line("fehlt.jpg", "http://fehlt.example.org/", "700", "Fehlt") +
                                 Line("b.jpg", "http://b.example.org/", "900", "B"));
    Start();
    ASSERT_EQ(banner::BannerList.size(), 3u);

    const struct {
        int random;
        QSize picture;
        const char* address;
        const char* caption;
        int interval;
    } steps[] = {
        {2, {11, 21}, "http://b.example.org/", "B", 900},
        {3, {10, 20}, "http://a.example.org/", "A", 500},      // 3 % 3 == 0
        {3, {10, 20}, "http://a.example.org/", "A", 500},      // the same banner may come again
        {32767, {10, 20}, "http://a.example.org/", "A", 700},  // a missing picture changes nothing on screen
        {2, {11, 21}, "http://b.example.org/", "B", 900},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.random);
        m_random.values = {step.random};
        FireTimer();
        EXPECT_EQ(PictureSize(), step.picture);
        EXPECT_EQ(Panel().m_strURL, step.address);
        EXPECT_EQ(ToolText(), QString::fromUtf8(step.caption));
        EXPECT_EQ(TimerInterval(), step.interval);
    }
}

TEST_F(Rotation, DisplayTimesAreReadAsIntegersAndTheShortestIntervalIsTenMilliseconds)
{
    const struct {
        const char* written;
        int interval;
    } cases[] = {{"2500ms", 2500}, {" 40", 40}, {"kurz", 10}, {"5", 10}, {"-3000", 10}, {"99999999999", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        WritePicture("a.jpg", 10, 20);
        WriteFile("banner1.txt", Line("a.jpg", "http://a.example.org/", c.written, "A") +
                                     Line("a.jpg", "http://a.example.org/", c.written, "A"));
        Start();
        FireTimer();
        EXPECT_EQ(TimerInterval(), c.interval);
    }
}

TEST_F(Rotation, AnUndecodablePictureLeavesThePlainPanelWhileAddressAndCaptionSwitch)
{
    WriteFile("kaputt.jpg", "kein JPEG");
    WriteFile("banner1.txt", Line("kaputt.jpg", "http://k.example.org/", "500", "Kaputt"));
    Start();
    ASSERT_EQ(PictureSize(), QSize(7, 9));
    // Unlike a missing file, an undecodable one does take the step: address and caption switch,
    // while the panel drops its picture and shows the plain static text.
    FireTimer();
    EXPECT_EQ(Panel().m_pDib, nullptr);
    EXPECT_EQ(Panel().text(), QStringLiteral("Static"));
    EXPECT_EQ(Panel().m_strURL, "http://k.example.org/");
    EXPECT_EQ(ToolText(), QStringLiteral("Kaputt"));
}

// Pictures come from outside: a named pipe is not read (the window would wait
// for a writer for ever), and a picture beyond 4 megapixels counts as one that
// does not decode, decided from its header.
TEST_F(Rotation, PipesAndPicturesBeyondFourMegapixelsLeaveThePlainPanel)
{
    const std::filesystem::path pipe = m_dir.Path() / "rohr.jpg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // One banner picture and the default banner are both named pipes with no writer.
    std::filesystem::remove(m_dir.Path() / "berechnung13.dat");
    ASSERT_EQ(mkfifo((m_dir.Path() / "berechnung13.dat").c_str(), 0600), 0);
    // claimed writes a real 16 x 16 JPEG and then rewrites the size stated in its header, so only
    // the header gives the large size.
    const auto claimed = [this](const std::string& name, int width, int height) {
        WritePicture(name, 16, 16);
        const std::string path = (m_dir.Path() / name).string();
        testimage::WriteFileBytes(path, testimage::WithClaimedSize(testimage::ReadFileBytes(path),
                                                                   static_cast<std::uint16_t>(width),
                                                                   static_cast<std::uint16_t>(height)));
    };
    // 2001 x 2000 = 4,002,000 pixels is beyond four million and refused; 2000 x 2000 = 4,000,000
    // is exactly at the limit and decodes.
    claimed("riesig.jpg", 2001, 2000);
    claimed("gerade.jpg", 2000, 2000);
    WriteFile("banner1.txt", Line("rohr.jpg", "http://r.example.org/", "500", "Rohr") +
                                 Line("riesig.jpg", "http://g.example.org/", "600", "Riesig") +
                                 Line("gerade.jpg", "http://e.example.org/", "700", "Gerade"));
    alarm(60);  // should a pipe be opened after all, the test ends instead of hanging
    // Whatever goes to standard error during start-up and the steps is captured and dropped at the
    // end, so it stays out of the test log.
    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(Panel().m_pDib, nullptr) << "the default banner is a pipe";
    // An empty QSize marks the plain panel. Showing gerade.jpg first proves that the pipe and the
    // oversized picture clear a picture already shown instead of leaving it, while the address
    // still switches as for any undecodable picture.
    const struct {
        int random;
        QSize picture;
        const char* address;
    } steps[] = {
        {2, {2000, 2000}, "http://e.example.org/"},
        {0, {}, "http://r.example.org/"},
        {2, {2000, 2000}, "http://e.example.org/"},
        {1, {}, "http://g.example.org/"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.random);
        m_random.values = {step.random};
        FireTimer();
        EXPECT_EQ(PictureSize(), step.picture);
        EXPECT_EQ(Panel().m_strURL, step.address);
    }
    testing::internal::GetCapturedStderr();
    // Cancels the pending alarm so its signal cannot end a later test.
    alarm(0);
}

// The picture field is outside input: anything but a plain file name in the
// program directory, and any path the file system helpers refuse, is missing.
TEST_F(Rotation, PicturesOutsideTheProgramDirectoryOrWithTooLongAPathCountAsMissing)
{
    std::filesystem::create_directories(m_dir.Path() / "bilder");
    WritePicture("bilder/a.jpg", 10, 20);
    WritePicture("b.jpg", 11, 21);
    // Both files exist; only the length of their paths, 260 and 259, tells them apart.
    const std::string longName = std::string(260 - m_dir.Slashed().size() - 4, 'x') + ".jpg";
    const std::string fittingName = std::string(259 - m_dir.Slashed().size() - 4, 'y') + ".jpg";
    WritePicture(longName, 13, 23);
    WritePicture(fittingName, 12, 22);
    // Each entry is refused even where it leads to an existing file: a subdirectory, a way out and
    // back in through "..", the two dot names, an empty name, a 260-character path and an absolute
    // path.
    const std::string pictures[] = {"bilder/a.jpg", "../" + m_dir.Path().filename().string() + "/b.jpg", ".", "..",
                                    "", longName, (m_dir.Path() / "b.jpg").string()};
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        // The line under test comes first, and the expected 500 ms shows the step chose it. A
        // missing picture leaves the default picture and address on screen.
        WriteFile("banner1.txt", Line(picture, "http://x.example.org/", "500", "X") +
                                     Line(fittingName, "http://y.example.org/", "600", "Y"));
        Start();
        FireTimer();
        EXPECT_EQ(PictureSize(), QSize(7, 9));
        EXPECT_EQ(Panel().m_strURL, res::settings::kDefaultBannerAddress);
        EXPECT_EQ(TimerInterval(), 500) << "the next interval is still set";
    }
    // The last list is still loaded, and value 1 picks its second line, whose path has 259
    // characters.
    m_random.values = {1};
    FireTimer();
    EXPECT_EQ(PictureSize(), QSize(12, 22)) << "a path of 259 characters is found";
}

TEST_F(Rotation, SpacesAroundAPictureNameStillFindTheFile)
{
    WritePicture("a.jpg", 10, 20);
    // Spaces around every field, the picture name included, are trimmed before the file is looked
    // up.
    WriteFile("banner1.txt", " 0 ;  a.jpg  ; http://a.example.org/ ; 500 ; 0 ; A ; 0 \n");
    Start();
    FireTimer();
    EXPECT_EQ(PictureSize(), QSize(10, 20));
    EXPECT_EQ(Panel().m_strURL, "http://a.example.org/");
}

TEST_F(Rotation, CaptionsInEitherEncodingReachTheTooltip)
{
    WritePicture("a.jpg", 10, 20);
    // The same caption appears once in UTF-8 and once in single bytes, and both reach the tooltip
    // as the same text. Closing the literals after \x9F and \xDF keeps the following e out of the
    // hex escapes.
    WriteFile("banner1.txt", Line("a.jpg", "http://a.example.org/", "500", "Gr\xC3\xBC\xC3\x9F" "e") +
                                 Line("a.jpg", "http://a.example.org/", "500", "Gr\xFC\xDF" "e"));
    Start();
    for (const int random : {0, 1}) {
        m_random.values = {random};
        FireTimer();
        EXPECT_EQ(ToolText(), QStringLiteral("Grüße")) << random;
    }
}

// What the window shows, not what the panel would draw: the window's pixels
// over the panel, as the platform holds them after the events are handled.
QImage ShownPixels(QWidget& window, const QRect& area)
{
    // processEvents lets pending paint events reach the platform before grabWindow reads the
    // window's pixels.
    QApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(Rotation, EachStepRepaintsThePanelOnScreen)
{
    WritePicture("a.jpg", 79, 550);
    WritePicture("b.jpg", 30, 40);
    WriteFile("banner1.txt", Line("a.jpg", "http://a.example.org/", "500", "A") +
                                 Line("b.jpg", "http://b.example.org/", "500", "B") +
                                 Line("undecodable.jpg", "http://c.example.org/", "500", "C"));
    WriteFile("undecodable.jpg", "kein JPEG");
    app::CPalvonDlg& dialog = Start();
    // The window must be exposed on screen before the first grab can show anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The panel's rectangle in the dialog's coordinates is the area grabWindow takes.
    const QRect area(Panel().mapTo(&dialog, QPoint(0, 0)), Panel().size());

    QImage shown = ShownPixels(dialog, area);
    // The sequence 0, 1, 2, 0 goes from a.jpg to b.jpg, then to the undecodable picture's plain
    // panel and back. Every step must therefore change the pixels on screen and match what the
    // panel draws at that moment.
    for (const int line : {0, 1, 2, 0}) {
        SCOPED_TRACE(line);
        const QImage before = shown;
        m_random.values = {line};
        FireTimer();
        shown = ShownPixels(dialog, area);
        EXPECT_NE(shown, before) << "the window still shows the banner before the step";
        const QImage drawn = Panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, drawn) << "the window does not show what the panel draws now";
    }
}

}  // namespace
