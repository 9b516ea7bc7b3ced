/*
 * Turns the three field texts into the figures the plan views share, then into display texts.
 * ComputePlanFigures reads the inputs once and computes the repayment plan and the annuity
 * comparison from them. PlanOverview makes label, value and note lines from those figures, and the
 * two cell functions give the table texts. Every money amount is in cents and is formatted with
 * the user's decimal separator.
 */
#include "app/planoverview.h"

#include "calc/cents.h"
#include "calc/decimalseparator.h"
#include "calc/legalrate.h"
#include "calc/numbertext.h"

namespace app {
namespace {

// Every amount in the overview and the table passes through here, so all of them use the separator
// the user has set.
std::string Money(std::int64_t cents)
{
    return calc::FormatCents(cents, calc::DecimalSeparator());
}

}  // namespace

std::optional<PlanFigures> ComputePlanFigures(std::string_view betrag, std::string_view laufzeit,
                                              std::string_view jahreszins)
{
    const auto values = calc::ReadInstalments(betrag, laufzeit, jahreszins);
    // An unreadable input, such as an invalid duration, yields no figures, and callers then show
    // the duration message instead.
    if (!values)
        return std::nullopt;
    return PlanFigures{*values, calc::BuildRepaymentPlan(*values),
                       calc::CompareWithAnnuity(values->betrag, values->laufzeit, values->jahreszins)};
}

std::vector<OverviewLine> PlanOverview(const PlanFigures& figures)
{
    const calc::InstalmentValues& v = figures.values;
    const calc::EffectiveRate& legal = figures.plan.rate;
    std::vector<OverviewLine> lines;
    lines.push_back({"Betrag in €:", calc::FormatNumber(v.betrag, 2, true), ""});
    lines.push_back({"Laufzeit in Monaten:", calc::FormatNumber(v.laufzeit, 0, true), ""});
    lines.push_back({"Jahreszinssatz in %:", calc::FormatNumber(v.jahreszins, 2, true), ""});
    lines.push_back({"Effektiver Jahreszins nach PAngV in %:", calc::FormatRate(legal, true),
                     calc::RateProblemText(legal.problem)});
    lines.push_back({"Näherung im Fenster in %:", calc::FormatNumber(v.effZins, 2, true), kRateDifferenceText});

    const calc::AnnuityComparison& annuity = figures.annuity;
    lines.push_back({"Zum Vergleich ein Annuitätenkredit mit " + calc::FormatNumber(v.jahreszins, 2, true) +
                         " % Sollzins:",
                     "", annuity.problem});
    // The four annuity lines appear only when such a credit exists. Otherwise the heading stands
    // alone with its reason.
    if (annuity.Exists()) {
        lines.push_back({"Monatsrate in €:", Money(annuity.instalment), ""});
        lines.push_back({"Letzte Rate in €:", Money(annuity.lastInstalment), ""});
        lines.push_back({"Zinsen insgesamt in €:", Money(annuity.totalInterest), ""});
        lines.push_back({"Effektiver Jahreszins in %:", calc::FormatRate(annuity.rate, true),
                         calc::RateProblemText(annuity.rate.problem)});
    }
    return lines;
}

std::string PlanCellText(const calc::RepaymentPlan& plan, std::size_t row, int column)
{
    // at() throws std::out_of_range for an index past the last row, so the sums row must come from
    // PlanSumText instead.
    const calc::PlanRow& r = plan.rows.at(row);
    switch (column) {
    case 0:
        // Rows are numbered from 1 for the reader, so index 0 shows "1".
        return std::to_string(row + 1);
    case 1:
        return Money(r.instalment);
    case 2:
        return Money(r.interest);
    case 3:
        return Money(r.principal);
    case 4:
        return Money(r.balance);
    // Any column outside 0 to 4 gives an empty text.
    default:
        return {};
    }
}

std::string PlanSumText(const calc::RepaymentPlan& plan, int column)
{
    switch (column) {
    case 0:
        return kSumsRowTitle;
    case 1:
        return Money(plan.sumInstalments);
    case 2:
        return Money(plan.sumInterest);
    case 3:
        return Money(plan.sumPrincipal);
    // Column 4 (the balance) and any other column stay empty in the sums row.
    default:
        return {};
    }
}

}  // namespace app
