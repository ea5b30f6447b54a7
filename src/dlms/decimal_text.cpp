#include "dlms/decimal_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "utils/number_text.h"
#include "utils/utils_exceptions.h"

namespace sdk::utils {

int32_t decimal_text_to_int32(const std::string& text) {
  check_signed_decimal_text(text);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(begin, &end, 10);
  if (end == begin) throw InvalidUInt32ArgumentException();
  if (errno == ERANGE) throw UtilsErrorUint32OutOfRangeException();
  // The 32 bits hold a signed or an unsigned reading; a number that fits
  // neither is refused instead of keeping only its low bits.
  if (value < INT32_MIN || value > static_cast<long long>(UINT32_MAX)) {
    throw UtilsErrorUint32OutOfRangeException();
  }
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace sdk::utils
