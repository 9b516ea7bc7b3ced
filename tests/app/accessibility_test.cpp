/*
 * Reads the started dialog through Qt's accessibility interface. Each edit field must be announced
 * as editable text, named by its label and valued by its shown text; the three link controls and
 * the banner panel must be links named by their captions, and the banner must sit among the
 * window's accessible children.
 */
#include <QAccessible>
#include <QAccessibleInterface>

#include <array>

#include "dialogfixture.h"
#include "res/settings.h"

namespace {

struct AccessibleName {
    int id;
    const char16_t* name;
};

// Names must match the dialog's label texts character for character as they stand, trailing spaces
// aside since the comparison trims both sides.
constexpr std::array kFieldNames = {
    AccessibleName{res::kIdcBetrag, u"Betrag in €:"},
    AccessibleName{res::kIdcLaufzeit, u"Laufzeit in Monaten:"},
    AccessibleName{res::kIdcJahreszins, u"Jahreszinssatz in %:"},
    AccessibleName{res::kIdcErsteRate, u"1. Rate zu €:"},
    AccessibleName{res::kIdcAnzahlFolgeraten, u"Anzahl Folgeraten"},
    AccessibleName{res::kIdcFolgerate, u"Folgeraten zu je €:"},
    AccessibleName{res::kIdcGesamt, u"Gesamtbelatung/-ertrag in €:"},
    AccessibleName{res::kIdcEffZins, u"Effektiver Jahreszins in %:"},
    AccessibleName{res::kIdcZinsen, u"Zinsbelastung/-ertrag in €:"},
    AccessibleName{res::kIdcProzent, u"Dies entspricht "},
};

// Throws instead of returning null, so a missing interface ends the test with an exception rather
// than a null dereference.
QAccessibleInterface& Accessible(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        throw std::logic_error("no accessible interface");
    return *accessible;
}

TEST_F(MainDialog, EveryFieldIsNamedByItsLabel)
{
    // The stored inputs make every result field hold computed text, which the value check then
    // compares with the field's text.
    WriteProfile("[MAIN]\nBETRAG=12345,67\nLAUFZEIT=48\nJAHRESZINS=8,25\n");
    Start();
    for (const AccessibleName& field : kFieldNames) {
        SCOPED_TRACE(field.id);
        QAccessibleInterface& accessible = Accessible(&Field(field.id));
        EXPECT_EQ(accessible.role(), QAccessible::EditableText);
        // Both sides are trimmed, so the trailing space of "Dies entspricht " makes no difference.
        EXPECT_EQ(accessible.text(QAccessible::Name).trimmed(), QString::fromUtf16(field.name).trimmed());
        EXPECT_EQ(accessible.text(QAccessible::Value), Field(field.id).text());
    }
}

TEST_F(MainDialog, TheLinksAndTheBannerPanelAreLinksNamedByTheirCaptions)
{
    Start();
    struct LinkName {
        int id;
        std::string_view caption;
    };
    for (const LinkName& link : {LinkName{res::kIdcSponsorLink, res::settings::kSponsorCaption},
                                 LinkName{res::kIdcPartnerLink, res::settings::kPartnerCaption},
                                 LinkName{res::kIdcMakerLink, res::settings::kMakerCaption}}) {
        SCOPED_TRACE(link.id);
        QAccessibleInterface& accessible = Accessible(m_dialog->GetDlgItem(link.id));
        EXPECT_EQ(accessible.role(), QAccessible::Link);
        // The captions are string_views, which need not end in a terminator, so they are converted
        // with their explicit size.
        EXPECT_EQ(accessible.text(QAccessible::Name), QString::fromUtf8(link.caption.data(), link.caption.size()));
    }

    QAccessibleInterface& banner = Accessible(m_dialog->GetDlgItem(res::kIdcBanner));
    EXPECT_EQ(banner.role(), QAccessible::Link);
    EXPECT_EQ(banner.text(QAccessible::Name), QString::fromUtf8(res::settings::kDefaultBannerCaption.data(),
                                                                res::settings::kDefaultBannerCaption.size()));
    // The window's accessible tree holds them as its children.
    QAccessibleInterface& window = Accessible(m_dialog.get());
    // A non-negative index means the banner is a direct child in the window's accessible tree.
    EXPECT_GE(window.indexOfChild(&banner), 0);
}

}  // namespace
