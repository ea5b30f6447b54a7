// The Tolm NG interface-class mixins over the real DlmsClient against the
// DLMS meter simulator on loopback TCP: the bytes each writer puts on the
// wire, what each reader makes of the meter's answers, and which failures
// become a reading's placeholder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/dlms_kit/object_failures.h"
#include "controller/tolm_ng/tolm_ng_classes.h"
#include "controller/tolm_ng/tolm_ng_exceptions.h"
#include "controller/tolm_ng/tolm_ng_registers.h"
#include "controller/tolm_ng/tolm_ng_service.h"
#include "dlms/dlms_exception.h"
#include "phy/phy_exceptions.h"
#include "sim_support.h"

namespace {

using namespace tvx::tolm_ng;
using dlms_classes_test::SimSession;
using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kImageSize = 0x80000;

json object(int class_id, const std::string& ln, const json& value) {
  return {{"class_id", class_id}, {"ln", ln}, {"value", value}};
}

json refused(int class_id, const std::string& ln, const json& value) {
  json row = object(class_id, ln, value);
  row["errors"] = {{"get", {{"2", 3}}}};  // read-write denied
  return row;
}

json meter_objects() {
  json objects = json::array();
  objects.push_back({{"class_id", 8},
                     {"ln", "0.0.1.0.0.255"},
                     {"start", "2024-03-05T07:08:09"},
                     {"attributes",
                      {{"3", {{"i16", -90}}},
                       {"5", {{"datetime", "2024-10-20T00:00:00"}}},
                       {"6", {{"datetime", "2025-02-16T00:00:00"}}},
                       {"8", {{"bool", true}}}}}});
  objects.push_back(
      {{"class_id", 5}, {"ln", "1.0.1.4.0.255"}, {"attributes", {{"8", {{"u32", 899}}}, {"9", {{"u16", 1}}}}}});
  // Data objects written by the writers, each holding a value of the type written.
  const std::vector<std::pair<const char*, json>> written = {
      {"1.0.133.135.0.255", {{"visible", ""}}}, {"1.0.161.128.0.255", {{"u8", 0}}},
      {"1.0.144.128.0.255", {{"u8", 0}}},       {"1.0.136.128.16.255", {{"u8", 0}}},
      {"1.0.136.128.7.255", {{"u8", 0}}},       {"0.0.96.2.238.255", {{"u8", 0}}},
      {"0.0.96.1.2.255", {{"visible", ""}}},    {"1.0.0.4.2.255", {{"u32", 0}}},
      {"1.0.31.128.93.255", {{"octets", ""}}},  {"0.0.96.2.163.255", {{"u16", 0}}},
  };
  for (const auto& [ln, value] : written) objects.push_back(object(1, ln, value));
  objects.push_back(object(1, "1.0.136.128.8.255", {{"u8", 0x35}}));
  objects.push_back(object(1, "1.0.136.128.13.255", {{"enum", 2}}));
  objects.push_back(object(1, "1.0.136.128.22.255", {{"u8", 1}}));
  objects.push_back(refused(1, "0.0.96.1.8.255", {{"octets", "55"}}));
  objects.push_back(refused(1, "1.0.31.128.76.255", {{"octets", "55"}}));
  objects.push_back(refused(1, "0.1.96.1.146.255", {{"octets", "55"}}));
  objects.push_back(refused(1, "0.0.96.2.196.255", {{"bool", true}}));
  objects.push_back(refused(1, "1.0.0.4.3.255", {{"u32", 1}}));
  objects.push_back(object(1, "1.0.0.4.5.255", {{"u32", 4294967295u}}));
  json crc = object(1, "0.0.96.2.147.255", {{"u32", 0}});
  crc["selected"] = true;
  crc["crc_image"] = {{"size", kImageSize}};
  objects.push_back(crc);
  // Register values for the getters.
  objects.push_back(object(3, "1.0.12.184.0.255", {{"u32", 23145}}));
  objects.push_back(object(3, "1.0.128.8.0.255", {{"u32", 7}}));
  objects.push_back(object(3, "1.0.15.7.0.255", {{"i32", -15}}));
  objects.push_back(object(3, "1.0.12.163.0.255", {{"u16", 300}}));
  objects.push_back(object(3, "1.0.11.130.0.255", {{"i16", -5}}));
  objects.push_back(object(3, "1.0.11.39.0.255", {{"u16", 123}}));
  objects.push_back(object(3, "1.0.12.39.0.255", {{"u16", 6000}}));
  objects.push_back(object(3, "1.0.134.7.0.255", {{"f32", 1.5}}));
  objects.push_back(object(3, "1.0.15.8.0.255", {{"f32", 1.5}}));
  objects.push_back(refused(3, "1.0.81.7.40.255", {{"u16", 1}}));
  objects.push_back(refused(3, "1.0.15.8.1.255", {{"u32", 1}}));
  objects.push_back(object(3, "1.0.81.7.51.255", {{"u16", 1205}}));
  objects.push_back(object(3, "1.0.0.9.12.255", {{"u16", 30}}));
  // Identification: a model that differs from "3Z4E0" only in letter case.
  objects.push_back(object(1, "0.0.96.1.137.255", {{"visible", "3z4e0"}}));
  objects.push_back(object(1, "0.0.96.1.0.255", {{"octets", "544E47"}}));
  objects.push_back(object(1, "0.0.96.1.146.255", {{"octets", "0A0B"}}));
  return {{"objects", objects}};
}

// The value of the simulator's nth "EVENT set ln=<ln> attr=<attr>" line.
std::string set_value(SimSession& session, const std::string& ln, int attribute = 2, std::size_t nth = 1) {
  const std::string prefix = "EVENT set ln=" + ln + " attr=" + std::to_string(attribute);
  if (session.sim.count(prefix, nth) < nth) return "";
  std::size_t seen = 0;
  for (const auto& line : session.sim.lines()) {
    if (line.rfind(prefix, 0) != 0 || ++seen != nth) continue;
    const auto at = line.find(" value=");
    return at == std::string::npos ? "" : line.substr(at + 7, line.find(' ', at + 7) - at - 7);
  }
  return "";
}

// The session's settings with the shortest wait for a silent meter.
sdk::dlms::DlmsClientSettings quick_settings() {
  sdk::dlms::DlmsClientSettings settings = SimSession::lls_settings();
  settings.set_response_timeout(1);
  return settings;
}

bool sent_contains(SimSession& session, const Bytes& needle) {
  const auto& hay = session.phy_listener->sent_bytes;
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

class TolmNgMixins : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.ready());
    client().connect();
  }
  sdk::dlms::DlmsClient& client() { return session.client(); }
  SimSession session{meter_objects(), true};
};

