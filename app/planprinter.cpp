/*
 * Lays the repayment plan out on a printer and draws it. PlanPage takes the printable area and the
 * fonts from the printer. Print draws the overview at the top of the first page, works out how
 * many table rows fit on each page, and draws the table in chunks, repeating the header on every
 * page and putting a page number at each foot. Column widths are measured once from every cell
 * before any row is drawn, and all later drawing reads them.
 */
#include "app/planprinter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

#include "app/planoverview.h"

namespace app {
namespace {

// These are point sizes; metrics made against the printer turn them into its device pixels.
constexpr qreal kBodyPointSize = 10.0;
constexpr qreal kTitlePointSize = 14.0;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Printing starts from the application font, so it uses the windows' face and changes only the
// size and the weight.
QFont Font(qreal pointSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

class PlanPage {
public:
    // The metrics are bound to the printer, so every width and line spacing is in the same device
    // pixels as m_area.
    explicit PlanPage(QPrinter& printer)
        : m_printer(printer),
          m_area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()),
          m_body(Font(kBodyPointSize, false)),
          m_bold(Font(kBodyPointSize, true)),
          m_title(Font(kTitlePointSize, true)),
          m_metrics(m_body, &printer),
          m_boldMetrics(m_bold, &printer)
    {
    }

    int Print(const PlanFigures& figures)
    {
        QPainter painter;
        if (!painter.begin(&m_printer))
            return 0;
        const calc::RepaymentPlan& plan = figures.plan;
        const qreal line = m_metrics.lineSpacing();

        qreal y = DrawOverview(painter, figures);
        // The extra row is the sums row. Without a table there are no rows to spread over pages.
        const int rowCount = plan.HasTable() ? static_cast<int>(plan.rows.size()) + 1 : 0;
        const qreal footer = 2.0 * line;
        auto rowsFitting = [&](qreal top) {
            // Rows that fit below top are the page height less the footer, the header line and its
            // half-line gap, counted in whole lines and never negative. For example, a height of
            // 100 lines with the top at 30 gives (100 - 2 - 30 - 1.5) / 1 = 66.5, so 66 rows.
            return std::max(0, static_cast<int>((m_area.height() - footer - top - 1.5 * line) / line));
        };
        int firstRows = rowsFitting(y);
        // At least one row goes on each later page, so the page count stays finite even on a tiny
        // page.
        const int otherRows = std::max(1, rowsFitting(0));
        if (!plan.HasTable())
            firstRows = 0;
        // This rounds up the rows left after the first page. For example, 361 rows with 40 on page
        // 1 and 60 on each later page give 1 + (321 + 59) / 60 = 7 pages.
        const int pages =
            rowCount <= firstRows ? 1 : 1 + (rowCount - firstRows + otherRows - 1) / otherRows;

        if (!plan.HasTable()) {
            painter.setFont(m_body);
            const QString reason = QStringLiteral(u"Kein Tilgungsplan: ") + Text(figures.plan.problem);
            // The reason wraps within the space between the overview and the footer.
            painter.drawText(QRectF(0, y, m_area.width(), m_area.height() - y - footer), Qt::TextWordWrap,
                             reason);
        } else {
            // DrawTableRows reads m_columnWidth, so the widths must be measured before any row is
            // drawn.
            MeasureColumns(plan);
        }
        int row = 0;
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                m_printer.newPage();
                y = 0;
            }
            if (plan.HasTable()) {
                // Each page takes at most its share, and the last page takes what is left. When
                // the first page has no room (firstRows is 0), the table starts on page 2.
                const int rows = std::min(rowCount - row, page == 1 ? firstRows : otherRows);
                if (rows > 0)
                    y = DrawTableRows(painter, plan, y, row, rows);
                row += rows;
            }
            painter.setFont(m_body);
            // The page number sits in the last line of the area. The two-line footer is kept free
            // of table rows, so the two never overlap.
            painter.drawText(QRectF(0, m_area.height() - line, m_area.width(), line), Qt::AlignHCenter,
                             QStringLiteral(u"Seite %1 von %2").arg(page).arg(pages));
        }
        painter.end();
        return pages;
    }

private:
    qreal DrawOverview(QPainter& painter, const PlanFigures& figures)
    {
        const qreal line = m_metrics.lineSpacing();
        painter.setFont(m_title);
        const QFontMetricsF titleMetrics(m_title, &m_printer);
        painter.drawText(QPointF(0, titleMetrics.ascent()), QStringLiteral(u"Tilgungsplan"));
        // The overview starts below the title line, after half a line of space.
        qreal y = titleMetrics.lineSpacing() + 0.5 * line;

        const std::vector<OverviewLine> lines = PlanOverview(figures);
        qreal labelWidth = 0;
        // Only labels that have a value decide where the value column starts, so long headings do
        // not push it right. Values then start four digit widths past the longest such label.
        for (const OverviewLine& l : lines)
            if (!l.value.empty())
                labelWidth = std::max(labelWidth, m_metrics.horizontalAdvance(Text(l.label)));
        const qreal valueX = labelWidth + m_metrics.horizontalAdvance(QStringLiteral(u"0000"));
        const qreal indent = m_metrics.horizontalAdvance(QStringLiteral(u"00"));
        for (const OverviewLine& l : lines) {
            const bool heading = l.value.empty();
            painter.setFont(heading ? m_bold : m_body);
            // Each heading gets half a line of space above it.
            if (heading)
                y += 0.5 * line;
            painter.drawText(QPointF(0, y + m_metrics.ascent()), Text(l.label));
            // Headings have an empty value, so this draws nothing for them.
            painter.drawText(QPointF(valueX, y + m_metrics.ascent()), Text(l.value));
            y += line;
            if (!l.note.empty()) {
                painter.setFont(m_body);
                const QRectF box(indent, y, m_area.width() - indent, m_area.height());
                // The note is measured with the same box and flags used to draw it, so y moves
                // down by exactly the note's wrapped height.
                const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, Text(l.note));
                painter.drawText(box, Qt::TextWordWrap, Text(l.note));
                y += used.height();
            }
        }
        // One blank line separates the overview from what follows it.
        return y + line;
    }

    void MeasureColumns(const calc::RepaymentPlan& plan)
    {
        for (int c = 0; c < kPlanColumnCount; ++c) {
            // The header and the sums are bold and the rows are plain, so each is measured in the
            // font it is drawn in.
            qreal width = std::max(m_boldMetrics.horizontalAdvance(QString::fromUtf8(kPlanColumnTitles[c])),
                                   m_boldMetrics.horizontalAdvance(Text(PlanSumText(plan, c))));
            for (std::size_t r = 0; r < plan.rows.size(); ++r)
                width = std::max(width, m_metrics.horizontalAdvance(Text(PlanCellText(plan, r, c))));
            m_columnWidth[static_cast<std::size_t>(c)] = width;
        }
        // Three digit widths separate neighbouring columns.
        m_gap = m_metrics.horizontalAdvance(QStringLiteral(u"000"));
    }

    qreal TableWidth() const
    {
        qreal width = 0;
        for (const qreal w : m_columnWidth)
            width += w;
        return width + m_gap * (kPlanColumnCount - 1);
    }

    void DrawCells(QPainter& painter, qreal y, auto cellText)
    {
        qreal x = 0;
        for (int c = 0; c < kPlanColumnCount; ++c) {
            const qreal w = m_columnWidth[static_cast<std::size_t>(c)];
            // Each cell is right-aligned in its column, so the amounts line up at their last
            // digit.
            painter.drawText(QRectF(x, y, w, m_metrics.lineSpacing()), Qt::AlignRight | Qt::AlignVCenter,
                             cellText(c));
            x += w + m_gap;
        }
    }

    qreal DrawTableRows(QPainter& painter, const calc::RepaymentPlan& plan, qreal y, int first, int count)
    {
        const qreal line = m_metrics.lineSpacing();
        painter.setFont(m_bold);
        DrawCells(painter, y, [](int c) { return QString::fromUtf8(kPlanColumnTitles[c]); });
        y += line;
        // The rule under the repeated header spans the columns and the gaps between them.
        painter.drawLine(QPointF(0, y), QPointF(TableWidth(), y));
        y += 0.5 * line;
        for (int r = first; r < first + count; ++r) {
            const auto row = static_cast<std::size_t>(r);
            // The index one past the last plan row is the sums row, which gets a rule above it and
            // a bold font. It is the last of rowCount in Print.
            if (row == plan.rows.size()) {
                painter.drawLine(QPointF(0, y), QPointF(TableWidth(), y));
                painter.setFont(m_bold);
                DrawCells(painter, y, [&](int c) { return Text(PlanSumText(plan, c)); });
            } else {
                painter.setFont(m_body);
                DrawCells(painter, y, [&](int c) { return Text(PlanCellText(plan, row, c)); });
            }
            y += line;
        }
        return y;
    }

    QPrinter& m_printer;
    QRectF m_area;
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    QFontMetricsF m_metrics;
    QFontMetricsF m_boldMetrics;
    std::array<qreal, kPlanColumnCount> m_columnWidth{};
    qreal m_gap = 0;
};

}  // namespace

int PrintRepaymentPlan(QPrinter& printer, const PlanFigures& figures)
{
    // Each print uses a fresh PlanPage, so widths measured for one plan never carry over to
    // another.
    return PlanPage(printer).Print(figures);
}

}  // namespace app
