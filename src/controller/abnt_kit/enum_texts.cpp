#include "controller/abnt_kit/enum_texts.h"

#include <array>
#include <cstddef>

namespace tvx::abnt_kit {

namespace {

// The texts of protobuf values 1 to N, and the text of any other value.
template <std::size_t N>
struct TextTable {
  std::array<const char*, N> texts;
  const char* fallback;
};

template <std::size_t N>
std::string text_of(const TextTable<N>& table, std::int32_t value) {
  if (value < 1 || static_cast<std::size_t>(value) > N) return table.fallback;
  return table.texts[static_cast<std::size_t>(value - 1)];
}

template <std::size_t N>
std::int32_t value_of(const TextTable<N>& table, const std::string& text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == table.texts[i]) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

const TextTable<2> kActiveInactive{{"ACTIVE", "INACTIVE"}, "UNKNOWN_ACTIVE_INACTIVE_VALUE"};
const TextTable<2> kEnabledDisabled{{"ENABLED", "DISABLED"}, "UNKNOWN_ENABLED_DISABLED_VALUE"};
const TextTable<3> kClockAdjustOption{{"READING_TOTALIZERS_OF_CLOCK_ADJUST", "ADVANCE_THE_CLOCK", "BACK_THE_CLOCK"},
                                      "UNKOWN_CLOCK_ADJUST_OPTION_VALUE"};
const TextTable<4> kChannelComposition{
    {"REACTIVE_TARIFF_DESACTIVATED", "CHANNEL_1_KWH_CHANNEL_2_KVARH_IND_AND_KVARH_CAP",
     "CHANNEL_1_KWH_CHANNEL_2_KVARH_IND_CHANNEL_3_IF_EXISTS_KVARH_CAP", "CHANNEL_1_KWH_CHANNEL_2_KQH"},
    "UNKNOWN_CHANNEL_COMPOSITION_TO_CALC_PF"};
const TextTable<6> kDemandInterval{
    {"_1_MINUTE", "_5_MINUTES", "_10_MINUTES", "_15_MINUTES", "_30_MINUTES", "_60_MINUTES"},
    "UNKNWOWN_DEMAND_INTERVAL_VALUE"};
const TextTable<3> kEnergyOperationMode{{"UNIDIRECTIONAL", "BIDIRECTIONAL", "RATCHET"}, "UNKNOWN_OPERATION_MODE"};
const TextTable<4> kExtendedUserOutput{
    {"DESACTIVATED_NORMAL", "ACTIVATED_EXTENDED", "REMOTE_DISPLAY", "_4_QUADRANT_METER"},
    "UNKNOWN_EXTENDED_USER_OUTPUT"};
const TextTable<3> kInstallationCodeCondition{{"NOT_ACTIVATED_NOT_DESACTIVATED", "ACTIVATE", "DESACTIVATE"},
                                              "UNKNOWN_INSTALLATION_CODE_CONDITION"};
const TextTable<4> kKeyType{{"AK", "EK", "MK", "AK_EK"}, "UNKNOWN_KEY_TYPE"};
const TextTable<2> kPasswordFormat{{"HEXADECIMAL", "ASCII"}, ""};
const TextTable<8> kReactiveSegments{
    {"UNDEFINED_REACTIVE_SEGMENTS", "INDUCTIVE_ON_TIME", "CAPACITIVE_ON_TIME", "CAPACITIVE_OR_INDUCTIVE_ON_TIME",
     "NONE_REACTIVE_TIME", "INDUCTIVE_EVERY_DAY", "CAPACITIVE_EVERY_DAY", "CAPACITIVE_AND_INDUCTIVE_EVERY_DAY"},
    "UNKNOWN_REACTIVE_SEGMENTS_VALUE"};
const TextTable<5> kSegmentsSchedulesOperationMode{{"UNDEFINED_OPERATION", "ONLY_OFF_PEAK", "PEAK_AND_OFF_PEAK",
                                                    "OFF_PEAK_AND_RESERVED", "PEAK_OFF_PEAK_AND_RESERVED"},
                                                   "UNKNOWN_SCHEDULE_OPERATION_VALUE"};
const TextTable<5> kTariffExecution{{"BLUE_TARIFF", "GREEN_TARIFF", "IRRIGANT_TARIFF", "YELLOW_TARIFF", "NONE_TARIFF"},
                                    "UNKNOWN_TARIFF_EXECUTION"};
const TextTable<3> kDivisionBy100{{"UNDEFINED", "DIVISION_BY_1", "DIVISION_BY_100"},
                                  "UNKONW_DIVISION_BY_100_CONDITION"};
const TextTable<4> kTotalizersPresentationMode{{"PULSES", "MAGNITUDE", "K_MAGNITUDE", "M_MAGNITUDE"},
                                               "UNKNOWN_TOTALIZERS_PRESENTATION_MODE"};
const TextTable<5> kHolidayUpdate{
    {"REMOVE_ALL_FIXED_HOLIDAYS", "REMOVE_ALL_MOBILE_HOLIDAYS", "REMOVE_ALL_FIXED_AND_MOBILE_HOLIDAYS",
     "REMOVE_ALL_PAST_HOLIDAYS", "ADD_ALL_HOLIDAYS"},
    "UNKNOWN_HOLIDAY_UPDATE_VALUE"};
// The fall-back text reads back as 0 like any unknown text.
const TextTable<6> kUserOutputType{{"USER_OUTPUT_NORMAL", "USER_OUTPUT_EXTENDED", "USER_OUTPUT_INSTANTANEOUS_VALUES",
                                    "USER_OUTPUT_MIXED", "USER_OUTPUT_ALARM", "USER_OUTPUT_MONODIRECIONAL_PIMA"},
                                   "UNKNOWN_USER_OUTPUT_TYPE"};
const TextTable<2> kIntegerDigits{{"_05_INTEGER_DIGITS", "_06_INTEGER_DIGITS"}, ""};

}  // namespace

std::string active_inactive_text(const std::int32_t& value) { return text_of(kActiveInactive, value); }
std::int32_t active_inactive_from_text(std::string text) { return value_of(kActiveInactive, text); }

std::string enabled_disabled_text(const std::int32_t& value) { return text_of(kEnabledDisabled, value); }
std::int32_t enabled_disabled_from_text(std::string text) { return value_of(kEnabledDisabled, text); }

std::string clock_adjust_option_text(const std::int32_t& value) { return text_of(kClockAdjustOption, value); }
std::int32_t clock_adjust_option_from_text(std::string text) { return value_of(kClockAdjustOption, text); }

std::string channel_composition_text(const std::int32_t& value) { return text_of(kChannelComposition, value); }
std::int32_t channel_composition_from_text(std::string text) { return value_of(kChannelComposition, text); }

std::string demand_interval_text(const std::int32_t& value) { return text_of(kDemandInterval, value); }
std::int32_t demand_interval_from_text(std::string text) { return value_of(kDemandInterval, text); }

std::string energy_operation_mode_text(const std::int32_t& value) { return text_of(kEnergyOperationMode, value); }
std::int32_t energy_operation_mode_from_text(std::string text) { return value_of(kEnergyOperationMode, text); }

std::string extended_user_output_text(const std::int32_t& value) { return text_of(kExtendedUserOutput, value); }
std::int32_t extended_user_output_from_text(std::string text) { return value_of(kExtendedUserOutput, text); }

std::string installation_code_condition_text(const std::int32_t& value) {
  return text_of(kInstallationCodeCondition, value);
}
std::int32_t installation_code_condition_from_text(std::string text) {
  return value_of(kInstallationCodeCondition, text);
}

std::string key_type_text(const std::int32_t& value) { return text_of(kKeyType, value); }
std::int32_t key_type_from_text(std::string text) { return value_of(kKeyType, text); }

std::int32_t password_format_from_text(std::string text) { return value_of(kPasswordFormat, text); }

std::string reactive_segments_text(const std::int32_t& value) { return text_of(kReactiveSegments, value); }
std::int32_t reactive_segments_from_text(std::string text) { return value_of(kReactiveSegments, text); }

std::string segments_schedules_operation_mode_text(const std::int32_t& value) {
  return text_of(kSegmentsSchedulesOperationMode, value);
}
std::int32_t segments_schedules_operation_mode_from_text(std::string text) {
  return value_of(kSegmentsSchedulesOperationMode, text);
}

std::string tariff_execution_text(const std::int32_t& value) { return text_of(kTariffExecution, value); }
std::int32_t tariff_execution_from_text(std::string text) { return value_of(kTariffExecution, text); }

std::string division_by_100_text(const std::int32_t& value) { return text_of(kDivisionBy100, value); }
std::int32_t division_by_100_from_text(std::string text) { return value_of(kDivisionBy100, text); }

std::string totalizers_presentation_mode_text(const std::int32_t& value) {
  return text_of(kTotalizersPresentationMode, value);
}
std::int32_t totalizers_presentation_mode_from_text(std::string text) {
  return value_of(kTotalizersPresentationMode, text);
}

std::string holiday_update_text(const std::int32_t& value) { return text_of(kHolidayUpdate, value); }
std::int32_t holiday_update_from_text(std::string text) { return value_of(kHolidayUpdate, text); }

std::string user_output_type_text(const std::int32_t& value) { return text_of(kUserOutputType, value); }
std::int32_t user_output_type_from_text(std::string text) { return value_of(kUserOutputType, text); }

std::int32_t integer_digits_from_text(std::string text) { return value_of(kIntegerDigits, text); }

}  // namespace tvx::abnt_kit
