/*
 * Starts the dialog from profiles with typical and extreme inputs and checks all ten figure
 * fields: not empty, at most 14 characters, cursor at the start, text no wider than the field's
 * visible width, no tooltip, and lying inside the window. A second case makes the total 17
 * characters long, too wide for its field, and expects the whole figure in that field's tooltip
 * only.
 */
#include <QFontMetrics>

#include <array>
#include <string>

#include "dialogfixture.h"

namespace {

struct FigureCase {
    const char* betrag;
    const char* laufzeit;
    const char* jahreszins;
    const char* gesamt;  // the total the window must show, or nullptr
};

// Typical offers whose totals lost their first character or their sign, and
// the widest values: 14 characters in inputs and results.
constexpr std::array kFigureCases = {
    FigureCase{"10000", "48", "5,9", "12360,00"},
    FigureCase{"12345,67", "48", "8,25", "16419,74"},
    FigureCase{"-5000", "10", "3", "-5125,00"},
    FigureCase{"-1234567890,12", "48", "8,25", "-1641975293,86"},
    FigureCase{"-1234567890,12", "360", "15", "-6790123395,66"},
    FigureCase{"1234567890,12", "1", "99", "1336419741,05"},
    FigureCase{"1", "48", "1234567890,12", nullptr},
    FigureCase{"-1234567890,12", "0000000000048", "8,25", "-1641975293,86"},
};

constexpr std::array kAllFields = {
    res::kIdcBetrag,  res::kIdcLaufzeit, res::kIdcJahreszins, res::kIdcErsteRate, res::kIdcAnzahlFolgeraten,
    res::kIdcFolgerate, res::kIdcGesamt, res::kIdcEffZins,    res::kIdcZinsen,    res::kIdcProzent,
};

TEST_F(MainDialog, EveryFigureOfTheWindowIsShownWholeFromItsStart)
{
    for (const FigureCase& figures : kFigureCases) {
        SCOPED_TRACE(std::string(figures.betrag) + " / " + figures.laufzeit + " / " + figures.jahreszins);
        // Each case rewrites the profile before Start, so the dialog created next reads the new
        // inputs.
        WriteProfile(std::string("[MAIN]\nBETRAG=") + figures.betrag + "\nLAUFZEIT=" + figures.laufzeit
                     + "\nJAHRESZINS=" + figures.jahreszins + "\n");
        app::CPalvonDlg& dlg = Start();
        // The case with a yearly rate of 1234567890,12 has no expected total; only its layout is
        // checked.
        if (figures.gesamt != nullptr) {
            EXPECT_EQ(Text(res::kIdcGesamt), figures.gesamt);
        }
        for (const int id : kAllFields) {
            SCOPED_TRACE(id);
            const platform::EditField& field = Field(id);
            ASSERT_FALSE(field.text().isEmpty());
            ASSERT_LE(field.text().size(), 14);
            // Cursor position 0 keeps the start of the text in view, so neither the first digit
            // nor a minus sign is scrolled out.
            EXPECT_EQ(field.cursorPosition(), 0);
            EXPECT_LE(QFontMetrics(field.font()).horizontalAdvance(field.text()), field.VisibleTextWidth())
                << field.text().toStdString() << " in " << field.width() << " pixels";
            EXPECT_TRUE(field.toolTip().isEmpty());
        }
        // Every figure stays inside its group box and the window.
        for (const int id : kAllFields)
            EXPECT_TRUE(dlg.rect().contains(Field(id).geometry())) << id;
        // The dialog is destroyed before the next case's Start, and the recorded messages are
        // cleared so none carry over from one case to the next.
        m_dialog.reset();
        m_messages.messages.clear();
    }
}

TEST_F(MainDialog, AFigureTooWideForItsFieldIsShownWholeInTheTooltip)
{
    WriteProfile("[MAIN]\nBETRAG=10000\nLAUFZEIT=1234567890123\nJAHRESZINS=5\n");
    Start();
    const platform::EditField& gesamt = Field(res::kIdcGesamt);
    // 17 characters, more than the 14 of the widest cases above; the tooltip carries the whole
    // figure, while Folgerate, which fits, gets none.
    EXPECT_EQ(gesamt.text(), QStringLiteral("51440328765125,00"));
    EXPECT_EQ(gesamt.cursorPosition(), 0);
    EXPECT_TRUE(gesamt.toolTip().contains(QStringLiteral("51440328765125,00")));
    EXPECT_TRUE(Field(res::kIdcFolgerate).toolTip().isEmpty());
}

}  // namespace
