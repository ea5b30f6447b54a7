// The kit's converters, writers and maps, case by case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "call/hdlc_exception_result.h"
#include "controller/dlms_kit/alarm_event_keys.h"
#include "controller/dlms_kit/attribute_descriptor.h"
#include "controller/dlms_kit/code_maps.h"
#include "controller/dlms_kit/data_helpers.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/kit_errors.h"
#include "controller/dlms_kit/power_quality_values.h"
#include "controller/dlms_kit/register_objects.h"
#include "controller/dlms_kit/reply_fillers.h"
#include "controller/dlms_kit/value_unity.h"
#include "controller/dlms_kit/value_writers.h"
#include "dlms/dlms_exception.h"
#include "utils/calendar.h"

namespace {

using namespace tvx::dlms_kit;
using Bytes = std::vector<std::uint8_t>;

Bytes written(const sdk::dlms::DlmsWriter& writer) {
  std::uint8_t storage[256];
  sdk::dlms::DlmsSerializer serializer(storage, sizeof storage);
  writer(serializer);
  return serializer.bytes();
}

TEST(ValueWriters, ScaledFloatsRoundHalfAwayFromZeroAndRefuseWhatDoesNotFit) {
  struct Case {
    float value;
    Bytes bytes;
  };
  const Case fits[] = {
      {12.349f, {0x12, 0x04, 0xD3}},  // 1234.9 rounds to 1235
      {1.05f, {0x12, 0x00, 0x69}},    // 105, not the truncated 104
      {-0.004f, {0x12, 0x00, 0x00}},
      {655.35f, {0x12, 0xFF, 0xFF}},
  };
  for (const auto& c : fits) EXPECT_EQ(written(float_hundredths_writer(c.value)), c.bytes) << c.value;
  EXPECT_EQ(written(float_tenths_writer(6553.5f)), (Bytes{0x12, 0xFF, 0xFF}));

  const float refused[] = {700.0f, 655.36f, -0.01f, std::nanf(""), std::numeric_limits<float>::infinity()};
  for (float value : refused) EXPECT_THROW(float_hundredths_writer(value), DlmsKitErrorValueOutOfRange) << value;
  EXPECT_THROW(hundredths_writer(42949673u), DlmsKitErrorValueOutOfRange);
  EXPECT_EQ(written(hundredths_writer(42949672u)), (Bytes{0x06, 0xFF, 0xFF, 0xFF, 0xA0}));
  EXPECT_THROW(hundredths64_writer(std::numeric_limits<std::uint64_t>::max() / 100 + 1), DlmsKitErrorValueOutOfRange);
}

TEST(ValueWriters, DigitsPackIntoOneByteAndStructuresCountTheirElements) {
  EXPECT_EQ(written(digits_writer(6, 2)), (Bytes{0x11, 0x62}));
  EXPECT_THROW(digits_writer(6, 16), DlmsKitErrorValueOutOfRange);
  EXPECT_THROW(digits_writer(16, 0), DlmsKitErrorValueOutOfRange);

  const auto inner = [](sdk::dlms::DlmsSerializer& s) {
    s.write_unsigned(1);
    s.write_long_unsigned(2);
    s.write_boolean(true);
  };
  EXPECT_EQ(written(structure_writer(inner)), (Bytes{0x02, 0x03, 0x11, 0x01, 0x12, 0x00, 0x02, 0x03, 0x01}));
  EXPECT_TRUE(written(write_nothing_writer()).empty());
  // A writer runs as often as the client asks and writes the same bytes.
  const auto once = visible_string_writer("AB");
  EXPECT_EQ(written(once), written(once));
}

TEST(AttributeDescriptor, RefusesBadLogicalNamesAndKeepsTheTwoIntegers) {
  const auto holder = make_attribute_descriptor(0x10003, "1.0.1.8.0.255", 2, 13, 10);
  EXPECT_EQ(holder->descriptor->class_id(), 3);  // the low 16 bits
  EXPECT_EQ(holder->descriptor->logical_name_text(), "1.0.1.8.0.255");
  EXPECT_EQ(holder->descriptor->index(), 2);
  EXPECT_EQ(holder->first, 13);
  EXPECT_EQ(holder->second, 10);

  EXPECT_THROW(make_attribute_descriptor(1, "0.0.1.0.0", 2, 0, 0), sdk::dlms::DLMSErrorOBISMustHave6BytesException);
  for (const char* bad : {"0.0.1.0.0.256", "0.0.x.0.0.255", "0.0.-1.0.0.255"}) {
    EXPECT_ANY_THROW(make_attribute_descriptor(1, bad, 2, 0, 0)) << bad;
  }
  // Two holders are two records.
  auto a = make_attribute_descriptor(1, "0.0.1.0.0.255", 2, 0, 0);
  const auto b = make_attribute_descriptor(1, "0.0.1.0.0.255", 2, 0, 0);
  a.reset();
  EXPECT_EQ(b->descriptor->logical_name_text(), "0.0.1.0.0.255");
}

TEST(AttributeDescriptor, CaptureObjectMatchesOnClassNameAndAttribute) {
  const auto holder = make_attribute_descriptor(3, "1.0.1.8.0.255", 2, 0, 0);
  const sdk::dlms::CosemAttributeDescriptor& d = *holder->descriptor;
  EXPECT_TRUE(capture_object_matches_descriptor({3, "1.0.1.8.0.255", 2, 0}, d));
  EXPECT_FALSE(capture_object_matches_descriptor({3, "1.0.1.8.0.255", 3, 0}, d));
  EXPECT_FALSE(capture_object_matches_descriptor({4, "1.0.1.8.0.255", 2, 0}, d));
  EXPECT_FALSE(capture_object_matches_descriptor({3, "1.0.2.8.0.255", 2, 0}, d));
}

TEST(UnitSpaces, OneIntegerMeansWhatItsSpaceSays) {
  struct Case {
    std::int32_t code;
    UnitSpace space;
    const char* name;
    sdk::UnityProto common;
  };
  const Case cases[] = {
      {3, UnitSpace::Jvx, "DAY", sdk::DAY},
      {3, UnitSpace::Common, "M3", sdk::M3},
      {13, UnitSpace::Tolm, "DAY_UNITY", sdk::DAY},
      {20, UnitSpace::Jvx, "KWH", sdk::KWH},
      {7, UnitSpace::Common, "KWH", sdk::KWH},
      {0, UnitSpace::Tolm, "KVARH", sdk::UNITY_KVARH},
      {38, UnitSpace::Jvx, "WITHOUT_UNITY", sdk::WITHOUT_UNITY},
      {39, UnitSpace::Jvx, "UNKNOWN_UNITY", sdk::UNKNOWN_UNITY},
      {17, UnitSpace::Tolm, "UNKNOWN_UNITY", sdk::UNKNOWN_UNITY},
      {23, UnitSpace::Common, "UNKNOWN_UNITY", sdk::UNKNOWN_UNITY},
      {23, UnitSpace::Property, "STATUS", sdk::STATUS},
      {17, UnitSpace::Property, "DATE_TIME", sdk::DATE_TIME},
      {-1, UnitSpace::Jvx, "UNKNOWN_UNITY", sdk::UNKNOWN_UNITY},
      {21, UnitSpace::Jvx, "UNKNOWN_UNITY", sdk::UNKNOWN_UNITY},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unit_name(c.code, c.space), c.name) << c.code;
    EXPECT_EQ(to_common_unity({"1", c.code, c.space}), c.common) << c.code;
  }
  EXPECT_EQ(unit_code_to_text(37), "UNKNOWN_UNITY");
  EXPECT_EQ(nan_value(UnitSpace::Jvx).unity, 39);
  EXPECT_EQ(nan_value(UnitSpace::Tolm).unity, 17);
}

