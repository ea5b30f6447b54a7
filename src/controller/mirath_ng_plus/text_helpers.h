#pragma once
// Text helpers of the readings: dates and numbers as the meter's records
// carry them in texts.
#include <string>
#include <vector>

#include "utils/calendar.h"

namespace tvx::mirath_ng_plus {

// The pieces between the delimiter's occurrences, in order; empty pieces
// stay, and the rest after the last occurrence (possibly empty) comes last.
// The delimiter must not be empty.
std::vector<std::string> split_delimited_text(std::string text, const std::string& delimiter);

// A decimal number; 0 for a text that is none or beyond four digits (a year
// never wraps into another).
unsigned long text_to_ulong_or_zero(const std::string& text);

// "DD/MM/YYYY" as a date, the day clamped to the month; fewer than three
// parts raise std::out_of_range ("invalid vector subscript").
sdk::utils::SdkDate parse_date_text(const std::string& text);

// A pulse text as kilowatts: the number times 4 x 0.001 x 60 / 15 in single
// precision; 0 when the text is no number.
float text_to_scaled_float(const std::string& text);

}  // namespace tvx::mirath_ng_plus
