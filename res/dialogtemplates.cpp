/*
 * Holds both dialog templates as constexpr data and hands them out by const reference, so every
 * caller sees the same objects for the whole run. Each DialogTemplate ties a dialog id, caption,
 * size in dialog units, template font face and point size, and window styles to its array of
 * controls. Each ControlTemplate carries an id, or kNoControlId for labels and frames, a kind, a
 * rectangle, text, styles and, for icons, a resource id. Hidden controls keep their place in the
 * arrays and so keep their ids and their position in the tab order.
 */
#include "res/dialogtemplates.h"

#include <array>

#include "res/resourceids.h"
#include "res/settings.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::kNoControlId;

// Every input field gets a border, a tab stop and automatic horizontal scrolling.
constexpr unsigned kEditStyle = platform::kBorder | platform::kTabStop | platform::kAutoHScroll;
// Result fields keep the edit look and tab stop but are read-only.
constexpr unsigned kResultStyle = kEditStyle | platform::kReadOnly;

// Every edit field holds a figure of 14 characters such as -1234567890,12 in
// our dialog font. The fields are wider than the original 29 units, so the
// controls to their right, the two group boxes and the window are wider too,
// and what was centred below them moves by half the growth.
constexpr int kFigureWidth = 60;

// Rectangles are {x, y, width, height} in dialog units, listed in tab order. Widening the fields
// needs care: the three result fields on row 145 sit at x 175, 243 and 371, and the last one ends
// at 371 + 60 = 431, inside the group boxes' right edge of 71 + 368 = 439. The visible buttons
// span 199 to 311, whose centre of 255 equals the group boxes' centre of 71 + 184.
constexpr std::array kMainControls = {
    ControlTemplate{kIdcBetrag, ControlKind::Edit, {175, 74, kFigureWidth, 14}, "", kEditStyle},
    ControlTemplate{kIdcLaufzeit, ControlKind::Edit, {175, 91, kFigureWidth, 14}, "", kEditStyle},
    ControlTemplate{kIdcJahreszins, ControlKind::Edit, {175, 108, kFigureWidth, 14}, "", kEditStyle},
    ControlTemplate{kIdcErsteRate, ControlKind::Edit, {175, 145, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcAnzahlFolgeraten, ControlKind::Edit, {243, 145, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcFolgerate, ControlKind::Edit, {371, 145, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcGesamt, ControlKind::Edit, {175, 164, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcEffZins, ControlKind::Edit, {175, 182, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcZinsen, ControlKind::Edit, {176, 200, kFigureWidth, 14}, "", kResultStyle},
    ControlTemplate{kIdcProzent, ControlKind::Edit, {175, 218, kFigureWidth, 14}, "", kResultStyle},
    // The two buttons side by side are centred below the group boxes, as "Beenden" alone was.
    ControlTemplate{kIdCancel, ControlKind::PushButton, {261, 343, 50, 14}, "Beenden", platform::kTabStop},
    ControlTemplate{kIdcTilgungsplan, ControlKind::PushButton, {199, 343, 56, 14}, "Tilgungsplan...",
                    platform::kTabStop},
    ControlTemplate{kIdcSponsorLink, ControlKind::PushButton, {32, 10, 100, 14}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {71, 33, 168, 8},
                    "Einfach weniger zahlen: Versicherungsvergleich bei", platform::kHidden},
    ControlTemplate{kIdcPartnerLink, ControlKind::PushButton, {237, 32, 60, 9}, "Button1",
                    platform::kHidden | platform::kTabStop},
    ControlTemplate{kIdOk, ControlKind::PushButton, {153, 343, 50, 14}, "Beenden",
                    platform::kHidden | platform::kTabStop},
    ControlTemplate{kNoControlId, ControlKind::Icon, {7, 7, 20, 20}, "", 0, kIdrMainFrame},
    ControlTemplate{kNoControlId, ControlKind::GroupBox, {71, 49, 368, 215}, "Berechnung:", 0},
    ControlTemplate{kNoControlId, ControlKind::GroupBox, {71, 266, 368, 65}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 77, 37, 8}, "Betrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 93, 66, 8}, "Laufzeit in Monaten:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 111, 67, 8}, "Jahreszinssatz in %:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 148, 42, 8}, "1. Rate zu €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {306, 148, 60, 8}, "Folgeraten zu je €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 167, 91, 8}, "Gesamtbelatung/-ertrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 186, 82, 8}, "Effektiver Jahreszins in %:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 203, 84, 8}, "Zinsbelastung/-ertrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 221, 50, 8}, "Dies entspricht ", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {246, 221, 72, 8}, "% der Gesamtbetrages", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {80, 137, 59, 8}, "Bei Ratenzahlung:", 0},
    ControlTemplate{kIdcMakerLink, ControlKind::PushButton, {242, 291, 58, 9}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {136, 282, 237, 9}, settings::kCreditsLine, platform::kCentred},
    ControlTemplate{kNoControlId, ControlKind::Text, {188, 293, 52, 8}, settings::kMakerName, 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {131, 307, 248, 8}, "Alle Angaben ohne Gewährleistung.",
                    platform::kCentred},
    ControlTemplate{kIdcBanner, ControlKind::Text, {7, 31, 57, 278}, "Static", platform::kClientEdge},
};

// Only the OK button has the default-button style, so Enter closes the box through kIdOk.
constexpr std::array kAboutControls = {
    ControlTemplate{kNoControlId, ControlKind::Icon, {11, 17, 20, 20}, "", 0, kIdrMainFrame},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 10, 119, 8}, "Quorbel Version 1.1", platform::kNoPrefix},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 24, 175, 8}, settings::kAboutCredits, 0},
    ControlTemplate{kIdOk, ControlKind::PushButton, {92, 54, 50, 14}, "OK",
                    platform::kTabStop | platform::kDefaultButton},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 39, 175, 8}, settings::kAboutAddress, 0},
};

// The main dialog is 446 by 375 dialog units. The group boxes end at 439, leaving the same 7-unit
// margin on the right as the icon and banner have on the left. Only this dialog has the minimize
// box, visible and app-window styles.
constexpr platform::DialogTemplate kMainDialog{
    kIddMainDialog,
    "Quorbel",
    446,
    375,
    kTemplateFontFace,
    8,
    platform::kCaption | platform::kSystemMenu | platform::kMinimizeBox | platform::kModalFrame
        | platform::kVisible | platform::kAppWindow,
    kMainControls,
};

// The about box is 235 by 79 units. Its widest texts start at 40 and are 175 wide, ending at 215.
constexpr platform::DialogTemplate kAboutDialog{
    kIddAboutBox,
    "Info über Quorbel",
    235,
    79,
    kTemplateFontFace,
    8,
    platform::kCaption | platform::kSystemMenu | platform::kModalFrame,
    kAboutControls,
};

}  // namespace

// Returns the static constexpr object itself, so the reference stays valid for the whole program.
const platform::DialogTemplate& MainDialogTemplate()
{
    return kMainDialog;
}

const platform::DialogTemplate& AboutDialogTemplate()
{
    return kAboutDialog;
}

}  // namespace res