TEST(ReplyFillers, ValueWithUnitTexts) {
  sdk::ValueUnityProto out;
  fill_value_unity_u8(7, 7, &out);
  EXPECT_EQ(out.value(), "7");
  EXPECT_EQ(out.unity(), sdk::KWH);
  fill_value_unity_u32(4294967295u, 10, &out);
  EXPECT_EQ(out.value(), "4294967295");
  EXPECT_EQ(out.unity(), sdk::HZ);
  fill_value_unity_scaled(1.5f, 1000, 11, &out);
  EXPECT_EQ(out.value(), "1.500");
  fill_value_unity_scaled(1.5f, 5, 11, &out);
  EXPECT_EQ(out.value(), "1.5");
  fill_value_unity_proto({"12.5", 3, UnitSpace::Jvx}, &out);
  EXPECT_EQ(out.unity(), sdk::DAY);
  EXPECT_STREQ(decimal_format_map(10000), "{:1.4f}");
  EXPECT_STREQ(decimal_format_map(1), "{:1.1f}");
}

TEST(ReplyFillers, DateTimeFillsTheValidHalfWhenTheOtherIsInvalid) {
  sdk::bytes::SdkDateTime impossible_date = sdk::utils::make_date_time(2024, 2, 28, 10, 20, 30, 0);
  impossible_date.date.day = 30;
  sdk::DateTimeProto out;
  fill_date_time_proto(impossible_date, &out);
  EXPECT_EQ(out.date().day() + out.date().month() + out.date().year(), "DDMMYYYY");
  EXPECT_EQ(out.time().hour() + out.time().minute() + out.time().second(), "102030");

  sdk::bytes::SdkDateTime bad_hour = sdk::utils::make_date_time(2024, 12, 25, 0, 0, 0, 0);
  bad_hour.time.hour = 24;
  fill_date_time_proto(bad_hour, &out);
  EXPECT_EQ(out.date().day() + out.date().month() + out.date().year(), "25122024");
  EXPECT_EQ(out.time().hour() + out.time().minute() + out.time().second(), "hhmmss");

  sdk::DateMDHourProto md;
  fill_date_md_hour_proto(sdk::utils::make_date_time(2024, 3, 7, 5, 0, 0, 0), &md);
  EXPECT_EQ(md.date().day() + md.date().month() + md.hour(), "070305");
}

