// The banner panel in the main dialog: its size and painting, and the
// dialog's click-through, hand cursor and banner tooltip over it.
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "bannerfixture.h"
#include "platform/dibformat.h"
#include "platform/plaintooltip.h"
#include "res/settings.h"

namespace {

using bannertest::BannerDialogTest;

// Every test starts with the dialog showing a 79 x 550 default banner and a list of three lines
// that share a.jpg. The three addresses are an http address, a javascript: address and a program
// path, so ShowBanner(1) and ShowBanner(2) reach the two that are no web address.
class BannerPanel : public BannerDialogTest {
protected:
    void SetUp() override
    {
        // The files must be in place before Start, which reads the list and the default picture.
        BannerDialogTest::SetUp();
        WritePicture("berechnung13.dat", 79, 550);
        WritePicture("a.jpg", 10, 20);
        WriteFile("banner1.txt", "0;a.jpg;http://a.example.org/;500;0;Banner A;0\n"
                                 "0;a.jpg;javascript:alert(1);500;0;Skript;0\n"
                                 "0;a.jpg;C:\\Programme\\x.exe;500;0;Programm;0\n");
        Start();
    }

    void ShowBanner(int line)
    {
        m_random.values = {line};
        FireTimer();
    }

    // Points are in dialog coordinates. The panel lets mouse events through, so the dialog itself
    // gets the click and has to test whether it falls on the banner rectangle.
    void Click(const QPoint& point) { QTest::mouseClick(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, point); }

