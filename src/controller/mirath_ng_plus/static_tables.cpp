#include "controller/mirath_ng_plus/static_tables.h"

namespace tvx::mirath_ng_plus {
namespace {

constexpr std::int32_t kWithoutUnit = 16;

// Table M: unit code per magnitude code 0 to 41.
constexpr std::array<std::int32_t, 42> kMagnitudeUnits{
    16, 7,  28, 32, 33, 34, 16, 35, 36, 28, 28, 32, 32, 7,  28, 28, 36, 36, 36, 35, 35,
    35, 16, 16, 37, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 11, 11, 11, 11, 11, 11, 16,
};

}  // namespace

const std::array<std::string_view, 12> kParameterFileCommands{
    "SetDate",
    "SetExtendedHolidays",
    "SetInstallationCode",
    "SetMassConfigurationDisplay",
    "SetNationalHolidays",
    "SetPasswordProgramming",
    "SetRegistersMode",
    "SetReservedTime",
    "SetSchedulesSegments",
    "SetSegmentsSchedulesSatSunHolidays",
    "SetSummerTime",
    "SetTime",
};

const std::array<std::string_view, 138> kParameterFileKeys{
    "2_segments_schedules_condition",
    "ak",
    "automatic_demand_condition",
    "capacitive_begin_set_one_start",
    "capacitive_begin_set_two_start",
    "capacitive_end_set_one_start",
    "capacitive_end_set_two_end",
    "capacitive_reference_power_factor",
    "channel_04",
    "channel_05",
    "channel_06",
    "channel_07",
    "channel_08",
    "channel_09",
    "channel_10",
    "channel_11",
    "channel_12",
    "channel_13",
    "channel_14",
    "channel_15",
    "channel_16",
    "channel_17",
    "channel_18",
    "channel_19",
    "channel_1_denominator",
    "channel_1_numerator",
    "channel_20",
    "channel_21",
    "channel_2_denominator",
    "channel_2_numerator",
    "channel_3_denominator",
    "channel_3_numerator",
    "clock_adjust_option",
    "code",
    "command_list_ordenated",
    "day",
    "demand_decimal",
    "demand_integer",
    "display_mode",
    "division_by_100_condition",
    "ek",
    "end_of_summer_time",
    "end_of_winter_time",
    "energy_decimal",
    "energy_integer",
    "exhibition_time_analise_mode",
    "exhibition_time_normal_mode",
    "fields",
    "fixed_holiday",
    "hash_code",
    "holidays",
    "hour",
    "id",
    "inductive_begin_set_one_start",
    "inductive_begin_set_two_start",
    "inductive_end_set_one_start",
    "inductive_end_set_two_start",
    "inductive_reference_power_factor",
    "installation_code_condition",
    "integer_digits",
    "interval",
    "key",
    "low_battery_indication",
    "meter_initialization",
    "meter_line",
    "meter_type",
    "minute",
    "mk",
    "mobile_holiday",
    "month",
    "national_holiday",
    "new_mk",
    "obis_condition",
    "offpeak",
    "offpeak_four",
    "offpeak_hour",
    "offpeak_minute",
    "offpeak_one",
    "offpeak_second",
    "offpeak_three",
    "offpeak_two",
    "operation_active_mode",
    "operation_mode_active_energy",
    "operation_mode_reactive_energy",
    "operation_reactive_mode",
    "parameters",
    "password",
    "password_condition",
    "password_format_key",
    "peak",
    "peak_four",
    "peak_hour",
    "peak_minute",
    "peak_one",
    "peak_second",
    "peak_three",
    "peak_two",
    "power_factor",
    "reactive_interval",
    "reserved",
    "reserved_four",
    "reserved_hour",
    "reserved_minute",
    "reserved_one",
    "reserved_schedule_condition",
    "reserved_second",
    "reserved_three",
    "reserved_two",
    "retype_password",
    "saturdays",
    "schedule_d_fourth_post_condition",
    "second",
    "selector",
    "service",
    "start_set_1",
    "start_set_2",
    "summer_time_condition",
    "sundays",
    "system_date",
    "system_time",
    "tariff_d",
    "tariff_d_four",
    "tariff_d_one",
    "tariff_d_three",
    "tariff_d_two",
    "tariff_type",
    "tc_denominator",
    "tc_numerator",
    "time_in_seconds",
    "tp_denominator",
    "tp_numerator",
    "type_of_holiday_update_condition",
    "user_output_condition",
    "user_output_type",
    "value",
    "working_days",
    "write_cmd_list",
    "year",
};

std::int32_t user_output_type_to_proto(std::int32_t kind) {
  if (kind < 0 || kind > 54) return 0;
  if (kind <= 12) return kind + 1;
  if (kind == 13) return 31;                  // USER_CODE
  if (kind == 14 || kind == 15) return kind;  // SERIAL_NUMBER, ALARMS
  if (kind == 16) return 30;                  // CURRENT_TARIFF
  if (kind <= 30) return kind - 1;
  return kind + 1;
}

std::int32_t magnitude_unit(std::int32_t magnitude) {
  if (magnitude < 0 || magnitude >= static_cast<std::int32_t>(kMagnitudeUnits.size())) return kWithoutUnit;
  return kMagnitudeUnits[static_cast<std::size_t>(magnitude)];
}

std::int32_t reactive_characteristic_to_proto(std::int32_t characteristic) {
  return characteristic == 0 || characteristic == 1 ? characteristic + 1 : 0;
}

}  // namespace tvx::mirath_ng_plus