TEST(ReplyFillers, FlagConventionsAndCase) {
  const std::pair<std::uint8_t, std::int32_t> strict[] = {{1, 1}, {0, 2}, {2, 0}, {255, 0}};
  for (const auto& [flag, proto] : strict) EXPECT_EQ(flag_to_enabled_disabled_proto(flag), proto);
  EXPECT_EQ(nonzero_flag_to_enabled_disabled_proto(2), 1);
  EXPECT_EQ(nonzero_flag_to_enabled_disabled_proto(0), 2);
  const std::pair<std::int32_t, std::uint8_t> back[] = {{1, 1}, {2, 0}, {0, 2}, {7, 2}};
  for (const auto& [proto, flag] : back) EXPECT_EQ(enabled_disabled_proto_to_flag(proto), flag);
  EXPECT_EQ(to_upper_copy("ab-Cz\xC3\xA9"), "AB-CZ\xC3\xA9");
  EXPECT_EQ(to_lower_copy("AB-Cz"), "ab-cz");
}

struct FakeHeader {
  std::string fields[5];
  bool touched = false;
  void set_date(const std::string& v) { fields[0] = v, touched = true; }
  void set_time(const std::string& v) { fields[1] = v; }
  void set_model(const std::string& v) { fields[2] = v; }
  void set_serial_number(const std::string& v) { fields[3] = v; }
  void set_version(const std::string& v) { fields[4] = v; }
};

TEST(ReplyFillers, HeaderCopiesTheFiveTextsEvenEmpty) {
  FakeHeader out;
  fill_header_proto(MeterHeaderTexts{"01/02/2024", "10:00:00", "M", "123", "V1"}, &out);
  EXPECT_EQ(out.fields[3], "123");
  EXPECT_EQ(out.fields[4], "V1");
  FakeHeader empty;
  fill_header_proto(MeterHeaderTexts{}, &empty);
  EXPECT_TRUE(empty.touched);
}

TEST(HdlcExceptionResult, CodesTwoToTenMoveUpByOne) {
  using Proto = tvx::dlms::link_layer::HdlcExceptionProto;
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 3}, {5, 6}, {9, 10}, {10, 11}, {11, 0}, {255, 0}};
  for (const auto& [code, result] : cases) {
    Proto out;
    EXPECT_EQ(tvx::call::fill_hdlc_exception_proto(out, code).result(), result) << code;
  }
}

