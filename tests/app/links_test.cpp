// The three link controls of the main dialog: configured from the settings,
// the partner link hidden, and the visible ones opening and dragging their
// addresses through the injected services while the dialog ignores their
// notifications.
#include <QMimeData>
#include <QMouseEvent>

#include <string>

#include "dialogfixture.h"
#include "linkctrl/quiblinkctrl.h"
#include "platform/dragservice.h"
#include "recordingshell.h"
#include "res/settings.h"

namespace {

using linkctrl::CQuibLinkCtrl;

// A drag service that starts no drag loop: it keeps the bytes each drag offers in the link
// control's URL format and reports a link drop.
class RecordingDrag final : public platform::DragService {
public:
    std::vector<QByteArray> offered;
    std::uint32_t DoDragDrop(QWidget*, std::unique_ptr<QMimeData> data, std::uint32_t) override
    {
        // QMimeData::data gives an empty array when that format is absent, so a drag without an
        // address still adds an entry, and the comparison in the drag test then fails.
        offered.push_back(data->data(QString::fromLatin1(linkctrl::g_cfURL)));
        return platform::kDropEffectLink;
    }
};

// Replaces the shell and drag services in the base fixture's service set with recording ones, so
// clicks and drags land in m_shell and m_drag.
class MainDialogLinks : public MainDialog {
protected:
    void SetUp() override
    {
        MainDialog::SetUp();
        // The services must be changed before the dialog is built, because the dialog takes them
        // by move when it is constructed.
        app::DialogServices services = Services();
        services.shell = &m_shell;
        services.drag = &m_drag;
        m_dialog = std::make_unique<app::CPalvonDlg>(std::move(services));
        m_dialog->Create();
    }

    // Looks a child up by its dialog ID and throws instead of returning a null reference, so a
    // missing or differently typed control fails the test with its ID.
    CQuibLinkCtrl& Link(int id) const
    {
        auto* link = dynamic_cast<CQuibLinkCtrl*>(m_dialog->GetDlgItem(id));
        if (link == nullptr)
            throw std::logic_error("no link control " + std::to_string(id));
        return *link;
    }

    RecordingShell m_shell;
    RecordingDrag m_drag;
};

TEST_F(MainDialogLinks, LinksCarryTheirSettings)
{
    namespace settings = res::settings;
    struct Case {
        int id;
        std::string_view caption, address, toolTip;
        bool visible;
    };
    // The partner row expects its settings to be applied even though the control stays hidden.
    const Case cases[] = {
        {res::kIdcSponsorLink, settings::kSponsorCaption, settings::kSponsorHomepage, settings::kSponsorToolTip, true},
        {res::kIdcPartnerLink, settings::kPartnerCaption, settings::kPartnerHomepage, settings::kPartnerToolTip, false},
        {res::kIdcMakerLink, settings::kMakerCaption, settings::kMakerHomepage, settings::kMakerToolTip, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQuibLinkCtrl& link = Link(c.id);
        EXPECT_EQ(link.GetCaption(), c.caption);
        EXPECT_EQ(link.GetURL(), c.address);
        EXPECT_EQ(link.GetToolTip().GetText(&link, linkctrl::kLinkToolId), QString::fromUtf8(c.toolTip));
        EXPECT_EQ(link.GetDlgCtrlID(), c.id);
        EXPECT_EQ(link.isVisible(), c.visible);
        EXPECT_GE(link.width(), link.sizeHint().width());  // the whole caption shows
        EXPECT_GE(link.height(), link.sizeHint().height());  // and its focus frame, bottom edge included
    }
}

TEST_F(MainDialogLinks, VisibleLinksOpenAndDragTheirAddresses)
{
    for (const int id : {res::kIdcSponsorLink, res::kIdcMakerLink}) {
        SCOPED_TRACE(id);
        CQuibLinkCtrl& link = Link(id);
        // The control is painted off screen once before its text rectangle is read.
        link.grab();
        // The centre of the text rectangle keeps the click and the drag start on the caption.
        const QPoint inText = link.GetTextRect().center();
        QTest::mouseClick(&link, Qt::LeftButton, {}, inText);
        EXPECT_EQ(m_shell.opened.back(), link.GetURL());
        // Opening the address marks the link as visited.
        EXPECT_TRUE(link.GetFlags() & linkctrl::LCF_VISITED);

        QTest::mousePress(&link, Qt::LeftButton, {}, inText);
        // The move goes down by exactly QApplication::startDragDistance(), for example 10 pixels
        // when that is the setting, with the left button held.
        const QPoint away = inText + QPoint(0, QApplication::startDragDistance());
        QMouseEvent move(QEvent::MouseMove, away, link.mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&link, &move);
        QTest::mouseRelease(&link, Qt::LeftButton, {}, inText);
        // This is an ASSERT because back() on an empty vector is undefined.
        ASSERT_FALSE(m_drag.offered.empty());
        // QByteArray keeps a terminating NUL, so constData() can build the std::string up to the
        // end of the address.
        EXPECT_EQ(std::string(m_drag.offered.back().constData()), link.GetURL());
    }
    // There are two links and each is clicked once, so a drag that also opened its address would
    // raise this count.
    EXPECT_EQ(m_shell.opened.size(), 2u);
}

}  // namespace
