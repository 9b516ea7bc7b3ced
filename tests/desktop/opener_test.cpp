// A link and the banner of the real window clicked with the real pointer, with
// a logging xdg-open first on PATH in place of the desktop's opener: each
// click starts it exactly once, with the address in its encoded form.
#include <QFile>

#include <filesystem>

#include "banner/bannerpanel.h"
#include "banner/picstatic.h"
#include "desktopfixture.h"
#include "jpegwriter.h"
#include "linkctrl/quiblinkctrl.h"
#include "res/resourceids.h"

namespace desktoptest {
namespace {

class OpenerOnX11 : public DesktopDialogTest {
protected:
    void SetUp() override
    {
        DesktopDialogTest::SetUp();
        const std::filesystem::path bin = m_dir.Path() / "bin";
        std::filesystem::create_directory(bin);
        std::filesystem::copy_file(QUORBEL_LOGGING_XDG_OPEN, bin / "xdg-open");
        m_log = QString::fromStdString((m_dir.Path() / "launches.log").string());
        qputenv("QUORBEL_LAUNCH_LOG", m_log.toLocal8Bit());
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ':' + qgetenv("PATH"));
    }

    QStringList Launches() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool Click(QPoint global) { return MovePointer(global) && Xdo({QStringLiteral("click"), QStringLiteral("1")}); }

    QString m_log;
};

TEST_F(OpenerOnX11, ALinkAndTheBannerEachStartTheOpenerOnceWithTheEncodedAddress)
{
    testimage::WriteJpegFile((m_dir.Path() / "b.jpg").string(), 79, 550, testimage::JpegColours::Rgb,
                             testimage::TestPattern(79, 550, 3));
    TempDirectory::Write(m_dir.Path() / "banner1.txt",
                         "1;b.jpg;https://b.example.org/Gr\xC3\xBC\xC3\x9F" "e \"x\"?a=1&b=<2>;1000;-;Banner B;-\n");
    app::CPalvonDlg& dialog = Start();
    auto* link = dynamic_cast<linkctrl::CQuibLinkCtrl*>(dialog.GetDlgItem(res::kIdcSponsorLink));
    auto* panel = dynamic_cast<banner::CPicStatic*>(dialog.GetDlgItem(res::kIdcBanner));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(panel, nullptr);
    link->SetURL("http://a.example.org/Stra\xC3\x9F" "e mit Leerzeichen");

    ASSERT_TRUE(Click(link->mapToGlobal(link->GetTextRect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Launches().isEmpty(); }, kPatienceMs));

    // The single banner of the list replaces the default one after 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->m_strURL.starts_with("https://b."); }, kPatienceMs));
    ASSERT_TRUE(Click(panel->mapToGlobal(panel->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Launches().size() >= 2; }, kPatienceMs));

    EXPECT_EQ(Launches(), (QStringList{
                              QStringLiteral("http://a.example.org/Stra%C3%9Fe%20mit%20Leerzeichen"),
                              QStringLiteral("https://b.example.org/Gr%C3%BC%C3%9Fe%20%22x%22?a=1&b=%3C2%3E"),
                          }));
}

}  // namespace
}  // namespace desktoptest