TEST_F(TolmNgMixins, WritersPutTheirValueOnTheWire) {
  TolmNgClass1 data(&client());
  TolmNgClass5 demand(&client());
  TolmNgClass8 clock(&client());
  data.exec_close_billing();
  data.clear_fraud_alarms();
  data.reset_power_quality_readings(19);
  data.set_digits_to_demand({6, 2});
  data.set_digits_to_energy({18, 1});  // the high bits of each field are dropped
  data.set_display_exhibition_type(2);
  data.set_installation_code("ABC");
  data.set_rtc_numerator(200);
  data.set_energy_register_mode({0x05, 0x01});
  data.set_display_update_interval(30);
  data.set_display_energy_units(3);
  demand.set_demand_interval(900);
  clock.set_gmt(-180);
  clock.set_gmt(60);
  clock.set_daylights_savings_enabled(1);
  const struct {
    const char* ln;
    int attribute;
    std::size_t nth;
    const char* value;
  } rows[] = {
      {"1.0.133.135.0.255", 2, 1, "0a083030303030303030"},
      {"1.0.161.128.0.255", 2, 1, "1101"},
      {"1.0.144.128.0.255", 2, 1, "1113"},
      {"1.0.136.128.16.255", 2, 1, "1162"},
      {"1.0.136.128.7.255", 2, 1, "1121"},
      {"0.0.96.2.238.255", 2, 1, "1102"},
      {"0.0.96.1.2.255", 2, 1, "0a03414243"},
      {"1.0.0.4.2.255", 2, 1, "06000000c8"},
      {"1.0.31.128.93.255", 2, 1, "09020501"},
      {"0.0.96.2.163.255", 2, 1, "12001e"},
      {"1.0.136.128.13.255", 2, 1, "1603"},
      {"1.0.1.4.0.255", 8, 1, "0600000384"},
      {"0.0.1.0.0.255", 3, 1, "10ff4c"},
      {"0.0.1.0.0.255", 3, 2, "10003c"},
      {"0.0.1.0.0.255", 8, 1, "0301"},
  };
  for (const auto& row : rows) EXPECT_EQ(set_value(session, row.ln, row.attribute, row.nth), row.value) << row.ln;
}

