/*
 * Turns each PlanRow into one line: its month number counted from 1, then its four cent amounts in
 * the header's column order, each written by FormatCents with a comma mark.
 */
#include "calc/plancsv.h"

#include "calc/cents.h"

namespace calc {

std::string RepaymentPlanCsv(const RepaymentPlan& plan)
{
    std::string csv = "\xEF\xBB\xBFNr;Rate;Zinsanteil;Tilgung;Restschuld\r\n";
    // The 48 bytes per row are only an estimate that sizes the buffer up front.
    csv.reserve(csv.size() + plan.rows.size() * 48);
    std::size_t number = 0;
    for (const PlanRow& row : plan.rows) {
        csv += std::to_string(++number);
        for (const std::int64_t cents : {row.instalment, row.interest, row.principal, row.balance}) {
            csv += ';';
            csv += FormatCents(cents, ",");
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace calc
