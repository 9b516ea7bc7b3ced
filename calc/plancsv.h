// The repayment plan as a CSV file the way German spreadsheets read it: UTF-8
// with a byte order mark, ';' between fields, a decimal comma whatever the
// user's locale, CRLF line ends, the header row Nr;Rate;Zinsanteil;Tilgung;Restschuld
// and one row per month. There is no sums row, so every row below the header
// is a month and a spreadsheet's own sums stay right.
#pragma once

#include <string>

#include "calc/repaymentplan.h"

namespace calc {

std::string RepaymentPlanCsv(const RepaymentPlan& plan);

}  // namespace calc
