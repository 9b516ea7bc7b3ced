// The legal effective rate of the window's flat-rate credit: its first
// instalment one month after payout, then the N - 1 follow-up instalments a
// month apart, all as rounded to cents.
#pragma once

#include <string>
#include <string_view>

#include "calc/effectiverate.h"
#include "calc/instalment.h"
#include "calc/paymentschedule.h"

namespace calc {

PaymentSchedule FlatRateSchedule(const InstalmentValues& values);

EffectiveRate LegalEffectiveRate(const InstalmentValues& values);

// The legal rate for field texts as typed, with the user's decimal separator;
// "" where there is none (also for an invalid duration).
std::string LegalRateText(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins);

}  // namespace calc
