// Prints the repayment plan: the title, the inputs and figures at the top of
// the first page, then the table one page wide with its header repeated on
// every page, the sums row at the end and "Seite n von m" at the foot.
#pragma once

class QPrinter;

namespace app {

struct PlanFigures;

// Returns the number of pages printed, 0 when the printer could not be started.
int PrintRepaymentPlan(QPrinter& printer, const PlanFigures& figures);

}  // namespace app
