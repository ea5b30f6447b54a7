#include "common/water_meter_codes.h"

namespace sdk::common {
namespace {

struct ChannelRow {
  std::uint16_t code;
  std::int32_t magnitude;
};

// Searched front to back; the first match wins.
constexpr ChannelRow kChannelCodes[] = {
    {0x8112, 1},   // DATE_TIME
    {0x8204, 2},   // DIRECT_VOLUME
    {0x8205, 3},   // REVERSE_VOLUME
    {0xE001, 4},   // NET_WATER_CONSUMPTION_VOLUME
    {0xE007, 5},   // MINIMUM_FLOW_RATE
    {0xE006, 6},   // MAXIMUM_FLOW_RATE
    {0xE002, 7},   // WATER_METER_STATUS_CODE
    {0xE005, 8},   // CHECKSUM
    {0x8203, 9},   // INSTANTANEOUS_FLOW
    {0xE004, 10},  // DIRECT_VOLUME_IN_LITERS
    {0xE009, 11},  // REVERSE_VOLUME_IN_LITERS
    {0xE008, 12},  // NET_VOLUME_LITERS
    {0x0000, 0},   // UNKNOWN_MAGNITUDES
};

struct IntervalRow {
  std::uint8_t code;
  std::int32_t period;
};

constexpr IntervalRow kIntervalCodes[] = {
    {0x81, 1},   // _15_MINUTES
    {0x82, 2},   // _30_MINUTES
    {0x83, 3},   // _45_MINUTES
    {0x01, 4},   // _1_HOUR
    {0x02, 5},   // _2_HOUR
    {0x03, 6},   // _3_HOUR
    {0x04, 7},   // _4_HOUR
    {0x06, 8},   // _6_HOUR
    {0x08, 9},   // _8_HOUR
    {0x0C, 10},  // _12_HOUR
    {0x18, 11},  // _24_HOUR
};

}  // namespace

std::int32_t water_channel_code_to_magnitude(std::uint16_t channel_code) {
  for (const auto& row : kChannelCodes) {
    if (row.code == channel_code) {
      return row.magnitude;
    }
  }
  return 0;
}

std::uint16_t water_magnitude_to_channel_code(std::int32_t magnitude) {
  for (const auto& row : kChannelCodes) {
    if (row.magnitude == magnitude) {
      return row.code;
    }
  }
  return kWaterUnknownChannelCode;
}

std::int32_t water_interval_code_to_period(std::uint8_t interval_code) {
  for (const auto& row : kIntervalCodes) {
    if (row.code == interval_code) {
      return row.period;
    }
  }
  return 0;
}

std::uint8_t water_period_to_interval_code(std::int32_t period) {
  for (const auto& row : kIntervalCodes) {
    if (row.period == period) {
      return row.code;
    }
  }
  return kWaterUnknownIntervalCode;
}

std::int32_t water_load_profile_group_index(std::int32_t group) {
  switch (group) {
    case 0:  // UNKNOWN_LOAD_PROFILE_GROUP
    case 1:  // LOAD_PROFILE_GROUP_ONE
      return 0;
    case 2:  // LOAD_PROFILE_GROUP_TWO
      return 1;
    default:  // LOAD_PROFILE_ALL_GROUPS and anything else
      return 2;
  }
}

}  // namespace sdk::common
