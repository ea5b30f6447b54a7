#pragma once
// Texts of two Jvg reading replies of the residential water meter, and the
// fold of a meter status byte into four codes.
#include <cstdint>
#include <string>

#include "bytes/byte_buffer.h"

namespace sdk::vrk {

struct ResidentialWaterMeterLoadOneReading {
  std::string date;
  std::string time;
  std::string first_value;
  std::string second_value;
  std::string third_value;
  std::string pressure;  // kPa, "<n> KPA"
};

struct ResidentialWaterMeterLoadTwoReading {
  std::string date;
  std::string time;
  std::string first_value;
  std::string second_value;
  std::string third_value;
};

// Bytes of data each reading decodes.
constexpr std::size_t kLoadOneReadingBytes = 28;
constexpr std::size_t kLoadTwoReadingBytes = 30;

// Decode the data at the reader's position; data shorter than the reading
// raise JvgWaterMeterInvalidCmdAnswerMessageSizeException, reading nothing.
ResidentialWaterMeterLoadOneReading format_load_one_reading(ByteBuffer& reply);
ResidentialWaterMeterLoadTwoReading format_load_two_reading(ByteBuffer& reply);

// 0, 1 and 2 stay; every other value is 3.
std::uint8_t map_status_code(std::uint8_t status);

}  // namespace sdk::vrk
