#pragma once
// Code maps of the residential water meter's load-profile RPCs: the meter's
// channel and interval codes against the numbers of the enums
// WaterMeterChannelMagnitudesProto, TimePeriodConfigurationProto and
// LoadProfileGroupProto (plain integers until those schemas land). One table
// per map, shared by the service and its listener.

#include <cstdint>

namespace sdk::common {

inline constexpr std::uint16_t kWaterUnknownChannelCode = 0xE00A;
inline constexpr std::uint8_t kWaterUnknownIntervalCode = 0x1A;

// 0 (UNKNOWN_MAGNITUDES) for a code not in the table.
std::int32_t water_channel_code_to_magnitude(std::uint16_t channel_code);
// 0xE00A for a value not in the table.
std::uint16_t water_magnitude_to_channel_code(std::int32_t magnitude);

// A code with bit 7 set counts quarter hours, one without it whole hours.
// 0 (UNKNOWN_TIME_PERIOD_CONFIGURATION) for a code not in the table.
std::int32_t water_interval_code_to_period(std::uint8_t interval_code);
// 0x1A for a value not in the table.
std::uint8_t water_period_to_interval_code(std::int32_t period);

// LOAD_PROFILE_GROUP_ONE (1) -> 0, LOAD_PROFILE_GROUP_TWO (2) -> 1,
// UNKNOWN_LOAD_PROFILE_GROUP (0) -> 0, anything else (all groups) -> 2.
std::int32_t water_load_profile_group_index(std::int32_t group);

}  // namespace sdk::common