TEST_F(TolmNgMixins, AWrittenDateTimeLeavesTheDeviationUnspecified) {
  TolmNgClass8 clock(&client());
  DateTime moment{};
  moment.date = {2024, 7, 1, 1};
  moment.time = {12, 30, 0, 0};
  clock.set_date_time(moment);
  const std::string value = set_value(session, "0.0.1.0.0.255", 2);
  ASSERT_EQ(value.size(), 28u);
  EXPECT_EQ(value.substr(0, 12), "090c07e80701");
  EXPECT_EQ(value.substr(14), "0c1e0000800000");  // 12:30:00.00, deviation 8000, status 00
}

TEST_F(TolmNgMixins, RefusedArgumentsSendNothing) {
  TolmNgClass1 data(&client());
  TolmNgClass8 clock(&client());
  const auto before = session.phy_listener->sent;
  EXPECT_THROW(data.set_display_exhibition_type_from_display(2), TolmNgInvalidExhibitionTypeException);
  EXPECT_THROW(clock.set_daylights_savings_enabled(2), TolmNGErrorUnknownEnabledDisabledValue);
  EXPECT_EQ(session.phy_listener->sent, before);
  data.set_display_exhibition_type_from_display(1);
  EXPECT_EQ(set_value(session, "0.0.96.2.238.255"), "1101");
}

TEST_F(TolmNgMixins, ReadersAndTheirPlaceholders) {
  TolmNgClass1 data(&client());
  const IntegerDecimalDigits power = data.get_digits_to_power();
  EXPECT_EQ(power.integer, 3);
  EXPECT_EQ(power.decimal, 5);
  EXPECT_EQ(data.get_identifier_type(), 1);
  EXPECT_EQ(data.get_display_energy_units(), 2);  // an enum, through its text
  // Refused by the meter: each reader's placeholder.
  EXPECT_EQ(data.get_user_id(), "");
  EXPECT_EQ(data.get_pcb_number(), "NaN");
  EXPECT_EQ(data.get_header_firmware_version(), "-");
  EXPECT_FALSE(data.get_left_zeros_presentation());
  EXPECT_EQ(data.get_rtp_numerator_text(), "");
  EXPECT_EQ(data.get_rtc_denominator_text(), "4294967295");
  // Without a placeholder the refusal passes.
  EXPECT_THROW(data.get_rtp_numerator(), sdk::dlms::DlmsException);
  EXPECT_EQ(data.get_rtc_denominator(), 4294967295u);
}

TEST_F(TolmNgMixins, FirmwareCrcAsksItsRangeAfterTheSelector) {
  TolmNgClass1 data(&client());
  std::vector<std::uint8_t> image(0x7FFFB);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
  const auto expected = static_cast<std::uint32_t>(crc32(0L, image.data(), static_cast<uInt>(image.size())));
  EXPECT_EQ(data.get_meter_firmware_crc(0, 0x7FFFB), expected);
  // Attribute 2, access flag 1, selector 1, {double-long-unsigned 0, 0x7FFFB}.
  EXPECT_TRUE(sent_contains(
      session, {0x02, 0x01, 0x01, 0x02, 0x02, 0x06, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x07, 0xFF, 0xFB}));
  // A range past the image's end is refused by the meter.
  EXPECT_THROW(data.get_meter_firmware_crc(0, kImageSize + 1), sdk::dlms::DlmsException);
}

