// A link of the real window dragged with the real pointer onto a drop target
// that is another X client: the formats it is offered and the bytes it is
// delivered after the button has been released.
#include <QDrag>
#include <QTimer>

#include <map>

#include "desktopfixture.h"
#include "linkctrl/dragtext.h"
#include "linkctrl/quiblinkctrl.h"
#include "res/resourceids.h"
#include "res/settings.h"

namespace desktoptest {
namespace {

// What the drop target reported.
struct DropReport {
    // Format names in the order the source announced them, taken from the "offered" line.
    QStringList offered;
    // The action named on the first "position" line.
    QString position;
    // Bytes per format, decoded from hex. Reading an absent format through operator[] gives an
    // empty array, so a missing delivery fails the comparison.
    std::map<QString, QByteArray> delivered;
    QStringList refused;
    bool finished = false;
};

// Splits the output into lines and each line into words on single spaces; the first word picks the
// field. Lines with an unknown first word, such as "ready" or "leave", are ignored, as are lines
// with the wrong word count and the empty line after the last newline.
DropReport ParseReport(const QByteArray& output)
{
    DropReport report;
    for (const QByteArray& line : output.split('\n')) {
        const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '));
        const QString& what = words.front();
        if (what == QLatin1String("offered"))
            report.offered = words.mid(1);
        else if (what == QLatin1String("position") && words.size() == 2)
            report.position = words[1];
        else if (what == QLatin1String("data") && words.size() == 3)
            report.delivered[words[1]] = QByteArray::fromHex(words[2].toLatin1());
        else if (what == QLatin1String("refused") && words.size() == 2)
            report.refused << words[1];
        else if (what == QLatin1String("finished"))
            report.finished = true;
    }
    return report;
}

class LinkDragOnX11 : public DesktopDialogTest {};

TEST_F(LinkDragOnX11, ADropTargetReceivesTheAddressInEveryOfferedFormat)
{
    app::CPalvonDlg& dialog = Start();
    // dynamic_cast gives null when the item is not the link control, which the next assertion
    // catches.
    auto* link = dynamic_cast<linkctrl::CQuibLinkCtrl*>(dialog.GetDlgItem(res::kIdcSponsorLink));
    ASSERT_NE(link, nullptr);
    const std::string address(res::settings::kSponsorHomepage);

    // Screen coordinates; if the dialog overlapped the target, the pointer would land on the
    // dialog instead.
    const QRect targetRect(10, 10, 200, 150);
    ASSERT_FALSE(dialog.frameGeometry().intersects(targetRect)) << "the window covers the drop target";
    QProcess target;
    target.setProgram(QStringLiteral(QUORBEL_DROP_TARGET));
    // Position and size come first, then the formats the target asks for one by one after the
    // drop.
    target.setArguments({QString::number(targetRect.x()), QString::number(targetRect.y()),
                         QString::number(targetRect.width()), QString::number(targetRect.height()),
                         QStringLiteral("UniformResourceLocator"), QStringLiteral("text/uri-list"),
                         QStringLiteral("text/plain")});
    // The target's stderr goes to the test's stderr, while its stdout stays readable here.
    target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    target.start();
    QByteArray output;
    // readAllStandardOutput drains what it reads, so the text is accumulated and every check sees
    // all output so far.
    auto outputHas = [&](const char* word) {
        output += target.readAllStandardOutput();
        return output.contains(word);
    };
    // Waiting for "ready" ensures the target window is mapped before the pointer moves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputHas("ready\n"); }, kPatienceMs)) << output.constData();

    const QPoint start = link->mapToGlobal(link->GetTextRect().center());
    ASSERT_TRUE(MovePointer(start));
    // The press waits until the link has seen the pointer, so it reaches a link that is tracking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (link->GetFlags() & linkctrl::LCF_TRACKING) != 0; }, kPatienceMs));
    ASSERT_TRUE(Xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (link->GetFlags() & linkctrl::LCF_PRESSED) != 0; }, kPatienceMs));

    // The drag runs its own event loop from the next pointer move on; this
    // timer goes on inside it, moves onto the target and lets go there.
    enum class Step { WaitForDrag, WaitForTarget, Released };
    Step step = Step::WaitForDrag;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The QDrag child appears once the drag has started.
        if (step == Step::WaitForDrag && link->findChild<QDrag*>() != nullptr) {
            step = Step::WaitForTarget;
            MovePointer(targetRect.center());
        } else if (step == Step::WaitForTarget && outputHas("position ")) {
            step = Step::Released;
            MovePointer(targetRect.center() + QPoint(3, 3));
            Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
        }
    });
    driver.start();
    // Moving four drag distances to the right of the pressed point passes the threshold, so the
    // link starts the drag.
    ASSERT_TRUE(MovePointer(start + QPoint(4 * QApplication::startDragDistance(), 0)));
    const bool finished = QTest::qWaitFor([&] { return outputHas("finished\n"); }, kPatienceMs);
    driver.stop();
    // If the release never happened, the button stays held on the X server, so it is released
    // here.
    if (step != Step::Released)
        Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    // Reads what is left after the target exits, so both the failure message and the report see
    // all of it.
    target.waitForFinished(kPatienceMs);
    output += target.readAllStandardOutput();
    ASSERT_TRUE(finished) << "the drop did not finish; the target said:\n" << output.constData();

    DropReport report = ParseReport(output);
    ASSERT_FALSE(report.offered.isEmpty());
    EXPECT_EQ(report.offered.front(), QStringLiteral("UniformResourceLocator")) << report.offered.join(' ').toStdString();
    EXPECT_TRUE(report.offered.contains(QStringLiteral("text/uri-list")));
    EXPECT_TRUE(report.offered.contains(QStringLiteral("text/plain")));
    EXPECT_EQ(report.position, QStringLiteral("XdndActionLink"));
    EXPECT_TRUE(report.refused.isEmpty()) << report.refused.join(' ').toStdString();

    // A zero-filled block of kDragBlockSize bytes with the address at its start; for a 20-byte
    // address, bytes 20 onward stay zero.
    QByteArray block(linkctrl::kDragBlockSize, '\0');
    block.replace(0, static_cast<qsizetype>(address.size()), QByteArray::fromStdString(address));
    EXPECT_EQ(report.delivered[QStringLiteral("UniformResourceLocator")], block);
    // The uri-list line ends with CR LF, while the plain text has no terminator.
    EXPECT_EQ(report.delivered[QStringLiteral("text/uri-list")], QByteArray::fromStdString(address) + "\r\n");
    EXPECT_EQ(report.delivered[QStringLiteral("text/plain")], QByteArray::fromStdString(address));
    EXPECT_EQ(target.exitCode(), 0);
}

}  // namespace
}  // namespace desktoptest
