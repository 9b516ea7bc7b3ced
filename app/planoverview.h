// What the repayment-plan dialog, its printout and Quorbel --plan show above
// the table: the inputs, the legal effective rate beside the window's
// approximation with a line on the difference, and the annuity comparison, as
// German label and value texts with the user's decimal separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/annuity.h"
#include "calc/instalment.h"
#include "calc/repaymentplan.h"

namespace app {

inline constexpr const char* kRateDifferenceText =
    "Das Fenster schätzt den Zins mit einer Faustformel, die die erste Rate für alle Monate zählt; "
    "der effektive Jahreszins nach PAngV zinst jede Rate ab dem Monat ihrer Zahlung genau ab.";

struct PlanFigures {
    calc::InstalmentValues values;
    calc::RepaymentPlan plan;
    calc::AnnuityComparison annuity;
};

// std::nullopt for an invalid duration, as in the window.
std::optional<PlanFigures> ComputePlanFigures(std::string_view betrag, std::string_view laufzeit,
                                              std::string_view jahreszins);

struct OverviewLine {
    std::string label;  // a heading when value and note are empty
    std::string value;
    std::string note;   // a reason or explanation in a sentence, may be empty
};

std::vector<OverviewLine> PlanOverview(const PlanFigures& figures);

// The table's texts with the user's decimal separator: the header, each row
// (number, instalment, interest, principal, balance) and the sums row.
inline constexpr const char* kPlanColumnTitles[] = {"Nr.", "Rate", "Zinsanteil", "Tilgung", "Restschuld"};
inline constexpr int kPlanColumnCount = 5;
inline constexpr const char* kSumsRowTitle = "Summe";

std::string PlanCellText(const calc::RepaymentPlan& plan, std::size_t row, int column);
// The sums row; the balance column stays empty.
std::string PlanSumText(const calc::RepaymentPlan& plan, int column);

}  // namespace app
