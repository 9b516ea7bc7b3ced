/*
 * Provides the link-control test fixture. A recording owner widget logs each link notification and
 * can answer chosen codes with scripted values. A drag service records what each drag offered and
 * returns a scripted effect, and a pixel counter compares images. The test class creates the
 * control on the owner and sends it mouse events. SetUp shows and activates the owner and paints
 * once before any test uses InText, then clears the owner's log so each test sees only its own
 * notifications.
 */
#include "linkfixture.h"

#include <QPainter>

#include <algorithm>

namespace linkctrl::test {

std::vector<std::int32_t> RecordingOwner::Codes() const
{
    std::vector<std::int32_t> codes;
    for (const Notification& n : received)
        codes.push_back(n.code);
    return codes;
}

int RecordingOwner::Count(std::int32_t code) const
{
    return static_cast<int>(std::count_if(received.begin(), received.end(),
                                           [code](const Notification& n) { return n.code == code; }));
}

// Only NotifyEvent-type events are recorded; other events go to QWidget. A notify event with no
// link notification in it is reported as unhandled. The answer overwrites lValue after the record
// is made, so received keeps the control's value while the control reads the scripted one.
bool RecordingOwner::event(QEvent* event)
{
    if (event->type() != platform::NotifyEvent::EventType())
        return QWidget::event(event);
    NMLINKCTRL* nm = LinkNotification(*static_cast<platform::NotifyEvent*>(event));
    if (nm == nullptr)
        return false;
    received.push_back({nm->hdr.code, nm->lValue, nm->dwKeyState, nm->pt, nm->hdr.idFrom, nm->hdr.hwndFrom});
    if (const auto answer = answers.find(nm->hdr.code); answer != answers.end())
        nm->lValue = answer->second;
    return true;
}

std::optional<QByteArray> ScriptedDragService::AllocateBlock(qsizetype size)
{
    if (failAllocation)
        return std::nullopt;
    return DragService::AllocateBlock(size);
}

// Formats the data lacks come back as empty byte arrays. The returned effect is what the control
// receives as the drop result.
std::uint32_t ScriptedDragService::DoDragDrop(QWidget* /*source*/, std::unique_ptr<QMimeData> data,
                                              std::uint32_t allowedEffects)
{
    OfferedDrag offered;
    offered.formats = data->formats();
    offered.urlData = data->data(QString::fromLatin1(g_cfURL));
    offered.uriListData = data->data(QStringLiteral("text/uri-list"));
    offered.plainText = data->text();
    offered.allowedEffects = allowedEffects;
    drags.push_back(offered);
    return effect;
}

int CountPixels(const QImage& image, const QColor& color)
{
    // Converting to RGB32 puts every image in one pixel format. Only exact colour matches count.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = color.rgb();
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) == wanted)
                ++count;
        }
    }
    return count;
}

void LinkCtrlTest::SetUp()
{
    m_owner = std::make_unique<RecordingOwner>();
    m_owner->resize(320, 120);
    // The control has the owner as its Qt parent, so resetting m_owner in TearDown deletes it too.
    // The shell and drag services are attached before Create.
    m_link = new CQuibLinkCtrl(m_owner.get());
    m_link->SetShellService(m_shell);
    m_link->SetDragService(m_drag);
    ASSERT_TRUE(m_link->Create(LinkStyleVisible, QRect(10, 10, 200, 30), m_owner.get(), kLinkId));
    m_link->SetCaption(kCaption);
    m_link->SetURL(kAddress);
    m_link->SetToolTipText(kToolTip);
    m_owner->show();
    m_owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_owner.get()));
    // InText and OutsideText depend on the text rectangle, which this first paint computes.
    Render();  // the first paint computes the text rectangle
    ASSERT_FALSE(m_link->GetTextRect().isEmpty());
    m_owner->Clear();
}

void LinkCtrlTest::TearDown()
{
    m_owner.reset();
}

void LinkCtrlTest::Press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(m_link, button, mods, pos);
}

void LinkCtrlTest::Release(QPoint pos, Qt::MouseButton button)
{
    QTest::mouseRelease(m_link, button, Qt::NoModifier, pos);
}

void LinkCtrlTest::DoubleClick(QPoint pos, Qt::MouseButton button)
{
    QTest::mouseDClick(m_link, button, Qt::NoModifier, pos);
}

void LinkCtrlTest::Move(QPoint pos, Qt::MouseButtons held)
{
    // The held buttons go into the event's buttons, so the control sees a press in progress; the
    // button field is NoButton, as for any move.
    QMouseEvent move(QEvent::MouseMove, pos, m_link->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(m_link, &move);
}

void LinkCtrlTest::Leave()
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_link, &leave);
}

void LinkCtrlTest::Click(QPoint pos, Qt::MouseButton button)
{
    Press(pos, button);
    Release(pos, button);
}

QPoint LinkCtrlTest::InText() const
{
    return m_link->GetTextRect().center();
}

QPoint LinkCtrlTest::OutsideText() const
{
    const QRect text = m_link->GetTextRect();
    // 20 pixels right of the text rectangle, at its vertical centre.
    return {text.right() + 20, text.center().y()};
}

QPoint LinkCtrlTest::OutsideControl() const
{
    // 30 pixels beyond the control's bottom-right corner, in control coordinates.
    return {m_link->width() + 30, m_link->height() + 30};
}

QImage LinkCtrlTest::Render()
{
    return m_link->grab().toImage();
}

}  // namespace linkctrl::test
