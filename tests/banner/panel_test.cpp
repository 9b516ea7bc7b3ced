// The banner panel in the main dialog: its size and painting, and the
// dialog's click-through, hand cursor and banner tooltip over it.
#include <QMouseEvent>
#include <QTest>

#include <string>

#include "bannerfixture.h"
#include "platform/dibformat.h"
#include "res/settings.h"

namespace {

using bannertest::BannerDialogTest;

class BannerPanel : public BannerDialogTest {
protected:
    void SetUp() override
    {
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

    void Click(const QPoint& point) { QTest::mouseClick(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, point); }

    void MoveTo(const QPoint& point)
    {
        QMouseEvent move(QEvent::MouseMove, point, m_dialog->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m_dialog.get(), &move);
    }

    // The colour of the shown picture's pixel (x, y), counted from its top-left corner.
    QRgb PicturePixel(int x, int y) const
    {
        const image::_TDIB& dib = *Panel().m_pDib;
        const std::size_t stride = (static_cast<std::size_t>(dib.m_nWidth) * 3 + 3) / 4 * 4;
        const unsigned char* bgr = dib.m_pBits + (dib.m_nHeight - 1 - y) * stride + x * 3;
        return qRgb(bgr[2], bgr[1], bgr[0]);
    }
};

TEST_F(BannerPanel, IsSizedForItsPicturesAndLetsTheMouseThrough)
{
    EXPECT_EQ(Panel().size(), QSize(banner::kBannerPanelWidth, banner::kBannerPanelHeight));
    EXPECT_EQ(Panel().contentsRect().size(), QSize(79, 550)) << "inside the 2-pixel sunken edge";
    EXPECT_TRUE(m_dialog->rect().contains(BannerRect())) << "the window holds the whole panel";
    EXPECT_TRUE(Panel().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(m_dialog->childAt(BannerRect().center()), nullptr);
}

TEST_F(BannerPanel, DrawsAPictureOfItsOwnSizePixelForPixel)
{
    ASSERT_EQ(PictureSize(), QSize(79, 550));
    const QImage shown = Panel().grab().toImage();
    const QPoint client = Panel().contentsRect().topLeft();
    for (int y = 0; y < 550; y += 7) {
        for (int x = 0; x < 79; ++x) {
            ASSERT_EQ(shown.pixel(client + QPoint(x, y)), PicturePixel(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(shown.pixel(client + QPoint(78, 549)), PicturePixel(78, 549));
}

TEST_F(BannerPanel, StretchesAnyPictureOverExactlyTheClientArea)
{
    WriteFile("banner1.txt", "0;klein.jpg;http://a.example.org/;500;0;Klein;0\n");
    testimage::WriteJpegFile((m_dir.Path() / "klein.jpg").string(), 2, 2, testimage::JpegColours::Grey,
                             std::vector<unsigned char>(4, 0));
    Start();
    FireTimer();
    ASSERT_EQ(PictureSize(), QSize(2, 2));
    const QImage shown = Panel().grab().toImage();
    const QRect client = Panel().contentsRect();
    for (const QPoint corner : {client.topLeft(), client.topRight(), client.bottomLeft(), client.bottomRight()})
        EXPECT_EQ(qGray(shown.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    EXPECT_NE(qGray(shown.pixel(0, 0)), 0) << "the edge is not painted over";
}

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
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        MoveTo(move.point);
        EXPECT_EQ(m_dialog->cursor().shape(), move.shape);
    }
}

TEST_F(BannerPanel, TheTooltipShowsTheCaptionOfTheBannerShown)
{
    const QRect rect = BannerRect();
    EXPECT_EQ(ToolTipAt(rect.center()), QString::fromUtf8(res::settings::kDefaultBannerCaption.data()));
    EXPECT_EQ(ToolTipAt(QPoint(rect.right() + 1, rect.center().y())), QString());
    ShowBanner(0);
    EXPECT_EQ(ToolTipAt(rect.topLeft()), QStringLiteral("Banner A"));
    ShowBanner(1);
    EXPECT_EQ(ToolTipAt(rect.bottomRight()), QStringLiteral("Skript"));
}

}  // namespace
