// Dialog templates as data: the window's caption, size and font, and each
// control with its id, kind, rectangle, text and styles, in tab order.
// Rectangles are in dialog units (a quarter of the font's average character
// width, an eighth of its height); platform/dialogbuilder.h turns a template
// into widgets.
#pragma once

#include <span>
#include <string_view>

namespace platform {

// Id of controls the program never addresses.
inline constexpr int kNoControlId = -1;

enum class ControlKind {
    Edit,        // single-line edit field
    PushButton,  // push button
    Text,        // static text (or an empty static frame)
    Icon,        // static picture of an icon resource, drawn at the icon's own size
    GroupBox,    // frame with a title
};

// Control styles, combined as bits.
enum ControlStyle : unsigned {
    kTabStop = 1u << 0,
    kBorder = 1u << 1,
    kAutoHScroll = 1u << 2,
    kReadOnly = 1u << 3,
    kHidden = 1u << 4,
    kCentred = 1u << 5,
    kDefaultButton = 1u << 6,
    kClientEdge = 1u << 7,  // sunken edge of 2 pixels
    kNoPrefix = 1u << 8,    // '&' shown as it stands
};

// Window styles of the dialog, combined as bits.
enum DialogStyle : unsigned {
    kCaption = 1u << 0,
    kSystemMenu = 1u << 1,
    kMinimizeBox = 1u << 2,
    kModalFrame = 1u << 3,
    kVisible = 1u << 4,
    kAppWindow = 1u << 5,  // its own task-bar button
};

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id = kNoControlId;
    ControlKind kind = ControlKind::Text;
    DialogRect rect;
    std::string_view text;  // UTF-8
    unsigned style = 0;
    int iconId = 0;  // for ControlKind::Icon
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    int width = 0;   // client area, dialog units
    int height = 0;
    std::string_view fontFace;  // as the template names it
    int fontPointSize = 8;
    unsigned style = 0;
    std::span<const ControlTemplate> controls;
};

}  // namespace platform
