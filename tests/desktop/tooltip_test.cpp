// The banner's tooltip brought up by the real pointer resting on the real
// window: a caption holding markup with a picture that is a named pipe shows
// as the characters it is made of, reads no file, and the window still closes.
#include <QLabel>
#include <QToolTip>

#include <sys/stat.h>

#include "banner/picstatic.h"
#include "desktopfixture.h"
#include "jpegwriter.h"
#include "platform/plaintooltip.h"
#include "res/resourceids.h"

namespace desktoptest {
namespace {

class BannerToolTipOnX11 : public DesktopDialogTest {};

TEST_F(BannerToolTipOnX11, AMarkupCaptionShowsLiterallyAndReadsNoPipe)
{
    const std::string fifo = (m_dir.Path() / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    testimage::WriteJpegFile((m_dir.Path() / "b.jpg").string(), 79, 550, testimage::JpegColours::Rgb,
                             testimage::TestPattern(79, 550, 3));
    const std::string caption = "<b>Fett</b> <img src=\"" + fifo + "\"> &amp";  // no ';', which separates fields
    TempDirectory::Write(m_dir.Path() / "banner1.txt", "1;b.jpg;https://b.example.org/;1000;-;" + caption + ";-\n");
    app::CPalvonDlg& dialog = Start();
    auto* panel = dynamic_cast<banner::CPicStatic*>(dialog.GetDlgItem(res::kIdcBanner));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->m_strURL == "https://b.example.org/"; }, kPatienceMs));

    const QPoint centre = panel->mapToGlobal(panel->rect().center());
    ASSERT_TRUE(MovePointer(centre));
    ASSERT_TRUE(MovePointer(centre + QPoint(1, 1)));
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::VisibleToolTipLabel() != nullptr; }, kPatienceMs));
    const QLabel* label = platform::VisibleToolTipLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QToolTip::text().toStdString(), caption);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kPatienceMs));
}

}  // namespace
}  // namespace desktoptest
