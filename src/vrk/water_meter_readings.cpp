#include "vrk/water_meter_readings.h"

#include "jvg/jvg_exceptions.h"

namespace sdk::vrk {

namespace {
// Checks the data's length, then reads the stamp that opens both readings:
// BCD year - 2000, month, day (the day limited to the month's length), then
// BCD hour, minute, second.
template <typename Reading>
Reading start_reading(ByteBuffer& reply, std::size_t bytes) {
  if (reply.remaining() < bytes) throw jvg_water_meter::JvgWaterMeterInvalidCmdAnswerMessageSizeException();
  Reading reading;
  reading.date = reply.get_bcd_date_ymd_text();
  reading.time = reply.get_time_text();
  return reading;
}
}  // namespace

ResidentialWaterMeterLoadOneReading format_load_one_reading(ByteBuffer& reply) {
  auto reading = start_reading<ResidentialWaterMeterLoadOneReading>(reply, kLoadOneReadingBytes);
  reading.first_value = reply.get_double_le_text();
  reading.second_value = reply.get_u64_plain_text();
  reading.third_value = reply.get_float_le_text();
  reading.pressure = reply.get_u16_plain_text() + " KPA";
  return reading;
}

ResidentialWaterMeterLoadTwoReading format_load_two_reading(ByteBuffer& reply) {
  auto reading = start_reading<ResidentialWaterMeterLoadTwoReading>(reply, kLoadTwoReadingBytes);
  reading.first_value = reply.get_double_le_text();
  reading.second_value = reply.get_double_le_text();
  reading.third_value = reply.get_double_le_text();
  return reading;
}

std::uint8_t map_status_code(std::uint8_t status) { return status <= 2 ? status : 3; }

}  // namespace sdk::vrk
