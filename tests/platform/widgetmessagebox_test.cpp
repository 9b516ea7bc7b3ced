/*
 * Checks where WidgetMessageBox places a box whose owner is hidden or absent. ShownGeometry queues
 * a zero-delay timer before calling the blocking Show. The timer runs inside the box's modal loop,
 * records the box's frame and clicks OK so that Show returns. The test then expects the box to be
 * centred on the primary screen's available area within one pixel.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

#include "platform/widgetmessagebox.h"

namespace {

// Shows a box and answers it from the event loop; returns where it appeared.
QRect ShownGeometry(QWidget* owner)
{
    QRect shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box the geometry stays null, and the caller's assertion fails.
        if (box == nullptr)
            return;
        shown = box->frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    platform::WidgetMessageBox messageBox;
    messageBox.Show(owner, "Die Datei\n\n'berechnung1.dat'\n\nkonnte nicht gefunden werden!", "Fehler",
                    platform::MessageIcon::Error);
    return shown;
}

TEST(WidgetMessageBox, ABoxBeforeTheWindowAppearsIsCentredOnTheScreen)
{
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget hiddenOwner;
    hiddenOwner.resize(400, 300);
    // A hidden owner of 400 by 300 and no owner at all must both give a box centred on the work
    // area.
    for (QWidget* owner : {&hiddenOwner, static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(owner == nullptr ? "no owner" : "hidden owner");
        const QRect shown = ShownGeometry(owner);
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE(std::abs(shown.center().x() - workArea.center().x()), 1);
        EXPECT_LE(std::abs(shown.center().y() - workArea.center().y()), 1);
    }
}

}  // namespace
