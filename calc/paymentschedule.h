// The cash flows of a credit as the rate solver sees them: the amount paid out
// at month 0, then one instalment a month for months 1 to N: the first, the
// middle ones (months 2 to N - 1, all equal) and the last. With N = 1 the
// first instalment is the only one and the last is not used.
#pragma once

namespace calc {

struct PaymentSchedule {
    double amount = 0.0;
    double months = 0.0;  // N, a whole number of at least 1
    double first = 0.0;
    double middle = 0.0;
    double last = 0.0;
};

}  // namespace calc