TEST_F(TolmNgMixins, DemandIntervalAndClockReadings) {
  TolmNgClass5 demand(&client());
  const ValueUnity interval = demand.get_demand_interval();
  EXPECT_EQ(interval.value, "14");  // 899 s in whole minutes
  EXPECT_EQ(interval.unity, kUnitMinute);
  TolmNgClass8 clock(&client());
  EXPECT_EQ(clock.get_gmt(), -90);
  EXPECT_EQ(clock.get_date_time_text().substr(0, 10), "05/03/2024");
  EXPECT_EQ(clock.get_daylights_savings_begin_text(), "20/10/2024 00:00:00");
  EXPECT_TRUE(clock.get_daylights_savings_enabled());
  TolmNgService service(client(), kTolmNgMeter);
  EXPECT_EQ(service.get_date_time().gmt, -1);  // -90 min truncates toward zero
  const TolmNgSummerTime summer = service.get_summer_time();
  EXPECT_EQ(summer.state, 1);
  EXPECT_EQ(summer.end.date.month, 2);
  service.set_demand_interval(255);
  EXPECT_EQ(set_value(session, "1.0.1.4.0.255", 8), "0600003bc4");  // 15300 s
}

TEST_F(TolmNgMixins, RegisterGettersByForm) {
  TolmNgClass3 registers(&client());
  const struct {
    const char* ln;
    RegisterForm form;
    const char* value;
    std::int32_t unity;
  } rows[] = {
      {"1.0.12.184.0.255", RegisterForm::Value, "231.45", kUnitV},
      {"1.0.128.8.0.255", RegisterForm::Value, "7", kUnitWh},
      {"1.0.15.7.0.255", RegisterForm::Text, "-1.5", kUnitW},
      {"1.0.12.163.0.255", RegisterForm::Raw, "300", kUnitSecond},
      {"1.0.11.130.0.255", RegisterForm::Raw, "-5", kUnitSecond},
      {"1.0.11.39.0.255", RegisterForm::Value, "12.3", kUnitPercent},
      {"1.0.12.39.0.255", RegisterForm::Value, "60.00", kUnitV},
      {"1.0.81.7.51.255", RegisterForm::TextDirect, "120.5", kUnitDegree},
      // A floating-point value does not scale; a refused register: "NaN", 21.
      {"1.0.134.7.0.255", RegisterForm::Text, "NaN", kUnitUnknown},
      {"1.0.81.7.40.255", RegisterForm::Text, "NaN", kUnitUnknown},
      {"1.0.81.7.40.255", RegisterForm::TextDirect, "NaN", kUnitUnknown},
  };
  for (const auto& row : rows) {
    const ValueUnity reading = registers.read_register(row.ln, row.form);
    EXPECT_EQ(reading.value, row.value) << row.ln;
    EXPECT_EQ(reading.unity, row.unity) << row.ln;
  }
  EXPECT_ANY_THROW(registers.read_register("1.0.15.8.0.255", RegisterForm::Value));  // float: no scaling
  EXPECT_THROW(registers.read_register("1.0.15.8.1.255", RegisterForm::Value), sdk::dlms::DlmsException);
  EXPECT_EQ(registers.read_long_unsigned("1.0.0.9.12.255"), 30);
}

TEST_F(TolmNgMixins, ASilentMeterIsNeverARegistersNaN) {
  session.open(quick_settings());
  client().connect();
  TolmNgClass3 registers(&client());
  ASSERT_EQ(session.sim.ask("FAULT silence:on=get,count=0", "OK"), "OK");
  EXPECT_THROW(registers.read_register("1.0.15.7.0.255", RegisterForm::Text), sdk::phy::PhyExceptionTimeout);
}

TEST_F(TolmNgMixins, HeaderFieldsAndTheirFixedTexts) {
  TolmNgService ng(client(), kTolmNgMeter);
  EXPECT_EQ(ng.get_header().model, "");  // nothing read before read_header
  ng.read_header();
  const TolmNgHeader& header = ng.get_header();
  EXPECT_EQ(header.date, "05/03/2024");
  EXPECT_EQ(header.time.size(), 8u);
  EXPECT_EQ(header.model, "3z4e0");
  EXPECT_EQ(header.model_code, 0);  // letter case counts
  EXPECT_EQ(header.serial_number, "TNG");
  EXPECT_EQ(header.version, "0A0B");
  EXPECT_EQ(header.firmware_version, "-");  // refused
  // The Tolm TM reads both versions from 1.1.0.2.0.255, which this meter
  // lacks: both empty, the rest read as on a Tolm NG.
  TolmTmService tm(client());
  tm.read_header();
  EXPECT_EQ(tm.get_header().version, "");
  EXPECT_EQ(tm.get_header().firmware_version, "");
  EXPECT_EQ(tm.get_header().serial_number, "TNG");
  EXPECT_EQ(tm.get_meter_type(), kTolmTmMeter);
}

