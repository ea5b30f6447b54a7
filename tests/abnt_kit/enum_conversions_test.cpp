// Texts, request-side and reply-side conversions of the ABNT settings
// enumerations, each family checked over its whole range and one past it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "controller/abnt_kit/enum_conversions.h"
#include "controller/abnt_kit/enum_texts.h"
#include "controller/abnt_kit/kit_exceptions.h"

namespace {

using namespace tvx::abnt_kit;

struct TextFamily {
  const char* name;
  std::string (*to_text)(const std::int32_t&);
  std::int32_t (*from_text)(std::string);
  std::vector<std::string> texts;  // protobuf values 1, 2, ...
  std::string fallback;
};

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(EnumTexts, EveryTextBothWaysWithItsFallBack) {
  const std::vector<TextFamily> families = {
      {"active/inactive",
       active_inactive_text,
       active_inactive_from_text,
       {"ACTIVE", "INACTIVE"},
       "UNKNOWN_ACTIVE_INACTIVE_VALUE"},
      {"enabled/disabled",
       enabled_disabled_text,
       enabled_disabled_from_text,
       {"ENABLED", "DISABLED"},
       "UNKNOWN_ENABLED_DISABLED_VALUE"},
      {"clock adjust",
       clock_adjust_option_text,
       clock_adjust_option_from_text,
       {"READING_TOTALIZERS_OF_CLOCK_ADJUST", "ADVANCE_THE_CLOCK", "BACK_THE_CLOCK"},
       "UNKOWN_CLOCK_ADJUST_OPTION_VALUE"},
      {"channel composition",
       channel_composition_text,
       channel_composition_from_text,
       {"REACTIVE_TARIFF_DESACTIVATED", "CHANNEL_1_KWH_CHANNEL_2_KVARH_IND_AND_KVARH_CAP",
        "CHANNEL_1_KWH_CHANNEL_2_KVARH_IND_CHANNEL_3_IF_EXISTS_KVARH_CAP", "CHANNEL_1_KWH_CHANNEL_2_KQH"},
       "UNKNOWN_CHANNEL_COMPOSITION_TO_CALC_PF"},
      {"demand interval",
       demand_interval_text,
       demand_interval_from_text,
       {"_1_MINUTE", "_5_MINUTES", "_10_MINUTES", "_15_MINUTES", "_30_MINUTES", "_60_MINUTES"},
       "UNKNWOWN_DEMAND_INTERVAL_VALUE"},
      {"energy operation mode",
       energy_operation_mode_text,
       energy_operation_mode_from_text,
       {"UNIDIRECTIONAL", "BIDIRECTIONAL", "RATCHET"},
       "UNKNOWN_OPERATION_MODE"},
      {"extended user output",
       extended_user_output_text,
       extended_user_output_from_text,
       {"DESACTIVATED_NORMAL", "ACTIVATED_EXTENDED", "REMOTE_DISPLAY", "_4_QUADRANT_METER"},
       "UNKNOWN_EXTENDED_USER_OUTPUT"},
      {"installation code",
       installation_code_condition_text,
       installation_code_condition_from_text,
       {"NOT_ACTIVATED_NOT_DESACTIVATED", "ACTIVATE", "DESACTIVATE"},
       "UNKNOWN_INSTALLATION_CODE_CONDITION"},
      {"key type", key_type_text, key_type_from_text, {"AK", "EK", "MK", "AK_EK"}, "UNKNOWN_KEY_TYPE"},
      {"reactive segments",
       reactive_segments_text,
       reactive_segments_from_text,
       {"UNDEFINED_REACTIVE_SEGMENTS", "INDUCTIVE_ON_TIME", "CAPACITIVE_ON_TIME", "CAPACITIVE_OR_INDUCTIVE_ON_TIME",
        "NONE_REACTIVE_TIME", "INDUCTIVE_EVERY_DAY", "CAPACITIVE_EVERY_DAY", "CAPACITIVE_AND_INDUCTIVE_EVERY_DAY"},
       "UNKNOWN_REACTIVE_SEGMENTS_VALUE"},
      {"segments schedules",
       segments_schedules_operation_mode_text,
       segments_schedules_operation_mode_from_text,
       {"UNDEFINED_OPERATION", "ONLY_OFF_PEAK", "PEAK_AND_OFF_PEAK", "OFF_PEAK_AND_RESERVED",
        "PEAK_OFF_PEAK_AND_RESERVED"},
       "UNKNOWN_SCHEDULE_OPERATION_VALUE"},
      {"tariff execution",
       tariff_execution_text,
       tariff_execution_from_text,
       {"BLUE_TARIFF", "GREEN_TARIFF", "IRRIGANT_TARIFF", "YELLOW_TARIFF", "NONE_TARIFF"},
       "UNKNOWN_TARIFF_EXECUTION"},
      {"division by 100",
       division_by_100_text,
       division_by_100_from_text,
       {"UNDEFINED", "DIVISION_BY_1", "DIVISION_BY_100"},
       "UNKONW_DIVISION_BY_100_CONDITION"},
      {"presentation mode",
       totalizers_presentation_mode_text,
       totalizers_presentation_mode_from_text,
       {"PULSES", "MAGNITUDE", "K_MAGNITUDE", "M_MAGNITUDE"},
       "UNKNOWN_TOTALIZERS_PRESENTATION_MODE"},
      {"holiday update",
       holiday_update_text,
       holiday_update_from_text,
       {"REMOVE_ALL_FIXED_HOLIDAYS", "REMOVE_ALL_MOBILE_HOLIDAYS", "REMOVE_ALL_FIXED_AND_MOBILE_HOLIDAYS",
        "REMOVE_ALL_PAST_HOLIDAYS", "ADD_ALL_HOLIDAYS"},
       "UNKNOWN_HOLIDAY_UPDATE_VALUE"},
      {"user-output type",
       user_output_type_text,
       user_output_type_from_text,
       {"USER_OUTPUT_NORMAL", "USER_OUTPUT_EXTENDED", "USER_OUTPUT_INSTANTANEOUS_VALUES", "USER_OUTPUT_MIXED",
        "USER_OUTPUT_ALARM", "USER_OUTPUT_MONODIRECIONAL_PIMA"},
       "UNKNOWN_USER_OUTPUT_TYPE"},
  };
  for (const TextFamily& f : families) {
    SCOPED_TRACE(f.name);
    const auto past = static_cast<std::int32_t>(f.texts.size() + 1);
    for (std::size_t i = 0; i < f.texts.size(); ++i) {
      const auto value = static_cast<std::int32_t>(i + 1);
      EXPECT_EQ(f.to_text(value), f.texts[i]);
      EXPECT_EQ(f.from_text(f.texts[i]), value);
      EXPECT_EQ(f.from_text(lower(f.texts[i])), 0) << "texts are compared case-sensitively";
      EXPECT_EQ(f.from_text(f.texts[i] + " "), 0);
    }
    EXPECT_EQ(f.to_text(0), f.fallback);
    EXPECT_EQ(f.to_text(past), f.fallback);
    EXPECT_EQ(f.to_text(-1), f.fallback);
    EXPECT_EQ(f.from_text(f.fallback), 0);
    EXPECT_EQ(f.from_text(""), 0);
  }
}

TEST(EnumTexts, ReadOnlyTexts) {
  EXPECT_EQ(password_format_from_text("HEXADECIMAL"), 1);
  EXPECT_EQ(password_format_from_text("ASCII"), 2);
  EXPECT_EQ(password_format_from_text("ascii"), 0);
  EXPECT_EQ(integer_digits_from_text("_05_INTEGER_DIGITS"), 1);
  EXPECT_EQ(integer_digits_from_text("_06_INTEGER_DIGITS"), 2);
  EXPECT_EQ(integer_digits_from_text("_07_INTEGER_DIGITS"), 0);
}

using Failure = bool (*)(const std::exception&);
template <typename E>
bool is(const std::exception& e) {
  return dynamic_cast<const E*>(&e) != nullptr;
}

struct RequestFamily {
  const char* name;
  std::uint8_t (*to_device)(const std::int32_t&);
  std::vector<std::uint8_t> devices;  // of protobuf values 1, 2, ...
  Failure refused;
};

TEST(EnumConversions, RequestSideOverTheWholeRangeAndOnePast) {
  using namespace sdk::abnt;
  const std::vector<RequestFamily> families = {
      {"active/inactive", active_inactive_to_device, {0, 1}, is<MirathNgPlusErrorInvalidActiveInactiveEnumException>},
      {"enabled/disabled",
       enabled_disabled_to_device,
       {0, 1},
       is<MirathNgPlusErrorInvalidEnabledDisabledEnumException>},
      {"channel group",
       channel_group_to_device,
       {0, 1, 2, 3, 4, 5, 6},
       is<MirathNgPlusErrorInvalidChannelGroupEnumException>},
      {"clock adjust",
       clock_adjust_option_to_device,
       {0, 1, 2},
       is<MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>},
      {"channel composition",
       channel_composition_to_device,
       {0, 1, 2, 3},
       is<MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>},
      {"demand interval",
       demand_interval_to_device,
       {1, 2, 3, 4, 5, 6},
       is<MirathNgPlusErrorInvalidDemandIntervalEnumException>},
      {"energy operation mode",
       energy_operation_mode_to_device,
       {1, 2, 3},
       is<MirathNgPlusErrorInvalidEnergyOperationModeEnumException>},
      {"installation code",
       installation_code_condition_to_device,
       {0, 1, 2},
       is<MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>},
      {"password format", password_format_to_device, {0, 1}, is<MirathNgPlusErrorInvalidPasswordFormatEnumException>},
      {"reactive segments",
       reactive_segments_to_device,
       {0, 1, 2, 3, 4, 5, 6, 7},
       is<MirathNgPlusErrorInvalidReactiveSegmentsEnumException>},
      {"segments schedules",
       segments_schedules_operation_mode_to_device,
       {0, 1, 2, 3, 4},
       is<MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>},
      {"tariff execution",
       tariff_execution_to_device,
       {1, 2, 3, 4, 5},
       is<MirathNgPlusErrorInvalidTariffExecutionEnumException>},
      {"division by 100",
       division_by_100_to_device,
       {0, 2, 3},
       is<MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException>},
      {"presentation mode",
       totalizers_presentation_mode_to_device,
       {0, 1, 2, 3},
       is<MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>},
      {"holiday update",
       holiday_update_to_device,
       {0, 1, 2, 3, 4},
       is<MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>},
  };
  for (const RequestFamily& f : families) {
    SCOPED_TRACE(f.name);
    for (std::size_t i = 0; i < f.devices.size(); ++i) {
      EXPECT_EQ(f.to_device(static_cast<std::int32_t>(i + 1)), f.devices[i]) << "protobuf value " << i + 1;
    }
    for (const std::int32_t refused : {0, static_cast<std::int32_t>(f.devices.size() + 1), -1, 256}) {
      try {
        f.to_device(refused);
        ADD_FAILURE() << refused << " accepted";
      } catch (const std::exception& e) {
        EXPECT_TRUE(f.refused(e)) << refused << " gave " << e.what();
      }
    }
  }
}

TEST(EnumConversions, DivisionBy100BackToProto) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& [device, proto] : cases) EXPECT_EQ(division_by_100_to_proto(device), proto) << device;
}

