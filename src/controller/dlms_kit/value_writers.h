#pragma once
// Value writers shared by the COSEM wrappers of every DLMS family. Each
// checks its input when it is made (a value that does not fit raises
// DlmsKitErrorValueOutOfRange before a request exists), captures what it
// writes by value and writes the same bytes every time the client runs it.
#include <cstdint>
#include <string>

#include "bytes/calendar.h"
#include "dlms/client/dlms_client.h"

namespace tvx::dlms_kit {

using sdk::dlms::DlmsWriter;

// value x scale rounded half away from zero (1.05 x 100 is 105, -0.004 x 100
// is 0); NaN, infinities and results outside 0..65535 (0..4294967295) raise.
std::uint16_t scaled_to_u16(float value, std::uint32_t scale);
std::uint32_t scaled_to_u32(float value, std::uint32_t scale);

DlmsWriter write_nothing_writer();
DlmsWriter unsigned_writer(std::uint8_t value);
DlmsWriter long_unsigned_writer(std::uint16_t value);
DlmsWriter double_long_unsigned_writer(std::uint32_t value);
DlmsWriter long64_unsigned_writer(std::uint64_t value);
DlmsWriter enum_writer(std::uint8_t value);
DlmsWriter boolean_writer(bool value);
DlmsWriter date_time_writer(const sdk::bytes::SdkDateTime& value);
DlmsWriter visible_string_writer(std::string value);
DlmsWriter octet_string_writer(std::vector<std::uint8_t> value);
// double-long-unsigned of value x 100; long64-unsigned of value x 100.
DlmsWriter hundredths_writer(std::uint32_t value);
DlmsWriter hundredths64_writer(std::uint64_t value);
// long-unsigned of value x 100 (x 10), rounded half away from zero.
DlmsWriter float_hundredths_writer(float value);
DlmsWriter float_tenths_writer(float value);
// unsigned: integer digits x 16 plus decimal digits, each 0..15.
DlmsWriter digits_writer(std::uint8_t integer_digits, std::uint8_t decimal_digits);
// A structure of what `inner` writes; the element count is what it wrote.
DlmsWriter structure_writer(DlmsWriter inner);
DlmsWriter array_writer(DlmsWriter inner);

}  // namespace tvx::dlms_kit