TEST(VoltageLimits, ClassChosenByTheCallerAndRefusals) {
  const auto limits = compute_voltage_limits(220.0f, 0, 1, 1);
  EXPECT_FLOAT_EQ(limits.reference, 220.0f);
  EXPECT_FLOAT_EQ(limits.pr_sup, 233.0f);
  EXPECT_FLOAT_EQ(limits.hysteresis, 4.4f);
  const auto packed = pack_voltage_limits(limits, 12);
  EXPECT_FLOAT_EQ(packed[0].value, 220.0f);
  EXPECT_FLOAT_EQ(packed[1].value, 233.0f);
  EXPECT_EQ(packed[8].unit, 12);
  EXPECT_EQ(packed[8].present, 1);
  EXPECT_THROW(compute_voltage_limits(std::nanf(""), 0, 1, 1), DlmsKitErrorValueOutOfRange);
  EXPECT_THROW(compute_voltage_limits(std::numeric_limits<float>::infinity(), 3, 1, 1), DlmsKitErrorValueOutOfRange);
  EXPECT_THROW(compute_voltage_limits(220.0f, 4, 1, 1), DlmsKitErrorValueOutOfRange);
  EXPECT_THROW(compute_voltage_limits(220.0f, 0, 1, 0), DlmsKitErrorValueOutOfRange);
}

TEST(EnergyRegisterMode, PatternsDirectionsAndLength) {
  const Bytes unidirectional = {0x05, 0x05, 0x00, 0x05, 0x50, 0x11, 0x00, 0x00, 0x44, 0x05, 0x00};
  const Bytes bidirectional = {0x05, 0x01, 0x04, 0x05, 0x50, 0x01, 0x04, 0x10, 0x40, 0x01, 0x04};
  EXPECT_EQ(decode_energy_register_mode(unidirectional).type, 1);
  EXPECT_EQ(decode_energy_register_mode(unidirectional).active_energy_direct, 0);
  EXPECT_EQ(decode_energy_register_mode(unidirectional).reactive_energy_ind_direct, 0);  // 0x11: two bits
  const auto bi = decode_energy_register_mode(bidirectional);
  EXPECT_EQ(bi.type, 2);
  EXPECT_EQ(bi.active_energy_direct, 1);
  EXPECT_EQ(bi.reactive_energy_direct, 3);
  EXPECT_EQ(bi.reactive_energy_ind_direct, 1);
  EXPECT_EQ(bi.reactive_energy_cap_reverse, 3);
  EXPECT_EQ(bi.reactive_energy_ind_reverse, 5);
  EXPECT_EQ(bi.reactive_energy_cap_direct, 7);
  Bytes changed = bidirectional;
  changed[1] = 0x04;
  EXPECT_EQ(decode_energy_register_mode(changed).type, 0);
  EXPECT_EQ(decode_energy_register_mode(changed).active_energy_direct, 3);
  const Bytes short_mode(bidirectional.begin(), bidirectional.begin() + 6);
  EXPECT_THROW(decode_energy_register_mode(short_mode), sdk::dlms::DlmsParserInternalError);
}

// Python's zlib (an independent implementation) inflates what we deflate.
std::string inflated_by_python(const std::string& stream) {
  char name[] = "/tmp/dlms_kit_zlib_XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  std::ofstream(name, std::ios::binary) << stream;
  const std::string command = std::string(
                                  "/usr/bin/python3 -c \"import sys,zlib;sys.stdout.buffer.write(zlib."
                                  "decompress(open(sys.argv[1],'rb').read()))\" ") +
                              name;
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  std::remove(name);
  return out;
}

TEST(ZlibCompress, PythonInflatesItBack) {
  std::string image;
  for (int i = 0; i < 200000; ++i) image.push_back(static_cast<char>((i * 7919) % 251));
  for (const std::string& input : {std::string(), std::string("firmware"), image}) {
    const std::string stream = zlib_compress(input);
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0xDA);  // best compression
    EXPECT_EQ(inflated_by_python(stream), input) << input.size();
  }
  EXPECT_EQ(zlib_compress("").size(), 8u);
}

}  // namespace

