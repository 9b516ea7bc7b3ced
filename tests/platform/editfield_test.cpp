/*
 * Checks EditField, a line edit that takes and returns the program's byte strings through
 * SetWindowText and GetWindowText. It emits changed for every assignment and every user edit.
 * Assigned bytes are decoded for display but returned unchanged until the user types; after that,
 * GetWindowText gives UTF-8. The tests also cover where the cursor rests after an assignment and
 * after keyboard focus. They also cover a tooltip that appears only when the text is wider than
 * the field and shows it as plain text, even right after a plain tooltip from another widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "platform/editfield.h"
#include "platform/plaintooltip.h"

namespace {

// Assigning the same text twice, or the empty text, still notifies, and read-only state does not
// suppress it: four assignments give four signals.
TEST(EditField, EveryAssignmentNotifiesOnceEvenWithTheSameText)
{
    platform::EditField field;
    QSignalSpy changes(&field, &platform::EditField::changed);
    field.SetWindowText("12");
    field.SetWindowText("12");
    field.SetWindowText("");
    EXPECT_EQ(changes.count(), 3);
    field.setReadOnly(true);
    field.SetWindowText("");
    EXPECT_EQ(changes.count(), 4);
}

TEST(EditField, EveryUserEditNotifies)
{
    platform::EditField field;
    field.show();
    QSignalSpy changes(&field, &platform::EditField::changed);
    QTest::keyClicks(&field, "6,5");
    // Each key press that changes the text counts once.
    EXPECT_EQ(changes.count(), 3);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(field.GetWindowText(), "6,");
}

TEST(EditField, AssignedBytesComeBackUntilTheUserEdits)
{
    platform::EditField field;
    field.show();
    field.SetWindowText("Gew\xe4hr");  // Windows-1252
    EXPECT_EQ(field.text(), QStringLiteral(u"Gewähr"));
    // GetWindowText returns the assigned bytes, not a re-encoding of the text shown.
    EXPECT_EQ(field.GetWindowText(), "Gew\xe4hr");
    // Moves the cursor to the end so that the typed '!' is appended.
    field.setCursorPosition(static_cast<int>(field.text().size()));
    QTest::keyClick(&field, Qt::Key_Exclam);
    // After a user edit the text comes back as UTF-8, so ä grows from one byte to two.
    EXPECT_EQ(field.GetWindowText(), "Gew\xc3\xa4hr!");
}

}  // namespace

namespace {

TEST(EditField, AnAssignedTextIsShownFromItsStart)
{
    platform::EditField field;
    field.resize(30, 20);
    field.show();
    field.SetWindowText("-1234567890,12");
    // Keeping the cursor at 0 keeps the start of a text wider than the 30-pixel field in view.
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST(EditField, OnlyATextWiderThanTheFieldHasATooltipAndItIsPlainText)
{
    platform::EditField field;
    field.resize(200, 20);
    field.show();
    field.SetWindowText("12,5");
    EXPECT_TRUE(field.toolTip().isEmpty());

    // Sixty digits wrapped in tags make a text wider than the 200-pixel field. The tooltip must
    // show the tags escaped rather than render them.
    field.SetWindowText("<b>" + std::string(60, '9') + "</b>");
    EXPECT_TRUE(field.toolTip().contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_FALSE(field.toolTip().contains(QStringLiteral("<b>")));

    // The tooltip is recomputed on resize as well as on assignment.
    field.resize(2000, 20);
    EXPECT_TRUE(field.toolTip().isEmpty()) << "a wider field fits the text";
    field.resize(40, 20);
    field.selectAll();
    // With everything selected, typing "1" replaces the long text, so the tooltip clears.
    QTest::keyClicks(&field, "1");
    EXPECT_TRUE(field.toolTip().isEmpty()) << "typing updates the tooltip";
}

}  // namespace

namespace {

TEST(EditField, FocusByTheKeyboardSelectsTheTextButShowsItFromItsStart)
{
    platform::EditField field;
    field.resize(30, 20);
    field.show();
    field.SetWindowText("-1234567890,12");
    // The focus event is sent straight to the field with the Tab reason, so the field reacts as it
    // does to keyboard focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &focus);
    EXPECT_EQ(field.selectedText(), field.text());
    // Everything is selected, yet the cursor stays at 0 so the text is shown from its start.
    EXPECT_EQ(field.cursorPosition(), 0);
}

}  // namespace

namespace {

// A plain tooltip (a link's, the banner's) leaves Qt's tip label in plain-text
// mode; a field's tip that follows at once reuses that label.
TEST(EditField, ItsTooltipShowsTheTextAsItStandsAlsoAfterAPlainTooltip)
{
    QWidget other;
    other.resize(100, 100);
    other.show();
    // Leaves Qt's tip label visible in plain-text mode, the state described above.
    platform::ShowPlainToolTip(other.mapToGlobal(QPoint(10, 10)), QStringLiteral("Link"), &other, other.rect());
    ASSERT_NE(platform::VisibleToolTipLabel(), nullptr);

    platform::EditField field;
    field.resize(40, 20);
    field.show();
    field.SetWindowText("<b>" + std::string(30, '9') + "</b>");
    ASSERT_FALSE(field.toolTip().isEmpty());
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &help);
    const QLabel* label = platform::VisibleToolTipLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The label shows the field's text exactly, tags included, so neither the escaped tooltip
    // markup nor rendered tags appear.
    EXPECT_EQ(label->text(), field.text());
    // Hides the tip so that no tip label outlives the test.
    QToolTip::hideText();
}

}  // namespace
