#include "controller/dlms_kit/value_writers.h"

#include <cmath>
#include <limits>
#include <utility>

#include "controller/dlms_kit/kit_errors.h"

namespace tvx::dlms_kit {
namespace {

template <typename Out>
Out scaled(float value, std::uint32_t scale) {
  // In double: a float x scale is exact there, so halves round as written.
  const double product = std::round(static_cast<double>(value) * static_cast<double>(scale));
  if (!std::isfinite(product) || product < 0.0 || product > static_cast<double>(std::numeric_limits<Out>::max())) {
    throw DlmsKitErrorValueOutOfRange();
  }
  return static_cast<Out>(product);
}

}  // namespace

std::uint16_t scaled_to_u16(float value, std::uint32_t scale) { return scaled<std::uint16_t>(value, scale); }
std::uint32_t scaled_to_u32(float value, std::uint32_t scale) { return scaled<std::uint32_t>(value, scale); }

DlmsWriter write_nothing_writer() {
  return [](sdk::dlms::DlmsSerializer&) {};
}

DlmsWriter unsigned_writer(std::uint8_t value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_unsigned(value); };
}

DlmsWriter long_unsigned_writer(std::uint16_t value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_long_unsigned(value); };
}

DlmsWriter double_long_unsigned_writer(std::uint32_t value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_double_long_unsigned(value); };
}

DlmsWriter long64_unsigned_writer(std::uint64_t value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_long64_unsigned(value); };
}

DlmsWriter enum_writer(std::uint8_t value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_enum(value); };
}

DlmsWriter boolean_writer(bool value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_boolean(value); };
}

DlmsWriter date_time_writer(const sdk::bytes::SdkDateTime& value) {
  return [value](sdk::dlms::DlmsSerializer& s) { s.write_date_time(value); };
}

DlmsWriter visible_string_writer(std::string value) {
  return [value = std::move(value)](sdk::dlms::DlmsSerializer& s) { s.write_visible_string(value); };
}

DlmsWriter octet_string_writer(std::vector<std::uint8_t> value) {
  return [value = std::move(value)](sdk::dlms::DlmsSerializer& s) { s.write_octet_string(value); };
}

DlmsWriter hundredths_writer(std::uint32_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max() / 100) throw DlmsKitErrorValueOutOfRange();
  return double_long_unsigned_writer(value * 100);
}

DlmsWriter hundredths64_writer(std::uint64_t value) {
  if (value > std::numeric_limits<std::uint64_t>::max() / 100) throw DlmsKitErrorValueOutOfRange();
  return long64_unsigned_writer(value * 100);
}

DlmsWriter float_hundredths_writer(float value) { return long_unsigned_writer(scaled_to_u16(value, 100)); }

DlmsWriter float_tenths_writer(float value) { return long_unsigned_writer(scaled_to_u16(value, 10)); }

DlmsWriter digits_writer(std::uint8_t integer_digits, std::uint8_t decimal_digits) {
  if (integer_digits > 15 || decimal_digits > 15) throw DlmsKitErrorValueOutOfRange();
  return unsigned_writer(static_cast<std::uint8_t>(integer_digits * 16 + decimal_digits));
}

DlmsWriter structure_writer(DlmsWriter inner) {
  return [inner = std::move(inner)](sdk::dlms::DlmsSerializer& s) { s.write_structure(inner); };
}

DlmsWriter array_writer(DlmsWriter inner) {
  return [inner = std::move(inner)](sdk::dlms::DlmsSerializer& s) { s.write_array(inner); };
}

}  // namespace tvx::dlms_kit
