// CQuibLinkCtrl: a child control that paints a one-line caption as a web link
// (underlined; link, visited, hover or disabled colour), shows the hand cursor
// and a tooltip, opens its address on a left click or Enter, reports mouse and
// focus events to its parent as synchronous notifications (linknotify.h) that
// the parent may answer, and can be dragged out as a web address.
//
// Limits and choices of this implementation:
// - Only http and https addresses are opened (support::IsWebAddress); any
//   other address, and an open before any address was given, is a failed open
//   (GetLastOpenError() non-zero) that still marks the link visited.
// - The caption uses the font the control has at its first paint (its own or
//   the one inherited from its parent); later font changes are not seen.
// - Qt's implicit mouse grab during a press stands in for the mouse capture.
// - The position in a notification is that of the mouse event that caused it,
//   or else the cursor's position when it is sent.
// - The key state tells left from right where the platform does
//   (platform/modifierkeys.h), on X11 for keys pressed while the program has
//   the keyboard.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "linkctrl/linknotify.h"
#include "platform/modifierkeys.h"
#include "platform/shellservice.h"
#include "platform/tooltip.h"

namespace platform {
class DragService;
class HoverTracker;
}  // namespace platform

namespace linkctrl {

// Options and interaction state in m_dwFlags.
inline constexpr std::uint32_t LCF_HOTTRACK = 0x00000001;
inline constexpr std::uint32_t LCF_VISITED = 0x00000004;
inline constexpr std::uint32_t LCF_TOOLTIP = 0x00000010;
inline constexpr std::uint32_t LCF_RDRAG = 0x01000000;
inline constexpr std::uint32_t LCF_DBLCLK = 0x02000000;
inline constexpr std::uint32_t LCF_HASURL = 0x10000000;
inline constexpr std::uint32_t LCF_TRACKING = 0x20000000;
inline constexpr std::uint32_t LCF_DRAGARMED = 0x40000000;
inline constexpr std::uint32_t LCF_PRESSED = 0x80000000;

// Style bits that Create understands.
inline constexpr std::uint32_t LinkStyleVisible = 0x1;
inline constexpr std::uint32_t LinkStyleDisabled = 0x2;
inline constexpr std::uint32_t LinkStyleTabStop = 0x4;

// The data format of a dragged link; formats are named, so the name is its identity.
inline constexpr char g_cfURL[] = "UniformResourceLocator";

// The tooltip's one tool.
inline constexpr int kLinkToolId = 1;

class CQuibLinkCtrl : public QWidget {
public:
    // Members as after construction; the control is not usable before Create or PreSubclassWindow.
    explicit CQuibLinkCtrl(QWidget* parent = nullptr);
    ~CQuibLinkCtrl() override;

    // Places the control in parent at rect with the control id and style, then InitControl.
    bool Create(std::uint32_t style, const QRect& rect, QWidget* parent, int id);
    // For a control that its owner has already placed and shown (a dialog's
    // template control): runs InitControl.
    void PreSubclassWindow();

    // A null text counts as empty; a text ends at its first zero byte.
    void SetCaption(const char* text);
    void SetURL(const char* text);
    void SetToolTipText(const char* text);
    void SetCaption(std::string_view text);
    void SetURL(std::string_view text);
    void SetToolTipText(std::string_view text);

    // The services used for opening and dragging; default: the desktop's.
    void SetShellService(platform::ShellService& shell) { m_pShell = &shell; }
    void SetDragService(platform::DragService& drag) { m_pDrag = &drag; }

    int GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(int id) { m_nID = id; }

    std::uint32_t GetFlags() const { return m_dwFlags; }
    std::uint32_t GetLastOpenError() const { return m_dwLastError; }
    QRect GetTextRect() const { return m_rcText; }
    const std::string& GetURL() const { return m_strURL; }
    const std::string& GetCaption() const { return m_strCaption; }
    const std::string& GetToolTipText() const { return m_strToolTip; }
    const platform::ToolTip& GetToolTip() const { return m_ToolTip; }

    // The size that shows the whole caption with its edges: the right and
    // bottom of the text rectangle that a paint would compute now.
    QSize sizeHint() const override;

    // The dwKeyState bits for keys; the no-argument form asks the window system.
    static std::uint32_t GetModifierState(const platform::ModifierKeys& keys);
    static std::uint32_t GetModifierState();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool HandleEvent(QEvent* event);
    void InitControl();
    std::int32_t NotifyParent(std::int32_t code, std::int32_t value);
    void OpenLink();
    void DragTest(QPoint point);
    void RunLeftDrag();

    void OnButtonDown(QPoint point, bool right);
    void OnMouseHover();
    void OnMouseLeave();
    bool IsDisabled() const { return !isEnabled(); }
    QPoint LastMousePos() const;
    void SetFlags(std::uint32_t bits, bool on);

    std::optional<platform::ShellOpenRequest> m_sei;
    platform::ToolTip m_ToolTip;
    QColor m_crBackground;
    QColor m_crLink;
    QColor m_crDisabled;
    QColor m_crVisited;
    QColor m_crHover;
    std::string m_strURL;
    std::string m_strCaption;
    std::string m_strToolTip;
    QPoint m_ptDragStart;
    std::uint32_t m_dwLastError = 0;
    std::uint32_t m_dwFlags = LCF_HOTTRACK | LCF_TOOLTIP;
    QRect m_rcText;
    std::optional<QFont> m_fontNormal;
    std::optional<QFont> m_fontUnderline;

    // What the Qt version needs beyond the members above.
    platform::ShellService* m_pShell;
    platform::DragService* m_pDrag;
    std::unique_ptr<platform::HoverTracker> m_pHover;
    int m_nID = 0;
    bool m_bInitialized = false;
    std::optional<QPoint> m_ptLastMouse;
    std::optional<QPoint> m_ptMouseEvent;  // while a mouse event is handled: its position
};

}  // namespace linkctrl