    void MoveTo(const QPoint& point)
    {
        QMouseEvent move(QEvent::MouseMove, point, m_dialog->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the move at once without moving the real cursor, so the dialog's
        // cursor shape can be read right after.
        QApplication::sendEvent(m_dialog.get(), &move);
    }

    // The colour of the shown picture's pixel (x, y), counted from its top-left corner.
    QRgb PicturePixel(int x, int y) const
    {
        const image::_TDIB& dib = *Panel().m_pDib;
        // DIB rows are padded to a multiple of 4 bytes: 79 pixels take 237 bytes, which round up
        // to 240.
        const std::size_t stride = (static_cast<std::size_t>(dib.m_nWidth) * 3 + 3) / 4 * 4;
        // The rows are stored bottom-up, so row y of the picture is stored row height - 1 - y,
        // with 3 bytes per pixel.
        const unsigned char* bgr = dib.m_pBits + (dib.m_nHeight - 1 - y) * stride + x * 3;
        // Each pixel is stored blue, green, red, the reverse of the order qRgb takes.
        return qRgb(bgr[2], bgr[1], bgr[0]);
    }
};

TEST_F(BannerPanel, IsSizedForItsPicturesAndLetsTheMouseThrough)
{
    EXPECT_EQ(Panel().size(), QSize(banner::kBannerPanelWidth, banner::kBannerPanelHeight));
    EXPECT_EQ(Panel().contentsRect().size(), QSize(79, 550)) << "inside the 2-pixel sunken edge";
    EXPECT_TRUE(m_dialog->rect().contains(BannerRect())) << "the window holds the whole panel";
    EXPECT_TRUE(Panel().testAttribute(Qt::WA_TransparentForMouseEvents));
    // Because the panel ignores the mouse, childAt finds no child at its centre, and clicks, moves
    // and tooltips go to the dialog.
    EXPECT_EQ(m_dialog->childAt(BannerRect().center()), nullptr);
}

TEST_F(BannerPanel, DrawsAPictureOfItsOwnSizePixelForPixel)
{
    ASSERT_EQ(PictureSize(), QSize(79, 550));
    const QImage shown = Panel().grab().toImage();
    const QPoint client = Panel().contentsRect().topLeft();
    // Every seventh row is compared across all columns. The last row sampled is 546, so the
    // bottom-right pixel at (78, 549) is checked separately afterwards.
    for (int y = 0; y < 550; y += 7) {
        for (int x = 0; x < 79; ++x) {
            ASSERT_EQ(shown.pixel(client + QPoint(x, y)), PicturePixel(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(shown.pixel(client + QPoint(78, 549)), PicturePixel(78, 549));
}

TEST_F(BannerPanel, StretchesAnyPictureOverExactlyTheClientArea)
{
    // The list is rewritten and Start runs again, so klein.jpg is the only banner the timer step
    // can show.
    WriteFile("banner1.txt", "0;klein.jpg;http://a.example.org/;500;0;Klein;0\n");
    testimage::WriteJpegFile((m_dir.Path() / "klein.jpg").string(), 2, 2, testimage::JpegColours::Grey,
                             std::vector<unsigned char>(4, 0));
    Start();
    FireTimer();
    ASSERT_EQ(PictureSize(), QSize(2, 2));
    const QImage shown = Panel().grab().toImage();
    const QRect client = Panel().contentsRect();
    // QRect's right() and bottom() are the last pixels inside, so these are the outermost client
    // pixels, and the 2 x 2 black picture must cover all four.
    for (const QPoint corner : {client.topLeft(), client.topRight(), client.bottomLeft(), client.bottomRight()})
        EXPECT_EQ(qGray(shown.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    EXPECT_NE(qGray(shown.pixel(0, 0)), 0) << "the edge is not painted over";
}

// With an undecodable default picture there is no DIB, and the panel falls back to a plain sunken
// static with its text. A click still opens the default address, so opening does not depend on a
// picture.
TEST_F(BannerPanel, WithoutAPictureItIsAPlainStaticWithItsCaption)
{
    WriteFile("berechnung13.dat", "kein JPEG");
    Start();
    EXPECT_EQ(Panel().m_pDib, nullptr);
    EXPECT_EQ(Panel().text(), QStringLiteral("Static"));
    EXPECT_EQ(Panel().frameStyle(), QFrame::WinPanel | QFrame::Sunken);
    Click(BannerRect().center());
    EXPECT_EQ(m_shell.opened, std::vector<std::string>{std::string(res::settings::kDefaultBannerAddress)});
}

TEST_F(BannerPanel, AClickOnTheRectangleOpensTheCurrentAddress)
{
    // Because right() and bottom() are inclusive, bottomRight() must open and right() + 1 or
    // bottom() + 1 must not. The last case is a point 3 pixels inside the dialog's bottom-right
    // corner.
    const QRect rect = BannerRect();
    const struct {
        const char* name;
        QPoint point;
        bool opens;
    } cases[] = {
        {"top-left corner", rect.topLeft(), true},
        {"left edge", QPoint(rect.left(), rect.center().y()), true},
        {"top edge", QPoint(rect.center().x(), rect.top()), true},
        {"bottom-right pixel", rect.bottomRight(), true},
        {"one pixel right", QPoint(rect.right() + 1, rect.center().y()), false},
        {"one pixel below", QPoint(rect.center().x(), rect.bottom() + 1), false},
        {"one pixel left", QPoint(rect.left() - 1, rect.center().y()), false},
        {"window background", QPoint(m_dialog->width() - 3, m_dialog->height() - 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the count reflects this click alone.
        m_shell.opened.clear();
        Click(c.point);
        EXPECT_EQ(m_shell.opened.size(), c.opens ? 1u : 0u);
    }
    m_shell.opened.clear();
    Click(rect.center());
    EXPECT_EQ(m_shell.opened, std::vector<std::string>{std::string(res::settings::kDefaultBannerAddress)})
        << "before the first rotation, the default address";
    ShowBanner(0);
    Click(rect.center());
    EXPECT_EQ(m_shell.opened.back(), "http://a.example.org/");
}

TEST_F(BannerPanel, ADoubleClickOnTheRectangleOpensOnce)
{
    // Widgets see a double click as press, release, double click, release.
    const QPoint at = BannerRect().center();
    // Click makes the first press and release; the double-click event and its release that follow
    // must not add a second open.
    Click(at);
    QTest::mouseDClick(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(m_shell.opened.size(), 1u);
}

TEST_F(BannerPanel, AnAddressThatIsNoWebAddressOpensNothing)
{
    for (const int line : {1, 2}) {
        SCOPED_TRACE(line);
        ShowBanner(line);
        m_shell.opened.clear();
        Click(BannerRect().center());
        EXPECT_TRUE(m_shell.opened.empty());
    }
}

TEST_F(BannerPanel, TheHandShowsOverTheRectangleOnly)
{
    const QRect rect = BannerRect();
    const struct {
        const char* name;
        QPoint point;
        Qt::CursorShape shape;
    } moves[] = {
        {"background", QPoint(rect.right() + 20, rect.top()), Qt::ArrowCursor},
        {"top-left corner", rect.topLeft(), Qt::PointingHandCursor},
        {"inside", rect.center(), Qt::PointingHandCursor},
        {"one pixel right", QPoint(rect.right() + 1, rect.center().y()), Qt::ArrowCursor},
        {"bottom-right pixel", rect.bottomRight(), Qt::PointingHandCursor},
        {"one pixel below", QPoint(rect.center().x(), rect.bottom() + 1), Qt::ArrowCursor},
    };
    // Starting outside makes the first hand a real change, and the later moves cross the right and
    // bottom edges by one pixel, so both shapes are checked right at the border.
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        MoveTo(move.point);
        // The shape is read from the dialog, which sets it on move events because the panel
        // ignores the mouse.
        EXPECT_EQ(m_dialog->cursor().shape(), move.shape);
    }
}

TEST_F(BannerPanel, TheTooltipShowsTheCaptionOfTheBannerShown)
{
    const QRect rect = BannerRect();
    // Before any rotation the tip shows the default caption, and one pixel past the right edge
    // there is no tip.
    EXPECT_EQ(ToolTipAt(rect.center()), QString::fromUtf8(res::settings::kDefaultBannerCaption.data()));
    EXPECT_EQ(ToolTipAt(QPoint(rect.right() + 1, rect.center().y())), QString());
    ShowBanner(0);
    EXPECT_EQ(ToolTipAt(rect.topLeft()), QStringLiteral("Banner A"));
    ShowBanner(1);
    EXPECT_EQ(ToolTipAt(rect.bottomRight()), QStringLiteral("Skript"));
}

// Captions come from the banner list, which is outside input: markup in them
// is text. A picture it names would be read (a named pipe would block the
// program) and formatting would apply if the tooltip took it for rich text.
class BannerToolTip : public BannerDialogTest {
protected:
    void SetUp() override
    {
        BannerDialogTest::SetUp();
        WritePicture("berechnung13.dat", 79, 550);
        WritePicture("a.jpg", 10, 20);
        const std::string fifo = (m_dir.Path() / "pipe").string();
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        m_captions = {
            "<b>fett</b> und <i>schr\xC3\xA4g</i>",
            "<img src=\"" + fifo + "\">",
            "<img src=\"" + (m_dir.Path() / "a.jpg").string() + "\" width=\"400\" height=\"400\">",
            "<qt>&lt &amp <a href=\"http://x.example/\">Link</a></qt>",  // no ';', which separates fields
            "Zeile 1<br>Zeile 2 <table><tr><td>Zelle</td></tr></table>",
        };
        // Caption i becomes line i of the list, so ShowBanner(i) shows m_captions[i]; no caption
        // may hold ';' or a newline, which would split the line differently.
        std::string list;
        for (const std::string& caption : m_captions)
            list += "0;a.jpg;http://a.example.org/;500;0;" + caption + ";0\n";
        WriteFile("banner1.txt", list);
        Start();
    }

    void ShowBanner(int line)
    {
        m_random.values = {line};
        FireTimer();
    }

    std::vector<std::string> m_captions;
};

TEST_F(BannerToolTip, CaptionsFullOfMarkupComeBackLiterally)
{
    const QPoint at = BannerRect().center();
    for (std::size_t line = 0; line < m_captions.size(); ++line) {
        const QString caption = QString::fromStdString(m_captions[line]);
        SCOPED_TRACE(caption.toStdString());
        ShowBanner(static_cast<int>(line));
        EXPECT_EQ(ToolTipAt(at), caption);
        const QLabel* label = platform::VisibleToolTipLabel();
        // ASSERT_NE stops the test before a null label would be dereferenced below.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), caption);
        // Lines of text, not a 400-pixel picture.
        EXPECT_LT(label->height(), 200);
    }
}

// A tip on screen while the banner changes names the banner a click now opens.
TEST_F(BannerToolTip, AShownTipFollowsTheBannerOrGoes)
{
    const QPoint at = BannerRect().center();
    // The real cursor is put over the banner, so the tip that ToolTipAt opens stays up while the
    // banner changes.
    QCursor::setPos(m_dialog->mapToGlobal(at));
    ASSERT_EQ(ToolTipAt(at), QString::fromUtf8(res::settings::kDefaultBannerCaption.data()));
    for (const int line : {3, 0, 4}) {
        ShowBanner(line);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromStdString(m_captions[line]));
    }

    // With the cursor 20 pixels right of the rectangle, the next change must hide the tip rather
    // than give it the new caption.
    QCursor::setPos(m_dialog->mapToGlobal(QPoint(BannerRect().right() + 20, at.y())));
    ShowBanner(1);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
