#pragma once
// Decimal request text to a 32-bit number, with the text utilities' exceptions.
#include <cstdint>
#include <string>

namespace sdk::utils {

// An optional "-" then digits (InvalidStringDecimalArgument otherwise); no number:
// InvalidUInt32ArgumentException; outside the signed 64-bit range:
// UtilsErrorUint32OutOfRangeException. Gives the low 32 bits of the number.
int32_t decimal_text_to_int32(const std::string& text);

}  // namespace sdk::utils
