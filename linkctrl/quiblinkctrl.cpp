#include "linkctrl/quiblinkctrl.h"

#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QUrl>

#include <cstdlib>
#include <utility>

#include "linkctrl/dragtext.h"
#include "linkctrl/textrect.h"
#include "platform/desktopdragservice.h"
#include "platform/desktopshellservice.h"
#include "platform/hovertracker.h"
#include "platform/windowtext.h"
#include "platform/systemcolors.h"
#include "platform/uimetrics.h"
#include "support/webaddress.h"

namespace linkctrl {
namespace {

using platform::SystemColor;

// The setters take C strings: a null text is empty and a text ends at its first zero byte.
std::string_view FromCString(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

std::string_view UpToZero(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// A font made from the description of another, with every property set, so
// that the painter does not fill any of them in from the widget's current font.
QFont CopyOfFont(const QFont& font)
{
    QFont copy;
    copy.fromString(font.toString());
    return copy;
}

// Browsers, file managers and text fields here read none of the block format:
// the same text goes along as plain text and, when it is a web address, as a
// one-line address list. Other addresses are not offered as addresses, so a
// drop never hands a file or program path to a file manager.
void AddDesktopFormats(QMimeData& data, std::string_view text)
{
    const QString decoded = platform::DecodeWindowText(text);
    if (support::IsWebAddress(text)) {
        const QUrl url(decoded, QUrl::TolerantMode);
        if (url.isValid())
            data.setUrls({url});
    }
    data.setText(decoded);
}

long long Distance(int a, int b)
{
    return std::llabs(static_cast<long long>(a) - b);
}

}  // namespace

CQuibLinkCtrl::CQuibLinkCtrl(QWidget* parent)
    : QWidget(parent),
      m_crBackground(platform::GetSystemColor(SystemColor::ButtonFace)),
      m_crLink(platform::GetSystemColor(SystemColor::Highlight)),
      m_crDisabled(platform::GetSystemColor(SystemColor::GrayText)),
      m_crVisited(128, 0, 128),
      m_crHover(platform::GetSystemColor(SystemColor::HotLight)),
      m_pShell(&platform::DesktopShellService::Instance()),
      m_pDrag(&platform::DesktopDragService::Instance()),
      m_pHover(std::make_unique<platform::HoverTracker>(
          this, [this] { OnMouseHover(); }, [this] { OnMouseLeave(); }))
{
    setMouseTracking(true);
    platform::WatchSideKeys();
    // The paint fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

CQuibLinkCtrl::~CQuibLinkCtrl() = default;

bool CQuibLinkCtrl::Create(std::uint32_t style, const QRect& rect, QWidget* parent, int id)
{
    if (parent != parentWidget())
        setParent(parent);
    setGeometry(rect);
    m_nID = id;
    setEnabled((style & LinkStyleDisabled) == 0);
    setFocusPolicy((style & LinkStyleTabStop) != 0 ? Qt::TabFocus : Qt::NoFocus);
    InitControl();
    setVisible((style & LinkStyleVisible) != 0);
    return true;
}

void CQuibLinkCtrl::PreSubclassWindow()
{
    InitControl();
}

void CQuibLinkCtrl::InitControl()
{
    setCursor(Qt::PointingHandCursor);
    const QRect client = rect();
    m_ToolTip.Create(this);
    const std::string& text = !m_strToolTip.empty() ? m_strToolTip : !m_strURL.empty() ? m_strURL : m_strCaption;
    m_ToolTip.AddTool(this, kLinkToolId, client, platform::DecodeWindowText(text));
    m_ToolTip.Activate(true);
    m_bInitialized = true;
}

void CQuibLinkCtrl::SetCaption(const char* text)
{
    SetCaption(FromCString(text));
}

void CQuibLinkCtrl::SetURL(const char* text)
{
    SetURL(FromCString(text));
}

void CQuibLinkCtrl::SetToolTipText(const char* text)
{
    SetToolTipText(FromCString(text));
}

void CQuibLinkCtrl::SetCaption(std::string_view text)
{
    m_strCaption = UpToZero(text);
    if (m_bInitialized)
        repaint();
}

void CQuibLinkCtrl::SetURL(std::string_view text)
{
    m_strURL = UpToZero(text);
    m_dwFlags |= LCF_HASURL;
    if (m_bInitialized)
        repaint();
}

void CQuibLinkCtrl::SetToolTipText(std::string_view text)
{
    m_strToolTip = UpToZero(text);
    if (m_bInitialized)
        m_ToolTip.UpdateTipText(platform::DecodeWindowText(m_strToolTip), this, kLinkToolId);
}

std::uint32_t CQuibLinkCtrl::GetModifierState(const platform::ModifierKeys& keys)
{
    std::uint32_t state = 0;
    const std::pair<bool, std::uint32_t> bits[] = {
        {keys.rightCtrl, LinkKeyRightCtrl}, {keys.leftCtrl, LinkKeyLeftCtrl},
        {keys.rightShift, LinkKeyRightShift}, {keys.leftShift, LinkKeyLeftShift},
        {keys.rightAlt, LinkKeyRightAlt}, {keys.leftAlt, LinkKeyLeftAlt},
        {keys.ctrl, LinkKeyCtrl}, {keys.shift, LinkKeyShift}, {keys.alt, LinkKeyAlt},
    };
    for (const auto& [down, bit] : bits) {
        if (down)
            state |= bit;
    }
    return state;
}

std::uint32_t CQuibLinkCtrl::GetModifierState()
{
    return GetModifierState(platform::QueryModifierKeys());
}

std::int32_t CQuibLinkCtrl::NotifyParent(std::int32_t code, std::int32_t value)
{
    NMLINKCTRL nm{};
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return 0;  // nobody to ask: every question is refused
    nm.hdr.hwndFrom = this;
    nm.hdr.idFrom = m_nID;
    nm.hdr.code = code;
    nm.lValue = value;
    nm.dwKeyState = GetModifierState();
    // A notification caused by a mouse event carries its position; any other
    // (keys, focus, the hover timer) the cursor's position at this moment.
    nm.pt = m_ptMouseEvent.value_or(QCursor::pos());
    platform::SendNotify(parent, &nm.hdr);
    return nm.lValue;
}

QPoint CQuibLinkCtrl::LastMousePos() const
{
    return m_ptLastMouse.value_or(QCursor::pos());
}

void CQuibLinkCtrl::SetFlags(std::uint32_t bits, bool on)
{
    m_dwFlags = on ? (m_dwFlags | bits) : (m_dwFlags & ~bits);
}

void CQuibLinkCtrl::OpenLink()
{
    if (NotifyParent(LCN_OPEN, 1) == 0)
        return;
    // Visited from here on, also when the open fails; it shows at the next repaint.
    m_dwFlags |= LCF_VISITED;
    if ((m_dwFlags & LCF_HASURL) != 0)
        m_sei = platform::ShellOpenRequest{this, "open", m_strURL.empty() ? m_strCaption : m_strURL,
                                           platform::kShowNormal};
    if (!m_sei) {
        m_dwLastError = platform::kShellFileNotFound;  // never given an address
        return;
    }
    if (!support::IsWebAddress(m_sei->file)) {
        m_dwLastError = platform::kShellAccessDenied;
        return;
    }
    m_dwLastError = m_pShell->Execute(*m_sei);
}

bool CQuibLinkCtrl::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        m_ptLastMouse = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const std::optional<QPoint> outer = std::exchange(m_ptMouseEvent, m_ptLastMouse);
        const bool handled = HandleEvent(event);
        m_ptMouseEvent = outer;
        return handled;
    }
    default:
        break;
    }
    return HandleEvent(event);
}

bool CQuibLinkCtrl::HandleEvent(QEvent* event)
{
    // Every event passes the tooltip first, unless the control is disabled.
    if (m_bInitialized && !IsDisabled()) {
        m_ToolTip.Activate((m_dwFlags & LCF_TOOLTIP) != 0);
        if (m_ToolTip.RelayEvent(this, event))
            return true;
    }
    if (event->type() == QEvent::ToolTip)
        return true;  // the control's own tooltip is the only one
    if (event->type() == QEvent::ContextMenu) {
        // A right click reports NM_RCLICK to the parent instead of opening a menu.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

QSize CQuibLinkCtrl::sizeHint() const
{
    const QFontMetrics metrics(m_fontUnderline ? *m_fontUnderline : font());
    const QString caption = platform::DecodeWindowText(m_strCaption);
    const QRect text = LinkTextRect(platform::EdgeSize(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
    return {text.left() + text.width(), text.top() + text.height()};
}

void CQuibLinkCtrl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QSize edge = platform::EdgeSize();
    // Made once: a font change after the first paint does not reach the caption.
    if (!m_fontNormal)
        m_fontNormal = CopyOfFont(font());
    if (!m_fontUnderline) {
        QFont underlined = CopyOfFont(font());
        underlined.setUnderline(true);
        m_fontUnderline = underlined;
    }

    const QRect client = rect();
    QColor textColor = IsDisabled() ? m_crDisabled : (m_dwFlags & LCF_VISITED) != 0 ? m_crVisited : m_crLink;
    const QFont* selected = &*m_fontUnderline;
    if ((m_dwFlags & LCF_HOTTRACK) != 0 && (m_dwFlags & LCF_TRACKING) != 0) {
        if (client.contains(mapFromGlobal(LastMousePos())))
            textColor = m_crHover;
        else
            selected = &*m_fontNormal;  // a press dragged out of the control
    }
    painter.setFont(*selected);

    const QString caption = platform::DecodeWindowText(m_strCaption);
    const QFontMetrics metrics = painter.fontMetrics();
    const QSize textSize(metrics.horizontalAdvance(caption), metrics.height());
    m_rcText = LinkTextRect(edge, textSize);

    painter.fillRect(client, m_crBackground);
    painter.setPen(textColor);
    // One line as it stands: no mnemonic '&', no word breaking, no clipping to the text box.
    painter.drawText(QRect(QPoint(edge.width(), edge.height()), textSize),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption);

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_rcText.adjusted(0, 0, -1, -1));
    }
}

void CQuibLinkCtrl::OnButtonDown(QPoint point, bool right)
{
    const std::uint32_t marks = right ? (LCF_DRAGARMED | LCF_RDRAG) : LCF_DRAGARMED;
    const bool inText = m_rcText.contains(point);
    if (inText)
        m_ptDragStart = point;
    SetFlags(marks, inText);
    m_dwFlags |= LCF_PRESSED;
    setFocus(Qt::MouseFocusReason);
}

// Disabled widgets get no mouse or key events from Qt, so the handlers below
// need no check of their own.
void CQuibLinkCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        OnButtonDown(point, false);
        break;
    case Qt::RightButton:
        OnButtonDown(point, true);
        break;
    case Qt::MiddleButton:
        setFocus(Qt::MouseFocusReason);
        break;
    default:
        QWidget::mousePressEvent(event);
        break;
    }
}

void CQuibLinkCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        if ((m_dwFlags & LCF_PRESSED) != 0 && rect().contains(event->position().toPoint()))
            OpenLink();
        SetFlags(LCF_TRACKING | LCF_DRAGARMED | LCF_PRESSED, false);
        break;
    case Qt::RightButton:
        if ((m_dwFlags & LCF_DBLCLK) != 0)
            m_dwFlags &= ~LCF_DBLCLK;
        else
            NotifyParent(NM_RCLICK, 0);
        SetFlags(LCF_PRESSED | LCF_DRAGARMED | LCF_RDRAG, false);
        break;
    case Qt::MiddleButton:
        if ((m_dwFlags & LCF_DBLCLK) != 0)
            m_dwFlags &= ~LCF_DBLCLK;
        else
            NotifyParent(LCN_MCLICK, 0);
        break;
    default:
        QWidget::mouseReleaseEvent(event);
        break;
    }
}

// Qt delivers a double click in place of the second press, so that press
// arms nothing and its release opens nothing.
void CQuibLinkCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        NotifyParent(NM_DBLCLK, 0);
        break;
    case Qt::RightButton:
        NotifyParent(NM_RDBLCLK, 0);
        m_dwFlags |= LCF_DBLCLK;
        break;
    case Qt::MiddleButton:
        NotifyParent(LCN_MDBLCLK, 0);
        m_dwFlags |= LCF_DBLCLK;
        break;
    default:
        event->ignore();
        break;
    }
}

void CQuibLinkCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if ((m_dwFlags & LCF_TRACKING) == 0) {
        m_pHover->Request();
        m_dwFlags |= LCF_TRACKING;
        NotifyParent(LCN_MOUSEENTER, 0);
    }
    if ((m_dwFlags & LCF_TRACKING) != 0)
        repaint();
    if ((m_dwFlags & LCF_DRAGARMED) != 0)
        DragTest(event->position().toPoint());
}

void CQuibLinkCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && hasFocus()) {
        // A held key opens once, not with every repeat of the keyboard.
        if (!event->isAutoRepeat())
            OpenLink();
        event->accept();
        return;
    }
    // The control does nothing with other keys; the dialog may (Escape, Tab).
    event->ignore();
}

void CQuibLinkCtrl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyParent(NM_SETFOCUS, 0);
}

void CQuibLinkCtrl::focusOutEvent(QFocusEvent* /*event*/)
{
    if ((m_dwFlags & LCF_TRACKING) != 0) {
        m_pHover->Cancel();
        SetFlags(LCF_TRACKING | LCF_DRAGARMED | LCF_PRESSED, false);
        repaint();
    } else {
        update();  // takes the focus rectangle away
    }
    NotifyParent(NM_KILLFOCUS, 0);
}

// The tooltip covers the whole control, also once it has been widened to its caption.
void CQuibLinkCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bInitialized)
        m_ToolTip.SetToolRect(this, kLinkToolId, rect());
}

void CQuibLinkCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        repaint();
}

void CQuibLinkCtrl::OnMouseHover()
{
    NotifyParent(LCN_MOUSEHOVER, 0);
}

void CQuibLinkCtrl::OnMouseLeave()
{
    m_dwFlags &= ~LCF_TRACKING;
    NotifyParent(LCN_MOUSELEAVE, 0);
    repaint();
}

void CQuibLinkCtrl::DragTest(QPoint point)
{
    const QSize threshold = platform::DragThreshold();
    if (Distance(point.x(), m_ptDragStart.x()) < threshold.width() &&
        Distance(point.y(), m_ptDragStart.y()) < threshold.height())
        return;

    const bool right = (m_dwFlags & LCF_RDRAG) != 0;
    if (NotifyParent(right ? LCN_BEGINRDRAG : LCN_BEGINDRAG, 1) == 0) {
        // Refused: the press goes on, so a release inside still opens.
        SetFlags(LCF_DRAGARMED | LCF_RDRAG, false);
        return;
    }
    if (right) {
        // A right-button drag is announced like a left one but carries no data.
        const std::uint32_t effect = m_pDrag->DoDragDrop(
            this, std::make_unique<QMimeData>(),
            platform::kDropEffectCopy | platform::kDropEffectMove | platform::kDropEffectLink |
                platform::kDropEffectScroll);
        NotifyParent(LCN_ENDRDRAG, static_cast<std::int32_t>(effect));
    } else {
        RunLeftDrag();
    }
    SetFlags(LCF_RDRAG | LCF_TRACKING | LCF_DRAGARMED | LCF_PRESSED, false);
}

void CQuibLinkCtrl::RunLeftDrag()
{
    std::optional<QByteArray> block = m_pDrag->AllocateBlock(kDragBlockSize);
    if (!block || block->size() != kDragBlockSize) {
        m_pDrag->WarningBeep();
        return;
    }
    const std::string_view text = m_strURL.empty() ? m_strCaption : m_strURL;
    FillDragBlock(*block, text);
    auto source = std::make_unique<QMimeData>();
    source->setData(QString::fromLatin1(g_cfURL), *block);
    AddDesktopFormats(*source, text.substr(0, DragTextLength(text)));
    const std::uint32_t effect = m_pDrag->DoDragDrop(
        this, std::move(source), platform::kDropEffectLink | platform::kDropEffectScroll);
    NotifyParent(LCN_ENDDRAG, static_cast<std::int32_t>(effect));
}

}  // namespace linkctrl
