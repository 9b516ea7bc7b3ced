/*
 * Drives the started dialog as a user would: typing inputs, pressing Enter, closing in three ways,
 * opening the window menu and a field's menu by mouse and keyboard, and triggering the about and
 * plan entries, plus checks of layout, tab order and the dialog template. MainDialogStarted stores
 * Betrag 1000, Laufzeit 7 and Jahreszins 6,5, then starts the dialog. Expected gets its reference
 * figures from calc::CalculateInstalments, so the typing steps are compared with the calculation
 * itself; the modal recorder returns at once and collects dialog titles.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "calc/instalment.h"
#include "dialogfixture.h"
#include "platform/windowmenu.h"

namespace {

// The order matches the order of Expected's returned figures, so the two vectors compare element
// for element.
constexpr std::array kResults = {res::kIdcErsteRate, res::kIdcAnzahlFolgeraten, res::kIdcFolgerate,
                                 res::kIdcGesamt,    res::kIdcEffZins,           res::kIdcZinsen,
                                 res::kIdcProzent};

class MainDialogStarted : public MainDialog {
protected:
    void SetUp() override
    {
        MainDialog::SetUp();
        WriteProfile("[MAIN]\nLAUFZEIT=7\nBETRAG=1000\nJAHRESZINS=6,5\n");
        Start();
        // An assertion in SetUp stops the test if start-up already showed any message.
        ASSERT_TRUE(m_messages.messages.empty());
    }

    std::vector<std::string> Results() const
    {
        std::vector<std::string> texts;
        for (const int id : kResults)
            texts.push_back(Text(id));
        return texts;
    }

    static std::vector<std::string> Expected(std::string_view betrag, std::string_view laufzeit,
                                             std::string_view zins)
    {
        const auto f = calc::CalculateInstalments(betrag, laufzeit, zins);
        return {f->ersteRate, f->anzahlFolgeraten, f->folgerate, f->gesamt, f->effZins, f->zinsen, f->prozent};
    }
};

TEST_F(MainDialogStarted, StartsWithTheResultsOfTheStoredInputs)
{
    // 1000 over 7 months at 6,5 %: a first rate of 148,12 and six of 148,30 give 148,12 + 889,80 =
    // 1037,92, so 37,92 interest, which is 3,79 % of 1000.
    EXPECT_EQ(Results(), (std::vector<std::string>{"148,12", "6", "148,30", "1037,92", "11,05", "37,92", "3,79"}));
}

TEST_F(MainDialogStarted, TypingInEachInputRecomputesAllSevenResults)
{
    struct Step {
        int field;
        const char* typed;
        const char* betrag;
        const char* laufzeit;
        const char* zins;
    };
    // Each step lists all three inputs after its typing, since the values typed in earlier steps
    // remain.
    const std::array steps = {
        Step{res::kIdcBetrag, "2500", "2500", "7", "6,5"},
        Step{res::kIdcLaufzeit, "36", "2500", "36", "6,5"},
        Step{res::kIdcJahreszins, "7,9", "2500", "36", "7,9"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        Type(step.field, QString::fromUtf8(step.typed));
        EXPECT_EQ(Results(), Expected(step.betrag, step.laufzeit, step.zins));
    }
    // After the last step, 2500 over 36 months at 7,9 %: 82,50 + 35 × 86,00 = 3092,50, so 592,50
    // interest, which is 23,70 % of 2500.
    EXPECT_EQ(Results(), (std::vector<std::string>{"82,50", "35", "86,00", "3092,50", "12,19", "592,50", "23,70"}));
    EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(MainDialogStarted, AnInvalidDurationWarnsOnEveryChangeAndKeepsTheOldResults)
{
    // Emptying the duration warns once; the "5" typed next into Betrag recomputes with the
    // duration still empty and warns a second time.
    Type(res::kIdcLaufzeit, QString());
    EXPECT_EQ(m_messages.messages.size(), 1u);
    QTest::keyClicks(&Field(res::kIdcBetrag), "5");
    EXPECT_EQ(m_messages.messages.size(), 2u);
    // The results from before the invalid input stay in place.
    EXPECT_EQ(Text(res::kIdcFolgerate), "148,30");
    // Result fields written by the program trigger nothing.
    Field(res::kIdcFolgerate).SetWindowText("1");
    EXPECT_EQ(m_messages.messages.size(), 2u);
}

TEST_F(MainDialogStarted, EnterAndTheHiddenOkButtonKeepTheWindowOpen)
{
    Type(res::kIdcBetrag, QStringLiteral("2000"));
    for (const int id : {res::kIdcBetrag, res::kIdcLaufzeit, res::kIdcJahreszins, res::kIdcGesamt}) {
        QTest::keyClick(&Field(id), Qt::Key_Return);
        QTest::keyClick(&Field(id), Qt::Key_Enter);
    }
    qobject_cast<QPushButton*>(m_dialog->GetDlgItem(res::kIdOk))->click();
    EXPECT_TRUE(m_dialog->isVisible());
    // The profile still holds the start value 1000, so neither Enter nor OK closed and saved the
    // window.
    EXPECT_EQ(Profile("BETRAG"), "1000") << "nothing was saved yet";
}

TEST_F(MainDialogStarted, EscapeBeendenAndTheCloseBoxCloseAndSave)
{
    const std::vector<std::function<void(app::CPalvonDlg&)>> closers = {
        [](app::CPalvonDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); },
        [](app::CPalvonDlg& dlg) { QTest::mouseClick(dlg.GetDlgItem(res::kIdCancel), Qt::LeftButton); },
        [](app::CPalvonDlg& dlg) { dlg.close(); },
    };
    // round is incremented before the first Start check, so the first closer uses SetUp's dialog,
    // and the typed durations are 11, 22 and 33.
    int round = 0;
    for (const auto& closeWindow : closers) {
        SCOPED_TRACE(round);
        if (round++ > 0)
            Start();
        const QString typed = QString::number(round * 11);
        Type(res::kIdcLaufzeit, typed);
        closeWindow(*m_dialog);
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(Profile("LAUFZEIT"), typed.toStdString());
        // The untouched Betrag stays stored as 1000.
        EXPECT_EQ(Profile("BETRAG"), "1000");
    }
}

QAction* LastEntry(QMenu& menu)
{
    // An empty menu gives nullptr, which the ASSERT_NE below turns into a failure instead of a
    // crash.
    return menu.actions().isEmpty() ? nullptr : menu.actions().last();
}

TEST_F(MainDialogStarted, TheAboutBoxOpensFromTheWindowMenu)
{
    platform::WindowMenu* windowMenu = m_dialog->GetSystemMenu();
    ASSERT_NE(windowMenu, nullptr);
    QMenu& menu = windowMenu->Menu();

    // A right click on a control opens nothing; on the background it opens the menu.
    const QPoint buttonCentre = m_dialog->GetDlgItem(res::kIdCancel)->geometry().center();
    // The event is sent straight to the dialog with a position at the centre of the Beenden
    // button.
    QContextMenuEvent overButton(QContextMenuEvent::Mouse, buttonCentre, m_dialog->mapToGlobal(buttonCentre));
    QCoreApplication::sendEvent(m_dialog.get(), &overButton);
    EXPECT_FALSE(menu.isVisible());
    // Three pixels in from the bottom-left corner, a point of the background outside any control.
    const QPoint corner(3, m_dialog->height() - 3);
    QContextMenuEvent overBackground(QContextMenuEvent::Mouse, corner, m_dialog->mapToGlobal(corner));
    QCoreApplication::sendEvent(m_dialog.get(), &overBackground);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    QAction* about = LastEntry(menu);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), QStringLiteral(u"Inf&o über Quorbel..."));
    EXPECT_EQ(about->data().toInt(), res::kIdmAboutBox);
    // The plan entry is second to last, after a separator in third-to-last place.
    QAction* plan = menu.actions()[menu.actions().size() - 2];
    EXPECT_EQ(plan->text(), QStringLiteral(u"Tilgungsplan..."));
    EXPECT_EQ(plan->data().toInt(), res::kIdmTilgungsplan);
    EXPECT_TRUE(menu.actions()[menu.actions().size() - 3]->isSeparator());
    about->trigger();
    // The recorder saw exactly one modal dialog with the about box's title, and the main window
    // stayed open.
    EXPECT_EQ(m_modalTitles, std::vector<QString>{QStringLiteral(u"Info über Quorbel")});
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(MainDialogStarted, TheButtonAndTheMenuEntryOpenTheRepaymentPlan)
{
    QTest::mouseClick(m_dialog->GetDlgItem(res::kIdcTilgungsplan), Qt::LeftButton);
    QMenu& menu = m_dialog->GetSystemMenu()->Menu();
    menu.actions()[menu.actions().size() - 2]->trigger();
    // The button and the menu entry each open the plan once, giving two identical titles.
    EXPECT_EQ(m_modalTitles, (std::vector<QString>{QStringLiteral(u"Tilgungsplan"), QStringLiteral(u"Tilgungsplan")}));
    EXPECT_TRUE(m_messages.messages.empty());
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(MainDialogStarted, TheTwoButtonsStandCentredBelowTheGroupBoxes)
{
    const QRect plan = m_dialog->GetDlgItem(res::kIdcTilgungsplan)->geometry();
    const QRect beenden = m_dialog->GetDlgItem(res::kIdCancel)->geometry();
    EXPECT_LT(plan.right(), beenden.left());
    const QList<QGroupBox*> boxes = m_dialog->findChildren<QGroupBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (const QGroupBox* box : boxes) {
        EXPECT_GT(beenden.top(), box->geometry().bottom());
        // The midpoint of the span from the plan button's left edge to Beenden's right edge must
        // lie within 2 pixels of every group box's horizontal centre.
        EXPECT_NEAR((plan.left() + beenden.right()) / 2.0, box->geometry().center().x(), 2.0);
    }
}

TEST_F(MainDialogStarted, ShiftF10AndTheMenuKeyOpenTheWindowMenuOutsideTheFields)
{
    m_dialog->activateWindow();
    // Waits until the window is active, so focus set inside it takes effect before the keys are
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    QMenu& menu = m_dialog->GetSystemMenu()->Menu();
    QWidget* beenden = m_dialog->GetDlgItem(res::kIdCancel);
    beenden->setFocus();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(key);
        QTest::keyClick(beenden, key, modifiers);
        EXPECT_TRUE(menu.isVisible());
        menu.hide();
    }
}

TEST_F(MainDialogStarted, InsideAFieldShiftF10AndTheMenuKeyOpenTheFieldsMenu)
{
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    QMenu& windowMenu = m_dialog->GetSystemMenu()->Menu();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(key);
        Field(res::kIdcBetrag).setFocus();
        QTest::keyClick(&Field(res::kIdcBetrag), key, modifiers);
        EXPECT_FALSE(windowMenu.isVisible());
        // The field's own context menu is the active popup, a menu other than the window menu.
        auto* fieldMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(fieldMenu, nullptr);
        EXPECT_NE(fieldMenu, &windowMenu);
        EXPECT_GE(fieldMenu->actions().size(), 5) << "undo, redo, cut, copy, paste, ...";
        fieldMenu->close();
    }
}

TEST_F(MainDialogStarted, TheWindowFollowsTemplate102)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Quorbel"));
    // Centred before the first show, when the frame that the window system adds is not known yet.
    const QPoint workAreaCentre = m_dialog->screen()->availableGeometry().center();
    // The frame is the difference between the frame geometry and the client size; the tolerance
    // allows this frame plus 2 pixels, since centring happened before the frame was known.
    const QSize frame = m_dialog->frameGeometry().size() - m_dialog->size();
    EXPECT_LE((m_dialog->frameGeometry().center() - workAreaCentre).manhattanLength(),
              frame.width() + frame.height() + 2);
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    for (const int id : {res::kIdcPartnerLink, res::kIdOk})
        EXPECT_TRUE(m_dialog->GetDlgItem(id)->isHidden()) << id;
    for (const int id : {res::kIdcSponsorLink, res::kIdcMakerLink, res::kIdCancel, res::kIdcBanner})
        EXPECT_TRUE(m_dialog->GetDlgItem(id)->isVisible()) << id;
    auto* banner = qobject_cast<QLabel*>(m_dialog->GetDlgItem(res::kIdcBanner));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), QStringLiteral("Static"));
    EXPECT_EQ(qobject_cast<QPushButton*>(m_dialog->GetDlgItem(res::kIdCancel))->text(), QStringLiteral("Beenden"));
    for (const int id : kResults)
        EXPECT_TRUE(Field(id).isReadOnly()) << id;

    // Tab goes through the inputs, then the results, then "Beenden".
    QWidget* next = &Field(res::kIdcBetrag);
    for (const int id : {res::kIdcLaufzeit, res::kIdcJahreszins, res::kIdcErsteRate}) {
        // From Betrag, focus passes to Laufzeit, then Jahreszins, then the first result field.
        next = next->nextInFocusChain();
        EXPECT_EQ(next, m_dialog->GetDlgItem(id));
    }
}

}  // namespace
