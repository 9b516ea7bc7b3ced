// Quorbel --plan: the legal effective rate, the annuity comparison and the
// repayment plan for field texts given as arguments, as aligned text or as
// exactly the CSV file the plan dialog saves.
#pragma once

#include <iosfwd>
#include <string_view>

namespace app {

enum class PlanOutput { kText, kCsv };

// Returns 0, or kExitInvalidDuration with the window's message on err. Where
// there is no plan (no legal rate, too many months) the text says why, and the
// CSV is the header row alone with the reason on err.
int RunPlanCommand(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins,
                   PlanOutput format, std::ostream& out, std::ostream& err);

}  // namespace app
