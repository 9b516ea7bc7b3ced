/*
 * Runs the plan command: ComputePlanFigures reads the three field texts, and the result goes to
 * out either as the CSV text from calc::RepaymentPlanCsv or as the overview lines followed by an
 * aligned text table. An invalid duration stops before any output, with the message on err and
 * kExitInvalidDuration as the result. When there is no plan table, the CSV variant sends the
 * reason to err, and the text variant prints it in place of the table.
 */
#include "app/plancommand.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "app/calccommand.h"
#include "app/planoverview.h"
#include "calc/plancsv.h"

namespace app {
namespace {

// Each overview line becomes its label, then its value after one space when it has one. A
// non-empty note goes on its own line, indented by two spaces. A heading has an empty value, so it
// prints alone.
void WriteOverview(const PlanFigures& figures, std::ostream& out)
{
    for (const OverviewLine& line : PlanOverview(figures)) {
        out << line.label;
        if (!line.value.empty())
            out << ' ' << line.value;
        out << '\n';
        if (!line.note.empty())
            out << "  " << line.note << '\n';
    }
}

// Right-aligned columns; every cell is ASCII, so bytes are columns.
void WriteTable(const calc::RepaymentPlan& plan, std::ostream& out)
{
    // Each column is as wide as the longest of its title, its sums cell and every row cell, so the
    // header, the rows and the sums line up. For example, the 10-byte title "Restschuld" beside a
    // widest balance of 9 bytes gives width 10.
    std::array<std::size_t, kPlanColumnCount> width{};
    for (int c = 0; c < kPlanColumnCount; ++c) {
        width[c] = std::max(std::string_view(kPlanColumnTitles[c]).size(), PlanSumText(plan, c).size());
        // The widest cells are the first and the largest rows; all are looked at, it is cheap.
        for (std::size_t r = 0; r < plan.rows.size(); ++r)
            width[c] = std::max(width[c], PlanCellText(plan, r, c).size());
    }
    auto writeRow = [&](auto cellText) {
        std::string line;
        for (int c = 0; c < kPlanColumnCount; ++c) {
            const std::string cell = cellText(c);
            if (c > 0)
                line += "  ";
            // Left padding right-aligns the cell. The same three text sources fed the widths
            // above, so width[c] is never below cell.size() and the subtraction cannot wrap.
            line.append(width[c] - cell.size(), ' ');
            line += cell;
        }
        // The sums row's empty balance cell would otherwise leave a run of padding at the end of
        // the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    };
    writeRow([](int c) { return std::string(kPlanColumnTitles[c]); });
    for (std::size_t r = 0; r < plan.rows.size(); ++r)
        writeRow([&](int c) { return PlanCellText(plan, r, c); });
    writeRow([&](int c) { return PlanSumText(plan, c); });
}

}  // namespace

int RunPlanCommand(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins,
                   PlanOutput format, std::ostream& out, std::ostream& err)
{
    const auto figures = ComputePlanFigures(betrag, laufzeit, jahreszins);
    if (!figures) {
        err << calc::kInvalidDurationMessage << '\n';
        return kExitInvalidDuration;
    }
    if (format == PlanOutput::kCsv) {
        // The CSV still goes to out when there is no table. Only the reason goes to err, and the
        // result stays 0.
        out << calc::RepaymentPlanCsv(figures->plan);
        if (!figures->plan.HasTable())
            err << figures->plan.problem << '\n';
        return 0;
    }
    WriteOverview(*figures, out);
    out << '\n';
    if (figures->plan.HasTable())
        WriteTable(figures->plan, out);
    else
        out << "Kein Tilgungsplan: " << figures->plan.problem << '\n';
    return 0;
}

}  // namespace app
