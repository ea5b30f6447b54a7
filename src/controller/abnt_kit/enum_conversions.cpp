#include "controller/abnt_kit/enum_conversions.h"

#include "controller/abnt_kit/kit_exceptions.h"

namespace tvx::abnt_kit {

namespace {

// Protobuf values first..last, moved by `shift` onto the device values.
template <typename Failure>
std::uint8_t shifted(std::int32_t value, std::int32_t first, std::int32_t last, std::int32_t shift) {
  if (value < first || value > last) throw Failure();
  return static_cast<std::uint8_t>(value + shift);
}

template <typename Failure>
std::uint8_t from_one(std::int32_t value, std::int32_t last) {
  return shifted<Failure>(value, 1, last, -1);
}

template <typename Failure>
std::uint8_t kept(std::int32_t value, std::int32_t last) {
  return shifted<Failure>(value, 1, last, 0);
}

}  // namespace

using namespace sdk::abnt;

std::uint8_t active_inactive_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidActiveInactiveEnumException>(value, 2);
}
std::uint8_t enabled_disabled_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidEnabledDisabledEnumException>(value, 2);
}
std::uint8_t channel_group_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidChannelGroupEnumException>(value, 7);
}
std::uint8_t clock_adjust_option_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>(value, 3);
}
std::uint8_t channel_composition_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>(value, 4);
}
std::uint8_t demand_interval_to_device(const std::int32_t& value) {
  return kept<MirathNgPlusErrorInvalidDemandIntervalEnumException>(value, 6);
}
std::uint8_t energy_operation_mode_to_device(const std::int32_t& value) {
  return kept<MirathNgPlusErrorInvalidEnergyOperationModeEnumException>(value, 3);
}
std::uint8_t installation_code_condition_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>(value, 3);
}
std::uint8_t password_format_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidPasswordFormatEnumException>(value, 2);
}
std::uint8_t reactive_segments_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidReactiveSegmentsEnumException>(value, 8);
}
std::uint8_t segments_schedules_operation_mode_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>(value, 5);
}
std::uint8_t tariff_execution_to_device(const std::int32_t& value) {
  return kept<MirathNgPlusErrorInvalidTariffExecutionEnumException>(value, 5);
}
std::uint8_t division_by_100_to_device(const std::int32_t& value) {
  const std::uint8_t device = kept<MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException>(value, 3);
  return device == 1 ? 0 : device;
}
std::uint8_t totalizers_presentation_mode_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>(value, 4);
}
std::uint8_t holiday_update_to_device(const std::int32_t& value) {
  return from_one<MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>(value, 5);
}

std::int32_t division_by_100_to_proto(const std::int32_t& value) {
  if (value == 0) return 1;
  return value == 2 || value == 3 ? value : 0;
}

}  // namespace tvx::abnt_kit