namespace {

using tvx::dlms_kit::UnitSpace;

TEST(CodeMaps, TotalMapsGiveTheUnknownValueOutsideTheirTables) {
  using namespace tvx::dlms_kit;
  struct Case {
    const char* name;
    std::int32_t got;
    std::int32_t want;
  };
  const Case cases[] = {
      {"baud 9", baud_rate_code_to_proto(9), 10},
      {"baud 10", baud_rate_code_to_proto(10), 0},
      {"period 2400", billing_period_to_proto(2400), 8},
      {"period 3600", billing_period_to_proto(3600), 0},
      {"flag 2", enabled_flag_to_proto(2), 1},
      {"flag 0", enabled_flag_to_proto(0), 2},
      {"interval 45", reactive_interval_to_proto(45), 0},
      {"interval 120", reactive_interval_to_proto(120), 3},
      {"log info 1", permanent_log_info_to_proto(1), 0},
      {"log info 101", permanent_log_info_to_proto(101), 100},
      {"log info 102", permanent_log_info_to_proto(102), 0},
      {"log info 103", permanent_log_info_to_proto(103), 101},
      {"log command 2", permanent_log_command_to_proto(2), 3},
      {"log command 32", permanent_log_command_to_proto(32), 0},
      {"jvx unit 18", jvx_unit_code_to_proto(18), 1},
      {"jvx unit 20", jvx_unit_code_to_proto(20), 18},
      {"jvx unit 38", jvx_unit_code_to_proto(38), 19},
      {"jvx unit 19", jvx_unit_code_to_proto(19), 0},
      {"jvx unit 39", jvx_unit_code_to_proto(39), 0},
      {"jvx unit 3", jvx_unit_code_to_proto(3), 15},
      {"voltage A 4", static_cast<std::int32_t>(reference_voltage_a_from_proto(4)), 13800},
      {"voltage A 10", static_cast<std::int32_t>(reference_voltage_a_from_proto(10)), 0},
      {"voltage B 11", reference_voltage_b_from_proto(11), 440},
      {"condition from 0", reactive_condition_from_proto(0), 0},
      {"condition from 7", reactive_condition_from_proto(7), 6},
      {"topology from 0", link_topology_from_proto(0), 3},
      {"uo type from 6", user_output_type_from_proto(6), 5},
      {"DT8", day_table_from_text("DT8"), 8},
      {"dt1", day_table_from_text("dt1"), 0},
      {" DT1", day_table_from_text(" DT1"), 0},
      {"T5", tariff_turn_from_text("T5"), 0},
      {"ENABLED", enabled_disabled_from_text("ENABLED"), 1},
      {"DISABLED uo", user_output_type_from_text("DISABLED"), 1},
      {"REACTIVE_CONDITION_DISABLED", reactive_condition_from_text("REACTIVE_CONDITION_DISABLED"), 0},
      {"CONDITIONS_DISABLED", reactive_condition_from_text("CONDITIONS_DISABLED"), 1},
      {"plus one 41", enum_plus_one(41, 41), 42},
      {"plus one 42", enum_plus_one(42, 41), 0},
      {"alternate 3", enum_alternate_2_1(3), 2},
      {"pairs 4", enum_pairs_2_1(4), 1},
      {"1 to 13 of 14", convert_enum_1_to_13(14), 0},
      {"1 to 4 of 4", convert_enum_1_to_4(4), 4},
      {"same byte 4", enum_same_1_to_n_byte(4, 4), 4},
      {"status 0", voltage_interruption_status_code("0"), 1},
      {"status 1", voltage_interruption_status_code("1"), 2},
      {"status 01", voltage_interruption_status_code("01"), 0},
      {"status 2", voltage_interruption_status_code("2"), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_EQ(voltage_classification_text(4), "UNKNOWN_VOLTAGE_CLASSIFICATION");
  EXPECT_EQ(yes_no_text(2), "UNKNOWN_YES_NO_VALUE");
}

TEST(CodeMaps, ParameterFileDateAndTimeTexts) {
  using namespace tvx::dlms_kit;
  EXPECT_EQ(parse_par_full_date_params("25/12/2024"), (std::array<std::string, 3>{"25", "12", "2024"}));
  EXPECT_EQ(parse_par_full_date_params("25/12"),
            (std::array<std::string, 3>{"INVALID_DAY", "INVALID_MONTH", "INVALID_YEAR"}));
  EXPECT_EQ(parse_par_date_params("/3"), (std::array<std::string, 2>{"", "3"}));  // empty pieces kept
  EXPECT_EQ(parse_par_time_params("10:20:30"), (std::array<std::string, 2>{"INVALID_HOUR", "INVALID_MINUTE"}));
}

}  // namespace

namespace {

TEST(PowerQualityValues, LimitsOfTheSupplyKinds) {
  using namespace tvx::dlms_kit;
  struct Case {
    const char* name;
    PowerQualityValuesCtx selection;
    std::array<const char*, 7> bounds;  // pr_sup .. interruption
    const char* hysteresis;
    const char* reference;
    const char* threshold_end;
  };
  const Case cases[] = {
      {"B 127 V direct",
       PowerQualityValuesCtx::group_b(127, 1, 0, 0),
       {"135.00", "133.00", "117.00", "110.00", "140.00", "114.00", "89.00"},
       "2.54",
       "127.00",
       "91.00"},
      {"A 13.8 kV 115/13800",
       PowerQualityValuesCtx::group_a(13800, 115, 13800),
       {"121.00", "121.00", "107.00", "104.00", "127.00", "104.00", "81.00"},
       "2.30",
       "115.00",
       "83.00"},
  };
  for (const auto& c : cases) {
    const PowerQualityValuesInfos infos(c.selection);
    const ValueUnity* bounds[7] = {&infos.pr_sup,
                                   &infos.ad_sup,
                                   &infos.ad_inf,
                                   &infos.pr_inf,
                                   &infos.upper_purge_threshold,
                                   &infos.lower_purge_threshold,
                                   &infos.interruption_threshold};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(bounds[i]->value, c.bounds[i]) << c.name << " " << i;
    EXPECT_EQ(infos.pr_sup.unity, 12);
    EXPECT_EQ(infos.hysteresis.value, c.hysteresis) << c.name;
    EXPECT_EQ(infos.tf_dic_fic_dmic_hysteresis.value, c.hysteresis) << c.name;
    EXPECT_EQ(infos.reference_voltage.value, c.reference) << c.name;
    EXPECT_EQ(infos.tf_voltage_threshold_end.value, c.threshold_end) << c.name;
    EXPECT_EQ(infos.period.value, "10");
    EXPECT_EQ(infos.period.unity, 8);
    EXPECT_EQ(infos.number_of_intervals, "1008");
    EXPECT_EQ(infos.tf_long_duration_threshold, "180");
  }
  const PowerQualityValuesInfos b(PowerQualityValuesCtx::group_b(127, 1, 0, 0));
  EXPECT_EQ(b.pr_sup_percentage.value, "106.00");
  EXPECT_EQ(b.hysteresis_percentage.value, "2.00");
  EXPECT_EQ(b.hysteresis_percentage.unity, 9);
  const PowerQualityValuesInfos a230(PowerQualityValuesCtx::group_a(230000, 115, 230000));
  EXPECT_EQ(a230.pr_sup.value + a230.ad_inf.value + a230.pr_inf.value, "123.00109.00107.00");
  const PowerQualityValuesInfos odd(PowerQualityValuesCtx::group_a(5000, 1, 1));
  EXPECT_FALSE(odd.computed);
  EXPECT_TRUE(odd.pr_sup.value.empty());
}

TEST(PowerQualityValues, SelectionRefusals) {
  using namespace tvx::dlms_kit;
  EXPECT_THROW(PowerQualityValuesCtx::group_a(0, 0, 0), Jvx330ErrorYouMustSelectVoltageReference);
  EXPECT_THROW(PowerQualityValuesCtx::group_a(13800, 0, 1), Jvx330ErrorYouMustSelectNumeratorAndDenominator);
  EXPECT_THROW(PowerQualityValuesCtx::group_b(127, 2, 0, 1), Jvx330ErrorYouMustSelectNumeratorAndDenominator);
  EXPECT_NO_THROW(PowerQualityValuesCtx::group_b(127, 1, 0, 0));
  EXPECT_THROW(PowerQualityValuesCtx::group_b(0, 1, 1, 1), Jvx330ErrorYouMustSelectVoltageReference);
}

}  // namespace

namespace {

TEST(AlarmEventKeys, TheActionKeysOfEveryEvent) {
  using namespace tvx::dlms_kit;
  const auto& keys = alarm_event_action_keys();
  ASSERT_EQ(keys.size(), 298u);
  const auto count = [&](const std::string& prefix) {
    return std::count_if(keys.begin(), keys.end(), [&](const std::string& k) { return k.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("register_"), 100);
  EXPECT_EQ(count("report_"), 100);
  EXPECT_EQ(count("open_relay_"), 98);
  EXPECT_EQ(count("registers_"), 0);
  for (auto relay : kRelayEventNames) {
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "open_relay_" + std::string(relay)), 0) << relay;
  }
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  // "_" sorts after the letters within a run.
  const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
  EXPECT_LT(at("open_relay_parameters_reset"), at("open_relay_parameter_program"));
  EXPECT_LT(at("register_relay_local_desconnection"), at("register_relay_remote_connection"));
  EXPECT_LT(at("open_relay_brazil_tariff_program"), at(kOpenRelayIntervalEnabledKey.data()));
  EXPECT_LT(at(kOpenRelayIntervalValueKey.data()), at("open_relay_bypass_end"));
  EXPECT_EQ(kRelayEventNames[0], "relay_remote_desconnection");
}

}  // namespace

namespace {

TEST(RegisterObjectList, MembersFollowTheirRuleAndAreDistinct) {
  using namespace tvx::dlms_kit;
  EXPECT_EQ(std::set<std::string_view>(kRegisterObjectList.begin(), kRegisterObjectList.end()).size(), 131u);
  EXPECT_EQ(register_object(54), "1.0.72.223.0.255");
  EXPECT_EQ(register_object(kSyncPulsesIntervalMember), "1.0.0.3.139.255");
  EXPECT_EQ(register_object(kUndervoltageIntervalMember), "1.0.12.43.0.255");
  EXPECT_EQ(register_object(kDrpMember), "1.0.12.152.0.255");
  EXPECT_EQ(register_object(kDrcMember), "1.0.12.153.0.255");
  for (auto name : kRegisterObjectList) EXPECT_NO_THROW(sdk::dlms::Obis{std::string(name)}) << name;
}

}  // namespace

namespace {

TEST(DataHelpers, ConversionsOfTheDataWrappers) {
  using namespace tvx::dlms_kit;
  EXPECT_EQ(ip_text_to_hex("192.168.0.1"), "C0A80001");
  EXPECT_EQ(ip_text_to_hex("10.0.0.1"), "0A000001");
  EXPECT_EQ(ip_text_to_hex("1.2.3"), "010203");
  EXPECT_THROW(ip_text_to_hex("1.x.3"), std::invalid_argument);
  EXPECT_THROW(ip_text_to_hex("1.99999999999.3"), std::out_of_range);
  EXPECT_EQ(format_four_bytes("{:d}.{:d}.{:d}.{:d}", 192, 168, 0, 1), "192.168.0.1");
  const std::pair<std::uint8_t, std::pair<std::uint8_t, std::int32_t>> outputs[] = {
      {0, {0, 2}}, {2, {2, 2}}, {3, {3, 0}}, {5, {3, 1}}, {6, {4, 1}}, {7, {5, 3}}};
  for (const auto& [code, decoded] : outputs) EXPECT_EQ(decode_user_output_type(code), decoded) << int{code};
  EXPECT_EQ(decode_digits(0x62).integer, 6);
  EXPECT_EQ(decode_digits(0x62).decimal, 2);
  EXPECT_EQ(relay_status(1, false), 1);
  EXPECT_EQ(relay_status(2, true), 2);
  EXPECT_EQ(relay_status(0, false), 0);
  const std::pair<std::int32_t, std::int32_t> relay_states[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  for (const auto& [requested, device] : relay_states) EXPECT_EQ(relay_state_to_device(requested), device);
  const std::pair<float, const char*> two_decimals[] = {{0.0f, "0.00"},   {1.5f, "1.50"},     {2.675f, "2.67"},
                                                        {1.006f, "1.01"}, {-0.004f, "-0.00"}, {1234.5f, "1234.50"}};
  for (const auto& [value, text] : two_decimals) EXPECT_EQ(value_text_2(value), text) << value;
}

TEST(DataHelpers, MasksAreExactly32Bytes) {
  using namespace tvx::dlms_kit;
  std::vector<std::uint8_t> reply = {0x09, 0x20};
  for (int i = 0; i < 32; ++i) reply.push_back(static_cast<std::uint8_t>(i));
  sdk::dlms::DlmsParser good(reply.data(), static_cast<std::uint32_t>(reply.size()));
  EXPECT_EQ(read_32_byte_octet_string(good)[31], 31);
  std::vector<std::uint8_t> short_mask(reply.begin(), reply.end() - 1);
  short_mask[1] = 31;
  sdk::dlms::DlmsParser short_parser(short_mask.data(), static_cast<std::uint32_t>(short_mask.size()));
  EXPECT_THROW(read_32_byte_octet_string(short_parser), sdk::dlms::DlmsParserInternalError);
  std::vector<std::uint8_t> other = reply;
  other[0] = 0x0A;  // visible-string of 32
  sdk::dlms::DlmsParser other_parser(other.data(), static_cast<std::uint32_t>(other.size()));
  EXPECT_THROW(read_32_byte_octet_string(other_parser), sdk::dlms::DlmsParserInternalError);
}

}  // namespace