TEST_F(TolmNgMixins, RegisterModeTypeByPreset) {
  TolmNgService service(client(), kTolmNgMeter);
  TolmNgClass1 data(&client());
  EXPECT_EQ(service.get_register_mode(), 0);  // an empty octet-string
  const std::vector<std::uint8_t> bidirectional = {0x05, 0x01, 0x04, 0x05, 0x50, 0x01, 0x04, 0x10, 0x40, 0x01, 0x04};
  data.set_energy_register_mode(bidirectional);
  EXPECT_EQ(service.get_register_mode(), 2);
  data.set_energy_register_mode({0x05, 0x01, 0x00, 0x05, 0x50, 0x01, 0x00, 0x00, 0x40, 0x01, 0x00});
  EXPECT_EQ(service.get_register_mode(), 3);
  data.set_energy_register_mode({0x05, 0x01, 0x04, 0x05, 0x50, 0x01, 0x04, 0x10, 0x40, 0x01, 0x05});
  EXPECT_EQ(service.get_register_mode(), 0);  // eleven bytes of no preset
  data.set_energy_register_mode({bidirectional.begin(), bidirectional.end() - 1});
  EXPECT_EQ(service.get_register_mode(), 0);  // ten bytes
}

TEST(TolmNgConnection, ASecondConnectSendsNothingAndATimedOutOneCanBeRetried) {
  SimSession session{meter_objects(), true};
  ASSERT_TRUE(session.ready());
  session.open(quick_settings());
  TolmNgService service(session.client(), kTolmNgMeter);
  ASSERT_EQ(session.sim.ask("FAULT silence:on=aare,count=0", "OK"), "OK");
  EXPECT_THROW(service.connect(), sdk::phy::PhyExceptionTimeout);
  ASSERT_EQ(session.sim.ask("CLEAR", "OK"), "OK");
  service.connect();  // the time-out left the service unconnected
  const auto sent = session.phy_listener->sent;
  service.connect();
  EXPECT_EQ(session.phy_listener->sent, sent);
  EXPECT_EQ(service.get_date_time().gmt, -1);
  service.disconnect();
  service.disconnect();  // the link is gone already: returns normally
}

TEST(TolmNgFirmwareCrc, AnAnswerOfAnotherTypeIsCode5) {
  json crc = object(1, "0.0.96.2.147.255", {{"u16", 1}});
  crc["selected"] = true;  // no image: the stored value whatever the range
  SimSession session{json{{"objects", json::array({crc})}}, true};
  ASSERT_TRUE(session.ready());
  session.client().connect();
  TolmNgClass1 data(&session.client());
  try {
    data.get_meter_firmware_crc(0, 0x7FFFF);
    ADD_FAILURE() << "a long-unsigned taken for the CRC";
  } catch (const sdk::dlms::DlmsException& failure) {
    EXPECT_EQ(failure.code(), 5);
  }
}

TEST(TolmNgIdentity, ModelCodesAndTheCrcRange) {
  const std::vector<std::pair<std::string, int>> models = {
      {"1Z2I0", 1}, {"1Z3I0", 2}, {"2V3E0", 3}, {"3D4O0", 4},  {"2R3E0", 5},
      {"3Z4E0", 6}, {"3V4O0", 7}, {"3z4e0", 0}, {"1Z2I0 ", 0}, {"", 0},
  };
  for (const auto& [model, code] : models) EXPECT_EQ(parse_model_code(model), code) << '"' << model << '"';
  EXPECT_EQ(firmware_crc_length("XR44176V02R001M007(24020417)"), 0x7FFFBu);
  EXPECT_EQ(firmware_crc_length("XR44173V03R001M008 and more"), 0x7FFFBu);  // the first 18 characters decide
  EXPECT_EQ(firmware_crc_length("XR44173V03R001M00"), 0x7FFFFu);
  EXPECT_EQ(firmware_crc_length("XR44176V02R001M009(24020417)"), 0x7FFFFu);
}

