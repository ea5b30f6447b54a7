// The kit's value texts, date-time texts and request date readers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "controller/dlms_kit/display_codes.h"
#include "controller/dlms_kit/event_thresholds.h"
#include "controller/dlms_kit/named_maps.h"
#include "controller/dlms_kit/reply_fillers.h"
#include "controller/dlms_kit/report_files.h"
#include "controller/dlms_kit/request_dates.h"
#include "controller/dlms_kit/tariff_calendar.h"
#include "controller/dlms_kit/value_texts.h"
#include "dlms/tables/jvx_exceptions.h"
#include "utils/commons.pb.h"
#include "utils/hex_text.h"

namespace {

using namespace tvx::dlms_kit;

TEST(ValueTexts, CodesGiveTheirTextsAndEveryOtherCodeTheUnknownText) {
  struct Case {
    std::string got;
    const char* want;
  };
  const Case cases[] = {
      {enable_flag_text(0), "DISABLED"},
      {enable_flag_text(1), "ENABLED"},
      {enable_flag_text(2), "UNKNOWN_ENABLED_DISABLED"},
      {hex_enable_flag_text("00"), "DISABLED"},
      {hex_enable_flag_text("01"), "ENABLED"},
      {hex_enable_flag_text("1"), "UNKNOWN"},
      {hex_enable_flag_text("001"), "UNKNOWN"},
      {reset_option_text(1), "CLEAR_EVENTS_LOG"},
      {reset_option_text(3), "TEST_MODE_OFF"},
      {reset_option_text(4), "UNKNOWN_RESET_POWER_QUALITY_READINGS_OPTIONS"},
      {reset_option_text(13), "UNKNOWN_RESET_POWER_QUALITY_READINGS_OPTIONS"},
      {reset_option_text(14), "MANUAL_MAXIMUM_DEMAND_RESET"},
      {reset_option_text(17), "DRP_DRC_RESET"},
      {reset_option_text(19), "RESET_ALL"},
      {reset_option_text(20), "UNKNOWN_RESET_POWER_QUALITY_READINGS_OPTIONS"},
      {active_energy_register_type_text(0), "UNKNOWN_ACTIVE_ENERGY_REGISTER_TYPE"},
      {active_energy_register_type_text(3), "ADD_REVERSE"},
      {active_energy_register_type_text(4), "SUBTRACT_REVERSE"},
      {active_energy_register_type_text(5), "UNKNOWN_ACTIVE_ENERGY_REGISTER_TYPE"},
      {reactive_energy_register_type_text(1), "ADD_Q1"},
      {reactive_energy_register_type_text(6), "SUBTRACT_Q3"},
      {reactive_energy_register_type_text(8), "SUBTRACT_Q4"},
      {reactive_energy_register_type_text(9), "UNKNOWN_REACTIVE_ENERGY_REGISTER_TYPE"},
      {reactive_energy_register_type_text(-1), "UNKNOWN_REACTIVE_ENERGY_REGISTER_TYPE"},
      {reactive_condition_text(0), "REACTIVE_CONDITION_DISABLED"},
      {reactive_condition_text(3), "CAPACITIVE_AND_INDUCTIVE_AT_A_SET_TIME"},
      {reactive_condition_text(6), "CAPACITIVE_AND_INDUCTIVE_ALL_DAY"},
      {reactive_condition_text(7), "UNKNOWN_REACTIVE_CONDITION"},
      {day_table_text(0), "UNKNOWN_DAY_TABLE"},
      {day_table_text(1), "DT1"},
      {day_table_text(4), "DT4"},
      {day_table_text(5), "UNKNOWN_DAY_TABLE"},  // four day tables only
      {float_text_3_2(3.14159f), "3.14"},
      {float_text_3_2(1.5f), "1.50"},
      {float_text_3_2(12.3456f), "12.35"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ValueTexts, LittleEndianWordsReadAfterTheirHalvesAreExchanged) {
  EXPECT_EQ(swap_hex_byte_pair("3C00"), "003C");
  EXPECT_EQ(sdk::utils::hex_string_to_uint16(swap_hex_byte_pair("E803"), true), 1000);
  EXPECT_EQ(sdk::utils::hex_string_to_uint16(swap_hex_byte_pair("2C01"), true), 300);
  EXPECT_EQ(swap_hex_byte_pair("ABCDEF"), "CDABEF");
  // A field cut short by the end of a record is an error, never a read past it.
  EXPECT_THROW(swap_hex_byte_pair("E80"), std::out_of_range);
  EXPECT_THROW(swap_hex_byte_pair(""), std::out_of_range);
}

TEST(ValueTexts, FloatTextsThatDoNotReadGiveNegativeZero) {
  struct Case {
    const char* text;
    float want;
    bool negative_zero;
  };
  const Case cases[] = {
      {"12.5abc", 12.5f, false}, {"  -3", -3.0f, false}, {"0", 0.0f, false},     {"abc", -0.0f, true},
      {"", -0.0f, true},         {"1e40", -0.0f, true},  {"-1e40", -0.0f, true},
  };
  for (const auto& c : cases) {
    const float got = text_to_float_or_negative_zero(c.text);
    EXPECT_EQ(got, c.want) << c.text;
    EXPECT_EQ(std::signbit(got) && got == 0.0f, c.negative_zero) << c.text;
  }
}

TEST(ValueTexts, KiloUnitsDivideOnlyTheSixPowerAndEnergyKinds) {
  EXPECT_FLOAT_EQ(to_kilo_units(13, 1500.0f), 1.5f);
  EXPECT_FLOAT_EQ(to_kilo_units(18, 2.0f), 0.002f);
  EXPECT_FLOAT_EQ(to_kilo_units(12, 1500.0f), 1500.0f);
  EXPECT_FLOAT_EQ(to_kilo_units(19, 1500.0f), 1500.0f);
}

TEST(DateTimeTexts, MeterTextsBecomeIsoTextsRecordsAndSeconds) {
  EXPECT_EQ(format_date_time_text("05/03/2024 07:08:09"), "2024-03-05T07:08:09");
  EXPECT_EQ(format_date_time_text("1/2/2023 3:04:05"), "2023-02-01T03:04:05");
  EXPECT_EQ(format_date_time_text("DD/MM/YYYY hh:mm:ss"), "");
  // Fields that do not read count as 0 (the separators are not checked).
  EXPECT_EQ(format_date_time_text("01-02-2023 10.20"), "2023-02-01T10:20:00");
  EXPECT_EQ(format_date_time_text("xx/02/2023 10:00:00"), "0000-00-00T00:00:00");

  const auto record = date_time_text_to_sdk_date_time("25/12/2024 23:59:58");
  EXPECT_EQ(record.date.year, 2024);
  EXPECT_EQ(record.date.month, 12);
  EXPECT_EQ(record.date.day, 25);
  EXPECT_EQ(record.date.weekday, 4);  // Wednesday, 1 = Sunday
  EXPECT_EQ(record.time.hour, 23);
  EXPECT_EQ(record.time.second, 58);
  EXPECT_EQ(date_text_to_seconds("01/01/2000 00:00:00"), 946684800u);
  EXPECT_EQ(date_text_to_seconds("02/01/1970 00:00:01"), 86401u);

  // The placeholder and fields too large for their byte give the record of zeros.
  for (const char* text : {"DD/MM/YYYY hh:mm:ss", "300/01/2024 00:00:00", "01/01/70000 00:00:00"}) {
    const auto zero = date_time_text_to_sdk_date_time(text);
    EXPECT_EQ(zero.date.year, 0) << text;
    EXPECT_EQ(zero.date.month, 0) << text;
    EXPECT_EQ(zero.date.day, 0) << text;
    EXPECT_EQ(zero.time.hour, 0) << text;
  }
}

struct InvalidDate : std::exception {};
struct InvalidTime : std::exception {};

sdk::DateTimeProto date_time_message(const char* day, const char* month, const char* year, const char* hour,
                                     const char* minute, const char* second) {
  sdk::DateTimeProto message;
  message.mutable_date()->set_day(day);
  message.mutable_date()->set_month(month);
  message.mutable_date()->set_year(year);
  message.mutable_time()->set_hour(hour);
  message.mutable_time()->set_minute(minute);
  message.mutable_time()->set_second(second);
  return message;
}

TEST(RequestDates, TextsBecomeRecordsAndBadTextsTheFamilysClass) {
  const auto good = date_time_message("5", "6", "2024", "09", "05", "02");
  const auto value = checked_date_time<InvalidDate, InvalidTime>(good);
  EXPECT_EQ(value.date.year, 2024);
  EXPECT_EQ(value.date.month, 6);
  EXPECT_EQ(value.date.day, 5);
  EXPECT_EQ(value.date.weekday, 4);
  EXPECT_EQ(value.time.hour, 9);
  EXPECT_EQ(value.time.minute, 5);
  EXPECT_EQ(value.time.second, 2);

  EXPECT_THROW((checked_date_time<InvalidDate, InvalidTime>(date_time_message("x", "6", "2024", "", "", ""))),
               InvalidDate);  // the date is refused before the empty time is looked at
  EXPECT_THROW((checked_date_time<InvalidDate, InvalidTime>(date_time_message("256", "6", "2024", "1", "1", "1"))),
               InvalidDate);
  EXPECT_THROW((checked_date_time<InvalidDate, InvalidTime>(date_time_message("5", "6", "70000", "1", "1", "1"))),
               InvalidDate);
  EXPECT_THROW((checked_date_time<InvalidDate, InvalidTime>(date_time_message("5", "6", "2024", "1", "1", ""))),
               InvalidTime);

  const auto time = to_hms_time(good.time());
  EXPECT_EQ(time.hour, 9);
  EXPECT_EQ(time.second, 2);
  EXPECT_EQ(time.hundredths, 0);
  sdk::TimeProto bad_second = good.time();
  bad_second.set_second("xx");
  EXPECT_ANY_THROW(to_hms_time(bad_second));  // unwrapped: the reader's own exception
  EXPECT_EQ(to_hm_time_optional_seconds(bad_second, true).second, 0);

  sdk::DateMDProto christmas;
  christmas.set_day("25");
  christmas.set_month("12");
  const auto pair = to_month_day(christmas);
  EXPECT_EQ(pair.month, 12);
  EXPECT_EQ(pair.day, 25);
  const auto yearly = to_month_day_date(christmas);
  EXPECT_EQ(yearly.year, 0xFFFF);
  EXPECT_EQ(yearly.month, 12);
  EXPECT_EQ(yearly.day, 25);
  EXPECT_EQ(yearly.weekday, 0xFF);
  christmas.set_month("-1");
  EXPECT_ANY_THROW(to_month_day(christmas));

  sdk::TimeHMProto switching;
  switching.set_hour("18");
  switching.set_minute("30");
  EXPECT_EQ(to_hour_minute(switching).hour, 18);
  EXPECT_EQ(to_hour_minute(switching).minute, 30);
}

struct Cell {
  std::string value;
  std::int32_t channel_number = 0;
  void set_value(const std::string& text) { value = text; }
  void set_channel_number(std::int32_t number) { channel_number = number; }
};

TEST(NamedMaps, CellsCountTheirChannelsAndNamesReachTheirTables) {
  std::int32_t channel = 7;
  Cell yes;
  Cell unknown;
  add_yes_no_cell(1, channel, &yes);
  add_yes_no_cell(2, channel, &unknown);
  EXPECT_EQ(yes.value, "YES");
  EXPECT_EQ(yes.channel_number, 8);
  EXPECT_EQ(unknown.value, "UNKNOWN_YES_NO_VALUE");
  EXPECT_EQ(unknown.channel_number, 9);
  EXPECT_EQ(channel, 9);

  struct Case {
    std::int64_t got;
    std::int64_t want;
  };
  const Case cases[] = {
      {command_name_of_code(1), 1},
      {command_name_of_code(2), 3},
      {command_name_of_code(31), 32},
      {command_name_of_code(32), 0},
      {to_permanent_log_command_info(102), 0},
      {to_permanent_log_command_info(103), 101},
      {to_drp_drc_measurement_table_co_proto(5), 5},
      {to_drp_drc_measurement_table_co_proto(6), 0},
      {to_drp_drc_measurement_table_co_proto(8), 0},
      {to_drp_drc_measurement_table_co_proto(9), 9},
      {to_drp_drc_measurement_table_co_proto(17), 17},
      {to_drp_drc_measurement_table_co_proto(18), 0},
      {day_table_id_to_proto(8), 8},
      {day_table_id_to_proto(9), 0},
      {tariff_to_turn_proto(4), 4},
      {tariff_to_turn_proto(5), 0},
      {to_day_table_code(8), 8},
      {to_turn_code(0), 0},
      {bool_to_enabled_disabled(0), 2},
      {bool_to_enabled_disabled(7), 1},
      {convert_enum_1_to_8(8), 8},
      {convert_enum_1_to_8(9), 0},
      {enum_byte_0_4_to_1_5_else_0(4), 5},
      {enum_byte_0_4_to_1_5_else_0(5), 0},
      {enum_byte_0_to_1_1_to_2_else_0(1), 2},
      {enum_byte_0_to_1_1_to_2_else_0(2), 0},
      {to_device_link_topology(3), 2},
      {to_device_link_topology(4), 3},
      {to_device_user_output_type(5), 4},
      {to_device_user_output_type(0), 5},
      {group_a_reference_voltage_from_proto(9), 230000},
      {group_b_reference_voltage_from_proto(11), 440},
      {text_to_enabled_disabled("ENABLED"), 1},
      {enabled_disabled_proto_of_text("enabled"), 0},
      {text_to_display_configure_mode("ALTERNATIVE_MODE"), 2},
      {text_to_user_output_type("MIXED"), 5},
      {text_to_link_topology("DELTA"), 2},
      {text_to_reactive_condition("CAPACITIVE_ALL_DAY"), 6},
      {text_to_reactive_interval("REACTIVE_INTERVAL_120_MINUTES"), 3},
      {text_to_turn("T4"), 4},
      {text_to_turn("T5"), 0},
      {text_to_day_turn("DT8"), 8},
      {text_to_day_turn("DT9"), 0},
      {to_unity_proto(3), 15},
      {to_unity_proto(38), 19},
      {to_unity_proto(39), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;

  const auto names = simple_tariff_with_default_names();
  EXPECT_EQ(names.calendar_name, "CALEND");
  EXPECT_EQ(names.season_name, "EST   ");
  EXPECT_EQ(names.week_name, "SEMANA");
}

TEST(DrpDrcStatus, PurgeReasonsAndPhaseClassificationsFromTheirOwnBits) {
  struct Case {
    std::uint16_t status;
    const char* purge;
    const char* shutdown;  // bit 0
    const char* a;
    const char* b;
    const char* c;
  };
  const Case cases[] = {
      {0, "NOT_PURGE", "NO", "ADEQUATE", "ADEQUATE", "ADEQUATE"},
      {129, "PURGE", "YES", "CRITICAL", "ADEQUATE", "ADEQUATE"},
      {128, "NOT_PURGE", "NO", "CRITICAL", "ADEQUATE", "ADEQUATE"},  // bit 7 is no purge reason
      {1024, "NOT_PURGE", "NO", "PRECARIOUS", "ADEQUATE", "ADEQUATE"},
      {1152, "NOT_PURGE", "NO", "CRITICAL", "ADEQUATE", "ADEQUATE"},  // critical wins
      {0x1000 | 0x0200 | 0x40, "PURGE", "NO", "ADEQUATE", "ADEQUATE", "CRITICAL"},
      {0x0800, "NOT_PURGE", "NO", "ADEQUATE", "PRECARIOUS", "ADEQUATE"},
      {0xE000, "NOT_PURGE", "NO", "ADEQUATE", "ADEQUATE", "ADEQUATE"},  // bits 13..15 unread
  };
  for (const auto& c : cases) {
    const auto texts = drp_drc_status_texts(c.status);
    EXPECT_EQ(texts.purge, c.purge) << c.status;
    EXPECT_EQ(texts.reasons[0], c.shutdown) << c.status;
    EXPECT_EQ(texts.classifications[0], c.a) << c.status;
    EXPECT_EQ(texts.classifications[1], c.b) << c.status;
    EXPECT_EQ(texts.classifications[2], c.c) << c.status;
  }
  const auto each = drp_drc_status_texts(0x0041);  // bits 0 and 6
  const std::array<std::string, 7> want = {"YES", "NO", "NO", "NO", "NO", "NO", "YES"};
  EXPECT_EQ(each.reasons, want);
}

struct DisplayFormatInvalid : std::exception {};

TEST(DisplayCodes, ItemsIdentifiersAndRelayCodes) {
  // Every item maps to k + 1 and back, except the swapped demand dates.
  for (std::uint32_t code = 0; code < kDisplayItemCount; ++code) {
    const std::int32_t item = display_code_from_device(code);
    EXPECT_EQ(display_code_to_device(item), code) << code;
    if (code != 90 && code != 91) {
      EXPECT_EQ(item, static_cast<std::int32_t>(code) + 1) << code;
    }
  }
  EXPECT_EQ(display_code_from_device(90), 92);
  EXPECT_EQ(display_code_from_device(91), 91);
  EXPECT_EQ(display_code_from_device(136), 0);
  EXPECT_EQ(display_code_to_device(0), 137u);
  EXPECT_EQ(display_code_to_device(137), 137u);

  for (std::uint32_t code : {0u, 85u, 86u, 97u, 98u, 107u, 108u, 136u, 137u, 1000u}) {
    EXPECT_EQ(display_code_identifier(code), "-") << code;
  }
  struct Identifier {
    std::uint32_t code;
    const char* text;
  };
  const Identifier identifiers[] = {
      {1, "0.9.2"},   {2, "0.9.1"},   {7, "1.6.4"},    {13, "1.8.4"},  {47, "8.8.8.8.8.8"},
      {48, "13.7.0"}, {58, "33.7.0"}, {66, "61.7.0"},  {72, "73.7.0"}, {73, "96.1.0"},
      {84, "15.7.0"}, {90, "1.6.4"},  {91, "1.6.3"},   {99, "15.6.1"}, {100, "15.6.1"},
      {117, "4.6.0"}, {126, "4.6.4"}, {128, "A.A.17"}, {131, "CA.d1"}, {135, "C.51.3"},
  };
  for (const auto& i : identifiers) EXPECT_EQ(display_code_identifier(i.code), i.text) << i.code;

  EXPECT_EQ(display_date_format_from_device(5), 6);
  EXPECT_EQ(display_date_format_from_device(6), 0);
  EXPECT_EQ(display_date_format_to_device<DisplayFormatInvalid>(6), 5);
  EXPECT_THROW(display_date_format_to_device<DisplayFormatInvalid>(0), DisplayFormatInvalid);
  EXPECT_THROW(display_date_format_to_device<DisplayFormatInvalid>(7), DisplayFormatInvalid);
  EXPECT_EQ(final_state_from_device(1), 2);
  EXPECT_EQ(final_state_to_device<DisplayFormatInvalid>(1), 0);
  EXPECT_EQ(measure_magnitude_from_device(4), 5);
  EXPECT_EQ(measure_magnitude_from_device(-1), 0);
  EXPECT_THROW(measure_magnitude_to_device<DisplayFormatInvalid>(6), DisplayFormatInvalid);
  EXPECT_EQ(relay_control_mode_from_device(6), 7);
  EXPECT_EQ(relay_control_mode_from_device(7), 0);
  EXPECT_EQ(relay_control_state_from_device(0), 2);  // disconnected, not connected
  EXPECT_EQ(relay_control_state_from_device(1), 1);
  EXPECT_EQ(relay_control_state_from_device(2), 3);
  EXPECT_EQ(relay_control_state_from_device(3), 0);
  EXPECT_EQ(relay_state_from_device(0), 2);
  EXPECT_EQ(relay_state_from_device(2), 0);
}

std::int32_t refusal_code(const std::function<void()>& run) {
  try {
    run();
  } catch (const sdk::jvx::JvxExceptions& e) {
    return static_cast<std::int32_t>(e.reason());
  }
  return -1;
}

EventThresholdEntry threshold(std::int32_t kind, float value, bool enabled = true) {
  EventThresholdEntry entry;
  entry.kind = kind;
  entry.value = value;
  entry.enabled = enabled;
  return entry;
}

TEST(EventThresholds, LimitsOfEachKindAndTheChecksBeforeAnyWrite) {
  struct Case {
    std::int32_t kind;
    float minimum, default_value, maximum;
  };
  const Case cases[] = {
      {0, 80, 100, 100},  {1, 10, 110, 120},      {2, 0, 30, 100},     {3, 0.03f, 0.1f, 1}, {5, 0.1f, 1, 5},
      {6, 30, 90, 65535}, {7, 165, 165, 220},     {8, 220, 275, 275},  {9, 132, 132, 220},  {10, 0, 1, 65535},
      {11, 0, 30, 100},   {12, 3.2f, 3.4f, 3.5f}, {14, 132, 132, 220}, {15, 220, 275, 275}, {16, 165, 165, 220},
  };
  for (const auto& c : cases) {
    auto entry = threshold(c.kind, 0);
    fill_threshold_limits(entry, 220.0f, 100.0f);
    EXPECT_FLOAT_EQ(entry.minimum, c.minimum) << c.kind;
    EXPECT_FLOAT_EQ(entry.default_value, c.default_value) << c.kind;
    EXPECT_FLOAT_EQ(entry.maximum, c.maximum) << c.kind;
  }

  ParamsEventsLimits limits;
  limits.thresholds_1 = {threshold(8, 0), threshold(17, 0)};
  EXPECT_EQ(refusal_code([&] { fill_params_events_limits(limits, 220.0f, 100.0f); }), kThresholdKindUnknownCode);
  EXPECT_FLOAT_EQ(limits.thresholds_1[0].maximum, 0.0f);  // nothing changed before the refusal
  limits.second_list = true;
  limits.thresholds_2 = {threshold(1, 0)};
  compute_event_limits(limits, 220.0f, 100.0f);
  EXPECT_FLOAT_EQ(limits.thresholds_2[0].maximum, 120.0f);

  auto over = threshold(8, 275.0f);
  fill_threshold_limits(over, 220.0f, 100.0f);
  EXPECT_NO_THROW(check_threshold_value(limits, over));  // bounds inclusive
  over.value = 220.0f;
  EXPECT_NO_THROW(check_threshold_value(limits, over));
  over.value = 275.1f;
  EXPECT_EQ(refusal_code([&] { check_threshold_value(limits, over); }), kThresholdOutOfLimitsCode);
  over.value = std::nanf("");
  EXPECT_EQ(refusal_code([&] { check_threshold_value(limits, over); }), kThresholdOutOfLimitsCode);
  EXPECT_EQ(refusal_code([&] { check_threshold_value(limits, threshold(8, 5.0f)); }), kThresholdInvalidCode);
  EXPECT_NO_THROW(check_threshold_value(limits, threshold(8, 5.0f, false)));  // disabled: not checked

  EventTimeoutEntry timeout;
  timeout.enabled = true;
  timeout.minimum = 1;
  timeout.maximum = 10;
  timeout.value = 11;
  EXPECT_TRUE(force_values(limits, true));
  EXPECT_TRUE(force_values(limits, false));  // stays set
  over.value = 1000.0f;
  EXPECT_NO_THROW(check_threshold_value(limits, over));  // forced
  EXPECT_EQ(refusal_code([&] { check_timeout_value(limits, timeout); }), kThresholdOutOfLimitsCode);
  timeout.value = 10;
  EXPECT_NO_THROW(check_timeout_value(limits, timeout));
  timeout.minimum = timeout.maximum = 0;
  EXPECT_EQ(refusal_code([&] { check_timeout_value(limits, timeout); }), kThresholdInvalidCode);
}

struct CannotSave : std::exception {};

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReportFiles, IndentedUtf8TextReplacedWholeOrNotAtAll) {
  char pattern[] = "/tmp/kit_report_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder(pattern);
  const std::string path = (folder / "report.json").string();

  nlohmann::json document;
  document["name"] = "Medi\xc3\xa7\xc3\xa3o";
  document["values"] = {1, 2};
  save_report_file<CannotSave>(document, path);
  EXPECT_EQ(file_text(path),
            "{\n    \"name\": \"Medi\xc3\xa7\xc3\xa3o\",\n    \"values\": [\n        1,\n        2\n    ]\n}\n");

  save_report_file<CannotSave>(nlohmann::json{{"second", true}}, path);  // replaces the first
  EXPECT_EQ(file_text(path), "{\n    \"second\": true\n}\n");

  // Invalid UTF-8 and a missing folder fail before the old file is touched.
  EXPECT_THROW(save_report_file<CannotSave>(nlohmann::json{{"bad", "\xff"}}, path), nlohmann::json::type_error);
  EXPECT_THROW(save_report_file<CannotSave>(document, (folder / "missing" / "r.json").string()), CannotSave);
  EXPECT_EQ(file_text(path), "{\n    \"second\": true\n}\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  std::filesystem::remove_all(folder);
}

enum class JvxUnity { kUnknown = 0, kWh = 1, kDay = 15, kWithout = 19 };
struct JvxValueUnity {
  std::string value;
  JvxUnity unity_ = JvxUnity::kUnknown;
  JvxUnity unity() const { return unity_; }
  void set_unity(JvxUnity u) { unity_ = u; }
  void set_value(const std::string& v) { value = v; }
};

TEST(ReplyFillers, JvxValueWithUnitReadsTheJvxCodeOfAJvxReadingOnly) {
  JvxValueUnity day;
  fill_jvx330_value_unity_proto(&day, ValueUnity{"3", 3, UnitSpace::Jvx});
  EXPECT_EQ(day.value, "3");
  EXPECT_EQ(day.unity(), JvxUnity::kDay);
  JvxValueUnity energy;
  to_value_unity_proto(&energy, ValueUnity{"12.5", 18, UnitSpace::Jvx});
  EXPECT_EQ(energy.unity(), JvxUnity::kWh);
  // Code 3 of the common space is M3, not a day: no Jvx unit claims it.
  JvxValueUnity common;
  common.set_unity(JvxUnity::kWithout);
  fill_jvx_value_unity_message(ValueUnity{"7", 3, UnitSpace::Common}, &common);
  EXPECT_EQ(common.unity(), JvxUnity::kUnknown);
  EXPECT_EQ(common.value, "7");
}

}  // namespace
