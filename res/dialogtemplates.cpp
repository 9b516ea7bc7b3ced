#include "res/dialogtemplates.h"

#include <array>

#include "res/resourceids.h"
#include "res/settings.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::kNoControlId;

constexpr unsigned kEditStyle = platform::kBorder | platform::kTabStop | platform::kAutoHScroll;
constexpr unsigned kResultStyle = kEditStyle | platform::kReadOnly;

constexpr std::array kMainControls = {
    ControlTemplate{kIdcBetrag, ControlKind::Edit, {175, 74, 29, 14}, "", kEditStyle},
    ControlTemplate{kIdcLaufzeit, ControlKind::Edit, {175, 91, 29, 14}, "", kEditStyle},
    ControlTemplate{kIdcJahreszins, ControlKind::Edit, {175, 108, 29, 14}, "", kEditStyle},
    ControlTemplate{kIdcErsteRate, ControlKind::Edit, {175, 145, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdcAnzahlFolgeraten, ControlKind::Edit, {212, 145, 25, 14}, "", kResultStyle},
    ControlTemplate{kIdcFolgerate, ControlKind::Edit, {305, 145, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdcGesamt, ControlKind::Edit, {175, 164, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdcEffZins, ControlKind::Edit, {175, 182, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdcZinsen, ControlKind::Edit, {176, 200, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdcProzent, ControlKind::Edit, {175, 218, 29, 14}, "", kResultStyle},
    ControlTemplate{kIdCancel, ControlKind::PushButton, {181, 343, 50, 14}, "Beenden", platform::kTabStop},
    ControlTemplate{kIdcTilgungsplan, ControlKind::PushButton, {119, 343, 56, 14}, "Tilgungsplan...",
                    platform::kTabStop},
    ControlTemplate{kIdcSponsorLink, ControlKind::PushButton, {32, 10, 100, 14}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {71, 33, 168, 8},
                    "Einfach weniger zahlen: Versicherungsvergleich bei", platform::kHidden},
    ControlTemplate{kIdcPartnerLink, ControlKind::PushButton, {237, 32, 60, 9}, "Button1",
                    platform::kHidden | platform::kTabStop},
    ControlTemplate{kIdOk, ControlKind::PushButton, {105, 343, 50, 14}, "Beenden",
                    platform::kHidden | platform::kTabStop},
    ControlTemplate{kNoControlId, ControlKind::Icon, {7, 7, 20, 20}, "", 0, kIdrMainFrame},
    ControlTemplate{kNoControlId, ControlKind::GroupBox, {71, 49, 271, 215}, "Berechnung:", 0},
    ControlTemplate{kNoControlId, ControlKind::GroupBox, {71, 266, 271, 65}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 77, 37, 8}, "Betrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 93, 66, 8}, "Laufzeit in Monaten:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 111, 67, 8}, "Jahreszinssatz in %:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 148, 42, 8}, "1. Rate zu €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {240, 148, 60, 8}, "Folgeraten zu je €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 167, 91, 8}, "Gesamtbelatung/-ertrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 186, 82, 8}, "Effektiver Jahreszins in %:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 203, 84, 8}, "Zinsbelastung/-ertrag in €:", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {79, 221, 50, 8}, "Dies entspricht ", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {215, 221, 72, 8}, "% der Gesamtbetrages", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {80, 137, 59, 8}, "Bei Ratenzahlung:", 0},
    ControlTemplate{kIdcMakerLink, ControlKind::PushButton, {194, 291, 58, 9}, "", 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {88, 282, 237, 9}, settings::kCreditsLine, platform::kCentred},
    ControlTemplate{kNoControlId, ControlKind::Text, {140, 293, 52, 8}, settings::kMakerName, 0},
    ControlTemplate{kNoControlId, ControlKind::Text, {83, 307, 248, 8}, "Alle Angaben ohne Gewährleistung.",
                    platform::kCentred},
    ControlTemplate{kIdcBanner, ControlKind::Text, {7, 31, 57, 278}, "Static", platform::kClientEdge},
};

constexpr std::array kAboutControls = {
    ControlTemplate{kNoControlId, ControlKind::Icon, {11, 17, 20, 20}, "", 0, kIdrMainFrame},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 10, 119, 8}, "Quorbel Version 1.1", platform::kNoPrefix},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 24, 175, 8}, settings::kAboutCredits, 0},
    ControlTemplate{kIdOk, ControlKind::PushButton, {92, 54, 50, 14}, "OK",
                    platform::kTabStop | platform::kDefaultButton},
    ControlTemplate{kNoControlId, ControlKind::Text, {40, 39, 175, 8}, settings::kAboutAddress, 0},
};

constexpr platform::DialogTemplate kMainDialog{
    kIddMainDialog,
    "Quorbel",
    349,
    375,
    kTemplateFontFace,
    8,
    platform::kCaption | platform::kSystemMenu | platform::kMinimizeBox | platform::kModalFrame
        | platform::kVisible | platform::kAppWindow,
    kMainControls,
};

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

const platform::DialogTemplate& MainDialogTemplate()
{
    return kMainDialog;
}

const platform::DialogTemplate& AboutDialogTemplate()
{
    return kAboutDialog;
}

}  // namespace res
