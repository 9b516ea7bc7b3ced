/*
 * Checks how a dialog template given in dialog units becomes Qt widgets on a QDialog. The
 * BuiltDialog fixture builds kTemplate once per test through BuildDialog. Its createControl
 * callback supplies its own widget for one control and leaves the others to the built-in kinds.
 * The returned DialogControls is then queried by control id through Find, or by template position
 * through All. The tests cover unit scaling, size and title, widget types and style flags, the
 * stacking of group boxes and the focus chain.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "platform/dialogbuilder.h"
#include "platform/editfield.h"

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

TEST(DialogUnits, ScaleEachValueByTheFontAndRoundToTheNearestPixel)
{
    const platform::DialogUnits units(6, 13);
    // The expected pixels fit x and width scaled by 6/4 and y and height by 13/8, rounded to the
    // nearest pixel. For example, 175·6/4 = 262.5 gives 263, 74·13/8 = 120.25 gives 120, 29·6/4 =
    // 43.5 gives 44 and 14·13/8 = 22.75 gives 23.
    EXPECT_EQ(units.ToPixels({175, 74, 29, 14}), QRect(263, 120, 44, 23));
    EXPECT_EQ(units.ToPixelsX(-3), -5);  // halves away from zero
    EXPECT_EQ(units.ToPixelsY(8), 13);
}

// There are seven controls in template order. Two carry kNoControlId and can be reached only
// through All() by index, which the tests use for the text at index 2 and the group box at index
// 6. The group box comes last in the template even though it encloses the others.
constexpr std::array kControls = {
    ControlTemplate{10, ControlKind::Edit, {10, 10, 40, 14}, "", platform::kTabStop | platform::kBorder},
    ControlTemplate{11, ControlKind::Edit, {10, 30, 40, 14}, "", platform::kTabStop | platform::kReadOnly},
    ControlTemplate{platform::kNoControlId, ControlKind::Text, {60, 10, 40, 8}, "Betrag in \xe2\x82\xac:", 0},
    ControlTemplate{12, ControlKind::PushButton, {10, 50, 50, 14}, "Beenden", platform::kHidden | platform::kTabStop},
    ControlTemplate{13, ControlKind::PushButton, {70, 50, 50, 14}, "", 0},
    ControlTemplate{2, ControlKind::PushButton, {10, 70, 50, 14}, "OK", platform::kTabStop | platform::kDefaultButton},
    ControlTemplate{platform::kNoControlId, ControlKind::GroupBox, {5, 5, 150, 90}, "Berechnung:", 0},
};

// The title literal is split after \xbc because a hex escape would otherwise swallow the following
// 'f' as one more hex digit; the bytes are the UTF-8 form of the title checked later. The 160 by
// 100 is the dialog size in dialog units, as the size check shows.
constexpr platform::DialogTemplate kTemplate{
    7, "Pr\xc3\xbc" "fung", 160, 100, "MS Sans Serif", 8,
    platform::kCaption | platform::kSystemMenu, kControls};

class BuiltDialog : public ::testing::Test {
protected:
    BuiltDialog()
    {
        platform::DialogBuildOptions options;
        options.font = m_dialog.font();
        // Returning nullptr leaves a control to BuildDialog's own widget for its kind. Only id 13,
        // a push button in the template, is replaced, by a QLabel reading "eigen".
        options.createControl = [](const ControlTemplate& control, QWidget* parent) -> QWidget* {
            return control.id == 13 ? new QLabel(QStringLiteral("eigen"), parent) : nullptr;
        };
        // std::optional lets DialogControls be created in the constructor body after m_dialog
        // exists. Because m_dialog is declared first, it is destroyed after m_controls.
        m_controls.emplace(platform::BuildDialog(m_dialog, kTemplate, options));
    }

    QDialog m_dialog;
    std::optional<platform::DialogControls> m_controls;
};

TEST_F(BuiltDialog, PlacesEveryControlInDialogUnits)
{
    const platform::DialogUnits& units = m_controls->Units();
    EXPECT_EQ(m_dialog.size(), QSize(units.ToPixelsX(160), units.ToPixelsY(100)));
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral(u"Prüfung"));
    // The count includes both controls without an id, so every template entry yields a widget.
    ASSERT_EQ(m_controls->All().size(), kControls.size());
    EXPECT_EQ(m_controls->Find(10)->geometry(), units.ToPixels({10, 10, 40, 14}));
    // kNoControlId is never found, even though two controls carry it.
    EXPECT_EQ(m_controls->Find(platform::kNoControlId), nullptr);
}

TEST_F(BuiltDialog, MakesTheRightWidgetsWithTheirStyles)
{
    auto* input = dynamic_cast<platform::EditField*>(m_controls->Find(10));
    auto* result = dynamic_cast<platform::EditField*>(m_controls->Find(11));
    ASSERT_TRUE(input && result);
    EXPECT_FALSE(input->isReadOnly());
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_TRUE(m_controls->Find(12)->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(m_controls->Find(13))->text(), QStringLiteral("eigen"));
    auto* ok = qobject_cast<QPushButton*>(m_controls->Find(2));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());

    auto* label = qobject_cast<QLabel*>(m_controls->All()[2].widget);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral(u"Betrag in €:"));
    // Static text lets mouse events pass through to whatever lies beneath it.
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto* frame = qobject_cast<QGroupBox*>(m_controls->All()[6].widget);
    ASSERT_NE(frame, nullptr);
    // The group box is the last template entry, yet it must be the dialog's first child so that it
    // is stacked below the controls it encloses. All() still keeps template order.
    EXPECT_EQ(m_dialog.children().indexOf(frame), 0) << "frames lie beneath the other controls";
}

TEST_F(BuiltDialog, TabOrderFollowsTheTemplateOverTabStopsOnly)
{
    QWidget* input = m_controls->Find(10);
    // Ids 10 and 11 are adjacent tab stops in the template, so the focus chain links them
    // directly.
    EXPECT_EQ(input->nextInFocusChain(), m_controls->Find(11));
    EXPECT_EQ(m_controls->Find(11)->focusPolicy(), Qt::StrongFocus);
    // Id 13 has no kTabStop flag. The replacement QLabel still ends up with ClickFocus, so the
    // policy is set after createControl returns.
    EXPECT_EQ(m_controls->Find(13)->focusPolicy(), Qt::ClickFocus) << "a button without tab stop takes the focus by click only";
    // The static text, also without kTabStop, gets NoFocus instead, so the policy depends on the
    // control kind.
    EXPECT_EQ(m_controls->All()[2].widget->focusPolicy(), Qt::NoFocus);
}

}  // namespace
