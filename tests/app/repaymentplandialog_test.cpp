/*
 * Tests the repayment plan dialog with fixed inputs: the table rows and their sum row, the figure
 * labels, the text and disabled buttons shown for bad inputs, CSV saving through an injected file
 * chooser, and printing through an injected printer setup. The fixture sets the decimal separator
 * to a comma before each test and clears it afterwards, so every figure is compared in comma form.
 * Messages go to a recording box, and files go to a temporary directory. Two tests also copy a PDF
 * and a PNG into the working directory so the output can be looked at.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "app/planprinter.h"
#include "app/repaymentplandialog.h"
#include "calc/decimalseparator.h"
#include "recordingmessagebox.h"
#include "tempdirectory.h"

namespace {

// Reads the file's raw bytes; a missing file leaves the stream failed and gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlanDialog : public ::testing::Test {
protected:
    void SetUp() override { calc::SetDecimalSeparator(","); }
    void TearDown() override { calc::SetDecimalSeparator(""); }

    // The three inputs are passed as typed text, for example "7,9" with the comma separator set in
    // SetUp.
    std::unique_ptr<app::RepaymentPlanDialog> Open(const char* betrag, const char* laufzeit, const char* zinssatz)
    {
        app::PlanDialogServices services{m_messages};
        // The chooser reads m_csvPath when the button is clicked, not when the dialog opens, so a
        // test may set the path after Open; an empty path stands for a cancelled chooser.
        services.chooseCsvFile = [this](QWidget*) { return m_csvPath; };
        // Printer setup always accepts and sends the output to plan.pdf in the temporary
        // directory.
        services.setUpPrinter = [this](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString((m_dir.Path() / "plan.pdf").string()));
            return true;
        };
        return std::make_unique<app::RepaymentPlanDialog>(betrag, laufzeit, zinssatz, services);
    }

    // Reads a cell's display data as text, just as the view would show it.
    static QString Cell(const QTableView& table, int row, int column)
    {
        return table.model()->index(row, column).data().toString();
    }

    RecordingMessageBox m_messages;
    TempDirectory m_dir;
    QString m_csvPath;
};

// Counts the page objects of a PDF written by Qt (one "/Type /Page" each, the
// page tree is "/Type /Pages").
int PdfPageCount(const std::string& pdf)
{
    // The "[^s]" excludes "/Pages": "/Type /Pages" does not match, but "/Type /Page" followed by a
    // line break does. A page object at the very end of the text would not be counted, because the
    // class needs one more character.
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST_F(PlanDialog, ShowsTheFiguresAndTheTableWithSums)
{
    const auto dialog = Open("2500", "36", "7,9");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"Tilgungsplan"));
    QTableView* table = dialog->Table();
    ASSERT_NE(table, nullptr);
    // 36 monthly rows plus one sum row.
    ASSERT_EQ(table->model()->rowCount(), 37);
    ASSERT_EQ(table->model()->columnCount(), 5);
    const QStringList headers = {QStringLiteral(u"Nr."), QStringLiteral(u"Rate"), QStringLiteral(u"Zinsanteil"), QStringLiteral(u"Tilgung"), QStringLiteral(u"Restschuld")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    EXPECT_EQ(Cell(*table, 0, 0), QStringLiteral(u"1"));
    // First row: a rate of 82,50 with 29,92 interest repays 52,58, which leaves 2500 − 52,58 =
    // 2447,42.
    EXPECT_EQ(Cell(*table, 0, 1), QStringLiteral(u"82,50"));
    EXPECT_EQ(Cell(*table, 0, 2), QStringLiteral(u"29,92"));
    EXPECT_EQ(Cell(*table, 0, 4), QStringLiteral(u"2447,42"));
    EXPECT_EQ(Cell(*table, 35, 4), QStringLiteral(u"0,00"));
    EXPECT_EQ(Cell(*table, 36, 0), QStringLiteral(u"Summe"));
    // The sums agree with each other: 592,50 interest + 2500,00 repaid = 3092,50 paid in rates.
    EXPECT_EQ(Cell(*table, 36, 1), QStringLiteral(u"3092,50"));
    EXPECT_EQ(Cell(*table, 36, 2), QStringLiteral(u"592,50"));
    EXPECT_EQ(Cell(*table, 36, 3), QStringLiteral(u"2500,00"));
    // The sum row leaves the balance column empty.
    EXPECT_EQ(Cell(*table, 36, 4), QString());

    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral(u"15,34"))) << "the legal rate";
    EXPECT_TRUE(labels.contains(QStringLiteral(u"12,19"))) << "the window's approximation beside it";
    EXPECT_TRUE(labels.contains(QStringLiteral(u"78,23"))) << "the annuity's monthly instalment";
    EXPECT_TRUE(labels.contains(QStringLiteral(u"8,19"))) << "the annuity's effective rate";
    EXPECT_TRUE(dialog->SaveButton()->isEnabled());
    EXPECT_TRUE(dialog->PrintButton()->isEnabled());
}

TEST_F(PlanDialog, InvalidDurationSaysSoInsteadOfATable)
{
    // A duration of 0 leaves no table; the dialog shows only the duration message and disables
    // saving and printing.
    const auto dialog = Open("2500", "0", "7,9");
    EXPECT_EQ(dialog->Table(), nullptr);
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList{QStringLiteral(u"Bitte geben Sie eine gültige Laufzeit ein!")});
    EXPECT_FALSE(dialog->SaveButton()->isEnabled());
    EXPECT_FALSE(dialog->PrintButton()->isEnabled());
    // The close button ends the dialog as rejected, even without a plan.
    QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(PlanDialog, NoRateGivesTheReasonAndNoTable)
{
    // An amount of 0 gives a reason label in place of a table.
    const auto dialog = Open("0", "12", "5");
    EXPECT_EQ(dialog->Table(), nullptr);
    bool reasonShown = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        reasonShown |= label->text().startsWith(QStringLiteral(u"Kein Tilgungsplan: Ohne einen Betrag"));
    EXPECT_TRUE(reasonShown);
    EXPECT_FALSE(dialog->SaveButton()->isEnabled());
}

TEST_F(PlanDialog, SavesTheCsvBytes)
{
    const auto dialog = Open("1000", "2", "12");
    m_csvPath = QString::fromStdString((m_dir.Path() / "plan.csv").string());
    QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
    // Expected file: three leading bytes, then a semicolon-separated header and rows that end in
    // CRLF. Row 1 repays 510,00 − 13,30 = 496,70, which leaves 503,30; row 2 repays exactly that
    // amount, which leaves 0,00.
    EXPECT_EQ(ReadFile(m_dir.Path() / "plan.csv"), "\xEF\xBB\xBF"
                                                    "Nr;Rate;Zinsanteil;Tilgung;Restschuld\r\n"
                                                    "1;510,00;13,30;496,70;503,30\r\n"
                                                    "2;510,00;6,70;503,30;0,00\r\n");
    EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(PlanDialog, CancelledOrFailedSaving)
{
    const auto dialog = Open("1000", "2", "12");
    // An empty path counts as a cancelled chooser.
    m_csvPath.clear();
    QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
    EXPECT_TRUE(m_messages.messages.empty()) << "a cancelled file dialog writes nothing";

    // The parent directory does not exist, so the write fails. The test then expects exactly one
    // message and expects that the directory was not created.
    m_csvPath = QString::fromStdString((m_dir.Path() / "missing" / "plan.csv").string());
    QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
    ASSERT_EQ(m_messages.messages.size(), 1u);
    EXPECT_EQ(m_messages.messages[0].text, "Die Datei konnte nicht gespeichert werden.");
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "missing"));
}

TEST_F(PlanDialog, PrintsToAPdfFile)
{
    // 999 months make 1000 rows with the sum row, which is enough for many pages.
    const auto dialog = Open("75000", "999", "1,5");
    QTest::mouseClick(dialog->PrintButton(), Qt::LeftButton);
    const std::string pdf = ReadFile(m_dir.Path() / "plan.pdf");
    // This is an ASSERT so that substr never runs on a file shorter than the five-byte header.
    ASSERT_GE(pdf.size(), 5u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // 1000 rows at ten points a row need many A4 or Letter pages.
    EXPECT_GT(PdfPageCount(pdf), 15);
    // Kept beside the test for a look at the pages.
    std::filesystem::copy_file(m_dir.Path() / "plan.pdf", "repaymentplan.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PlanDialog, PrinterReportsItsPages)
{
    // The figures are computed without a dialog and handed straight to the printer function, whose
    // return value is the number of pages printed.
    const auto figures = app::ComputePlanFigures("2500", "36", "7,9");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString((m_dir.Path() / "short.pdf").string()));
    EXPECT_EQ(app::PrintRepaymentPlan(printer, *figures), 1) << "36 months fit one page";
    EXPECT_EQ(PdfPageCount(ReadFile(m_dir.Path() / "short.pdf")), 1);
}

TEST_F(PlanDialog, RendersAsAUserSeesIt)
{
    const auto dialog = Open("10000", "48", "5,9");
    dialog->show();
    // grab() renders the shown dialog into a pixmap, and the size checks only make sure the layout
    // is not collapsed.
    const QImage image = dialog->grab().toImage();
    EXPECT_GT(image.width(), 300);
    EXPECT_GT(image.height(), 300);
    // Kept beside the test for a look at the layout.
    image.save(QStringLiteral(u"repaymentplandialog.png"));
}

TEST_F(PlanDialog, LargePlanOpensAndScrolls)
{
    const auto dialog = Open("75000", "999", "1,5");
    dialog->show();
    QTableView* table = dialog->Table();
    ASSERT_NE(table, nullptr);
    // 999 months plus the sum row.
    EXPECT_EQ(table->model()->rowCount(), 1000);
    // processEvents lets the scroll and the layout it triggers run before the cell is read.
    table->scrollToBottom();
    QCoreApplication::processEvents();
    // Zero-based row 998 is the last month, and its balance must reach 0,00; row 999 is the sum.
    EXPECT_EQ(Cell(*table, 998, 4), QStringLiteral(u"0,00"));
    EXPECT_TRUE(table->isVisible());
}

}  // namespace