struct ReplyCase {
  const char* name;
  std::int32_t (*map)(const std::int32_t&);
  std::vector<std::pair<std::int32_t, std::int32_t>> cases;
};

TEST(EnumConversions, ReplySideMapsGiveZeroOutsideTheirRange) {
  const std::vector<ReplyCase> maps = {
      {"0->1 1->2", enum_0_to_1_1_to_2_else_0, {{0, 1}, {1, 2}, {2, 0}, {-1, 0}}},
      {"0,1,2->1,2,3", enum_0_1_2_to_1_2_3, {{0, 1}, {2, 3}, {3, 0}, {-1, 0}}},
      {"1,2", enum_1_2_else_0, {{1, 1}, {2, 2}, {0, 0}, {3, 0}}},
      {"1,2,3", enum_1_2_3_else_0, {{1, 1}, {3, 3}, {0, 0}, {4, 0}}},
      {"plus one 3", enum_plus_one<3>, {{0, 1}, {3, 4}, {4, 0}, {-1, 0}}},
      {"plus one 41", enum_plus_one<41>, {{0, 1}, {41, 42}, {42, 0}}},
      {"same 1..7", enum_same_1_to_n<7>, {{1, 1}, {7, 7}, {0, 0}, {8, 0}}},
      {"same 0..9", enum_same_0_to_9, {{0, 0}, {9, 9}, {10, 0}, {-1, 0}}},
      {"1..7 -> 2..8", enum_1_7_to_2_8, {{1, 2}, {7, 8}, {0, 0}, {8, 0}}},
      {"alternate", enum_alternate_2_1, {{1, 2}, {2, 1}, {3, 2}, {4, 1}, {0, 0}, {5, 0}}},
      {"pairs", enum_pairs_2_1, {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {0, 0}, {5, 0}}},
      {"change log", change_log_command_to_proto, {{0, 0}, {14, 14}, {15, 0}, {-1, 0}}},
  };
  for (const ReplyCase& m : maps) {
    SCOPED_TRACE(m.name);
    for (const auto& [device, proto] : m.cases) EXPECT_EQ(m.map(device), proto) << device;
  }
  EXPECT_EQ((enum_same_1_to_n<4, std::uint8_t>(std::uint8_t{4})), 4);
  EXPECT_EQ((enum_same_1_to_n<4, std::uint8_t>(std::uint8_t{0xFF})), 0);
}

}  // namespace