// ---- tables without a meter ----

TEST(TolmNgPlaceholders, OnlyTheObjectsOwnFailureGivesThePlaceholder) {
  using tvx::dlms_kit::read_or;
  const auto placeholder = [] { return std::string("NaN"); };
  const auto raising = [](auto failure) { return [failure]() -> std::string { throw failure; }; };
  // The meter's refusal of the object and a value that does not decode.
  EXPECT_EQ(read_or<std::string>(raising(sdk::dlms::DlmsException::from_data_access_result(3)), placeholder), "NaN");
  EXPECT_EQ(read_or<std::string>(raising(sdk::dlms::DlmsException(sdk::dlms::kInvalidTag)), placeholder), "NaN");
  EXPECT_EQ(read_or<std::string>(raising(sdk::dlms::DlmsParserInternalError()), placeholder), "NaN");
  // A silent or lost link, a cancelled call, a refused association pass.
  EXPECT_THROW(read_or<std::string>(raising(sdk::phy::PhyExceptionTimeout()), placeholder),
               sdk::phy::PhyExceptionTimeout);
  EXPECT_THROW(read_or<std::string>(raising(sdk::phy::PhyExceptionCancelled()), placeholder),
               sdk::phy::PhyExceptionCancelled);
  EXPECT_THROW(read_or<std::string>(raising(sdk::dlms::DlmsException(9)), placeholder), sdk::dlms::DlmsException);
}

TEST(TolmNgTables, UnitNamesAndDescriptorMakers) {
  EXPECT_EQ(tolm_ng_unity_name(0), "A");
  EXPECT_EQ(tolm_ng_unity_name(19), "STATUS");
  EXPECT_EQ(tolm_ng_unity_name(20), "WITHOUT_UNITY");
  EXPECT_EQ(tolm_ng_unity_name(21), "UNKNOWN_UNITY");
  EXPECT_EQ(tolm_ng_unity_name(-1), "UNKNOWN_UNITY");

  EXPECT_EQ(register_makers().size(), 68u);
  EXPECT_EQ(register_getters().size(), 70u);
  const auto hour = make_register_descriptor("1.0.12.198.0.255");
  EXPECT_EQ(hour->first, kUnitSecond);
  EXPECT_EQ(hour->second, 3600);
  EXPECT_EQ(make_register_descriptor("1.0.12.198.0.101")->second, 1);
  // Two records of one maker are two objects with equal descriptors.
  const auto again = make_register_descriptor("1.0.12.198.0.255");
  EXPECT_NE(again.get(), hour.get());
  EXPECT_EQ(again->descriptor->class_id(), 3);
  EXPECT_EQ(again->descriptor->logical_name(), hour->descriptor->logical_name());
  EXPECT_THROW(make_register_descriptor("1.0.1.8.5.255"), std::invalid_argument);

  EXPECT_EQ(data_descriptor_rows().size(), 33u);
  EXPECT_EQ(make_data_descriptor("0.0.96.10.2.255")->first, kUnitStatus);
  EXPECT_EQ(make_data_descriptor("1.0.12.204.0.107")->first, kUnitDateTime);
  EXPECT_EQ(make_data_descriptor("1.0.12.204.0.107")->second, 1);
  const auto clock = make_clock_time_descriptor();
  EXPECT_EQ(clock->descriptor->class_id(), 8);
  EXPECT_EQ(clock->first, kUnitDateTime);
}

TEST(TolmNgTables, RegisterObjectListInMemberOrder) {
  TolmNgClass3 registers(nullptr);
  ASSERT_EQ(registers.logical_names().size(), 131u);
  EXPECT_EQ(registers.logical_names().front(), "1.0.136.128.15.255");
  EXPECT_EQ(registers.logical_names()[6], "1.0.32.25.0.255");
  EXPECT_EQ(registers.logical_names()[118], "1.0.12.43.0.255");
  EXPECT_EQ(registers.logical_names().back(), "1.0.12.155.0.255");
  EXPECT_EQ(registers.class_id(), 3);
}

}  // namespace
