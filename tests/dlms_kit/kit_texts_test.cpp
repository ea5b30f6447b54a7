// The kit's value texts, date-time texts and request date readers.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "controller/dlms_kit/named_maps.h"
#include "controller/dlms_kit/request_dates.h"
#include "controller/dlms_kit/tariff_calendar.h"
#include "controller/dlms_kit/value_texts.h"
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

}  // namespace
