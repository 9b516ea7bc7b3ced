#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/editfield.h"

namespace {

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
    EXPECT_EQ(field.GetWindowText(), "Gew\xe4hr");
    field.setCursorPosition(static_cast<int>(field.text().size()));
    QTest::keyClick(&field, Qt::Key_Exclam);
    EXPECT_EQ(field.GetWindowText(), "Gew\xc3\xa4hr!");
}

}  // namespace
