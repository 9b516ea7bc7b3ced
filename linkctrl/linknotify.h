// The notifications of the link control to its parent: the record NMLINKCTRL
// and its codes. The record travels in a platform::NotifyEvent sent
// synchronously to the parent; a parent that wants to answer a question
// (LCN_OPEN, LCN_BEGINDRAG, LCN_BEGINRDRAG) writes lValue before returning.
#pragma once

#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/notifyevent.h"

namespace linkctrl {

// Bits of dwKeyState: modifier keys down at the moment of sending.
inline constexpr std::uint32_t LinkKeyRightCtrl = 0x001;
inline constexpr std::uint32_t LinkKeyLeftCtrl = 0x002;
inline constexpr std::uint32_t LinkKeyRightShift = 0x004;
inline constexpr std::uint32_t LinkKeyLeftShift = 0x008;
inline constexpr std::uint32_t LinkKeyRightAlt = 0x010;
inline constexpr std::uint32_t LinkKeyLeftAlt = 0x020;
inline constexpr std::uint32_t LinkKeyCtrl = 0x040;
inline constexpr std::uint32_t LinkKeyShift = 0x080;
inline constexpr std::uint32_t LinkKeyAlt = 0x100;

inline constexpr std::int32_t NM_DBLCLK = -3;
inline constexpr std::int32_t NM_RCLICK = -5;
inline constexpr std::int32_t NM_RDBLCLK = -6;
inline constexpr std::int32_t NM_SETFOCUS = -7;
inline constexpr std::int32_t NM_KILLFOCUS = -8;
inline constexpr std::int32_t LCN_MDBLCLK = -81;
inline constexpr std::int32_t LCN_MCLICK = -82;
inline constexpr std::int32_t LCN_ENDRDRAG = -83;
inline constexpr std::int32_t LCN_BEGINRDRAG = -84;
inline constexpr std::int32_t LCN_ENDDRAG = -85;
inline constexpr std::int32_t LCN_BEGINDRAG = -86;
inline constexpr std::int32_t LCN_MOUSELEAVE = -87;
inline constexpr std::int32_t LCN_MOUSEHOVER = -88;
inline constexpr std::int32_t LCN_MOUSEENTER = -89;
inline constexpr std::int32_t LCN_OPEN = -90;

struct NMLINKCTRL {
    platform::NotifyHeader hdr;
    std::int32_t lValue = 0;     // in: the control's value; out: the parent's answer
    std::uint32_t dwKeyState = 0;
    QPoint pt;                   // cursor position of the latest mouse event, screen coordinates
};

// The record starts with its header, so a header pointer from a NotifyEvent
// sent by a link control converts back to the whole record.
static_assert(std::is_standard_layout_v<NMLINKCTRL>);
static_assert(offsetof(NMLINKCTRL, hdr) == 0);

// The link record carried by event, or nullptr when a control of another kind sent it.
NMLINKCTRL* LinkNotification(const platform::NotifyEvent& event);

}  // namespace linkctrl
