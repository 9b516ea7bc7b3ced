/*
 * Builds the plan dialog from the three field texts. The constructor computes the figures once,
 * then shows either the duration message, or the overview grid followed by the table or the reason
 * there is no plan, and finally the save, print and close buttons. Save writes the CSV through
 * QSaveFile, and print hands the printer to PrintRepaymentPlan, both working from the stored
 * figures. Each of them first asks the injected services and falls back on Qt's file or print
 * dialog. The table's row heights and column widths are set once when it is built.
 */
#include "app/repaymentplandialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "app/planprinter.h"
#include "app/repaymentplanmodel.h"
#include "calc/instalment.h"
#include "calc/plancsv.h"
#include "platform/messageboxservice.h"

namespace app {
namespace {

constexpr const char* kTitle = "Tilgungsplan";
constexpr const char* kSaveFailedText = "Die Datei konnte nicht gespeichert werden.";

// Every text that comes from the figures reaches a label through here.
QLabel* PlainLabel(const std::string& text, QWidget* parent)
{
    // Outside text never becomes markup.
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

RepaymentPlanDialog::RepaymentPlanDialog(const std::string& betrag, const std::string& laufzeit,
                                         const std::string& jahreszins, PlanDialogServices services,
                                         QWidget* parent)
    : QDialog(parent), m_services(std::move(services)), m_figures(ComputePlanFigures(betrag, laufzeit, jahreszins))
{
    setWindowTitle(QString::fromUtf8(kTitle));
    auto* layout = new QVBoxLayout(this);

    // Without figures only the message and the buttons appear, and save and print stay disabled
    // below.
    if (!m_figures) {
        layout->addWidget(PlainLabel(calc::kInvalidDurationMessage, this));
    } else {
        layout->addWidget(CreateOverview());
        if (m_figures->plan.HasTable()) {
            layout->addWidget(CreateTable(), 1);
        } else {
            auto* reason = PlainLabel(std::string("Kein Tilgungsplan: ") + m_figures->plan.problem, this);
            reason->setWordWrap(true);
            layout->addWidget(reason);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(QStringLiteral(u"Als CSV speichern..."), QDialogButtonBox::ActionRole);
    m_printButton = buttons->addButton(QStringLiteral(u"Drucken..."), QDialogButtonBox::ActionRole);
    m_closeButton = buttons->addButton(QStringLiteral(u"Schließen"), QDialogButtonBox::RejectRole);
    // Saving needs a table. Printing works with figures alone, since the printout then carries the
    // reason instead of a table.
    m_saveButton->setEnabled(m_figures && m_figures->plan.HasTable());
    m_printButton->setEnabled(m_figures.has_value());
    // Close is the default button, so Enter closes the dialog.
    m_closeButton->setDefault(true);
    connect(m_saveButton, &QPushButton::clicked, this, &RepaymentPlanDialog::OnSaveCsv);
    connect(m_printButton, &QPushButton::clicked, this, &RepaymentPlanDialog::OnPrint);
    // The close button has the reject role, so it ends the dialog through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The wrapped notes need more height than the size hint tells at this width.
    adjustSize();
    // The layout's full height at the width adjustSize chose becomes both the minimum and the
    // actual height, so no wrapped note is clipped.
    const int fullHeight = layout->totalHeightForWidth(width());
    setMinimumHeight(fullHeight);
    resize(width(), fullHeight);
}

RepaymentPlanDialog::~RepaymentPlanDialog() = default;

QWidget* RepaymentPlanDialog::CreateOverview()
{
    auto* box = new QFrame(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 2 takes all spare width, which keeps labels and values packed to the left.
    grid->setColumnStretch(2, 1);
    int row = 0;
    for (const OverviewLine& line : PlanOverview(*m_figures)) {
        QLabel* label = PlainLabel(line.label, box);
        // An empty value marks a heading, shown bold across all three columns.
        if (line.value.empty()) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            grid->addWidget(label, row++, 0, 1, 3);
        } else {
            grid->addWidget(label, row, 0);
            QLabel* value = PlainLabel(line.value, box);
            // Values are right-aligned and selectable with the mouse so they can be copied.
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(value, row++, 1);
        }
        if (!line.note.empty()) {
            QLabel* note = PlainLabel(line.note, box);
            note->setWordWrap(true);
            // A note gets its own wrapped row below its line, spanning all three columns.
            grid->addWidget(note, row++, 0, 1, 3);
        }
    }
    return box;
}

QWidget* RepaymentPlanDialog::CreateTable()
{
    const calc::RepaymentPlan& plan = m_figures->plan;
    // The model holds a reference to m_figures->plan, which lives as long as the dialog, and the
    // dialog is also the model's parent.
    m_model = new RepaymentPlanModel(plan, this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Fixed row heights and columns measured once keep a plan of 999 months
    // from being measured row by row while it scrolls.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets one fixed height: the font height plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QFont bold = m_table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int padding = m_table->fontMetrics().horizontalAdvance(QStringLiteral(u"0000"));
    int totalWidth = 0;
    for (int c = 0; c < kPlanColumnCount; ++c) {
        // Each column is as wide as the widest of its bold title, its bold sums cell and its first
        // row, plus four digit widths of padding.
        int width = std::max(boldMetrics.horizontalAdvance(QString::fromUtf8(kPlanColumnTitles[c])),
                             boldMetrics.horizontalAdvance(QString::fromStdString(PlanSumText(plan, c))));
        // The first row holds the largest balance; the rest are no wider.
        if (!plan.rows.empty())
            width = std::max(width, m_table->fontMetrics().horizontalAdvance(
                                        QString::fromStdString(PlanCellText(plan, 0, c))));
        m_table->setColumnWidth(c, width + padding);
        totalWidth += width + padding;
    }
    // The last column stretches to fill any spare width.
    m_table->horizontalHeader()->setStretchLastSection(true);
    // At most 12 rows are visible at the minimum size, and a shorter plan asks only for its own
    // rows. For example, 5 months plus the sums row gives 6.
    const int visibleRows = std::min(m_model->rowCount(), 12);
    // The minimum width holds every column plus the vertical scroll bar and 4 pixels, so at that
    // size no column is cut.
    m_table->setMinimumSize(totalWidth + m_table->verticalScrollBar()->sizeHint().width() + 4,
                            m_table->horizontalHeader()->sizeHint().height() +
                                visibleRows * m_table->verticalHeader()->defaultSectionSize() + 4);
    return m_table;
}

bool RepaymentPlanDialog::SaveCsv(const QString& path)
{
    // m_figures must hold a value here. OnSaveCsv checks this, and any direct caller must check it
    // too.
    const std::string csv = calc::RepaymentPlanCsv(m_figures->plan);
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all count as not saved and bring up the
    // error box. QSaveFile replaces the target file only on commit.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                       file.commit();
    if (!saved)
        m_services.messageBox.Show(this, kSaveFailedText, kTitle, platform::MessageIcon::Error);
    return saved;
}

void RepaymentPlanDialog::OnSaveCsv()
{
    // The button is disabled in these cases, and this check also covers direct calls.
    if (!m_figures || !m_figures->plan.HasTable())
        return;
    // A chooser from the services takes the place of the file dialog, and an empty path means the
    // user cancelled.
    const QString path = m_services.chooseCsvFile
                             ? m_services.chooseCsvFile(this)
                             : QFileDialog::getSaveFileName(this, QStringLiteral(u"Tilgungsplan speichern"),
                                                            QStringLiteral(u"Tilgungsplan.csv"),
                                                            QStringLiteral(u"CSV-Dateien (*.csv)"));
    if (!path.isEmpty())
        SaveCsv(path);
}

void RepaymentPlanDialog::OnPrint()
{
    if (!m_figures)
        return;
    // PlanPage measures everything in this printer's device pixels.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(kTitle));
    bool accepted = false;
    // A setup from the services takes the place of the print dialog, and only an accepted setup
    // prints.
    if (m_services.setUpPrinter) {
        accepted = m_services.setUpPrinter(this, printer);
    } else {
        QPrintDialog dialog(&printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        PrintRepaymentPlan(printer, *m_figures);
}

}  // namespace app
