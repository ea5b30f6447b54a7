// The interface classes and the Selvanto meter against the DLMS meter
// simulator, over the wrapper on loopback TCP.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>

#include "bytes/base64.h"
#include "dlms/classes/activity_calendar.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/firmware_images.h"
#include "dlms/classes/image_transfer.h"
#include "dlms/classes/profile_generic.h"
#include "dlms/firmware_package/read_tvx.h"
#include "dlms/selvanto/selvanto_meter.h"
#include "fake_client.h"
#include "sim_support.h"

namespace {

using namespace sdk::dlms;
using namespace sdk::dlms::classes;
using dlms_classes_test::RecordingSleeper;
using dlms_classes_test::SimSession;
using dlms_classes_test::TempJson;
using json = nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

const Obis kLoadProfile(1, 0, 99, 1, 0, 255);

std::string quarter_hour(int n) {
  char text[32];
  std::snprintf(text, sizeof text, "2024-01-%02dT%02d:%02d:00", 1 + n / 96, (n % 96) / 4, (n % 4) * 15);
  return text;
}

json profile_object(int rows) {
  json table = json::array();
  for (int n = 0; n < rows; ++n) {
    table.push_back({{{"datetime", quarter_hour(n)}}, {{"u32", 1000 + n}}, {{"u16", n % 65536}}});
  }
  return {{"class_id", 7},
          {"ln", "1.0.99.1.0.255"},
          {"capture_objects", {{8, "0.0.1.0.0.255", 2, 0}, {3, "1.0.1.8.0.255", 2, 0}, {3, "1.0.32.7.0.255", 2, 0}}},
          {"capture_period", 900},
          {"rows", table}};
}

sdk::bytes::SdkDateTime at(int n) {
  return sdk::bytes::make_date_time(2024, 1, static_cast<uint8_t>(1 + n / 96), static_cast<uint8_t>((n % 96) / 4),
                                    static_cast<uint8_t>((n % 4) * 15), 0, 0);
}

class StreamingListener : public ProfileGenericListener {
 public:
  bool on_data(ReplyBlocks& blocks) override {
    ++calls;
    const bool done = mode() == kModeBuffer ? on_buffer_block(blocks) : on_capture_objects_block(blocks);
    while (!rows().empty()) {
      streamed.push_back(rows().front());
      rows().pop_front();
    }
    return done;
  }
  Rows streamed;
  int calls = 0;
};

TEST(SimulatorEndToEnd, LoadProfileByDateRangeStreamsLikeTheCollectingRead) {
  SimSession session(json{{"meter", {{"block_size", 200}}}, {"objects", json::array({profile_object(300)})}});
  ASSERT_TRUE(session.ready());
  session.client().connect();
  const SelectiveAccessDateLimits range{at(50), at(249)};

  StreamingListener listener;
  ProfileGeneric streaming(kLoadProfile, &session.client(), &listener);
  streaming.read_buffer_to_listener(selectiveDateTime(range));
  ProfileGeneric collecting(kLoadProfile, &session.client(), nullptr);
  const Rows collected = collecting.read_buffer(selectiveDateTime(range));

  ASSERT_EQ(collected.size(), 200u);
  EXPECT_EQ(listener.streamed, collected);
  EXPECT_GE(listener.calls, 5);  // one call per GET block
  EXPECT_EQ(collected.front()[1], "1050");
  EXPECT_EQ(collected.back()[1], "1249");
  EXPECT_EQ(listener.entries(), 200u);
}

TEST(SimulatorEndToEnd, CaptureObjectsAndPeriodRoundTrip) {
  SimSession session(json{{"objects", json::array({profile_object(2)})}});
  ASSERT_TRUE(session.ready());
  session.client().connect();
  StreamingListener listener;
  ProfileGeneric profile(kLoadProfile, &session.client(), &listener);
  EXPECT_EQ(profile.read_capture_period(), 900u);
  profile.write_capture_period(300);
  EXPECT_EQ(profile.read_capture_period(), 300u);

  const std::vector<CaptureObject> columns{CaptureObject(8, "0.0.1.0.0.255", 2, 0),
                                           CaptureObject(3, "1.0.2.8.0.255", 2, 0)};
  profile.write_capture_objects(columns);
  const auto read_back = profile.read_capture_objects();
  EXPECT_EQ(std::vector<CaptureObject>(read_back.begin(), read_back.end()), columns);
  profile.read_capture_objects_to_listener();
  EXPECT_EQ(std::vector<CaptureObject>(listener.capture_objects().begin(), listener.capture_objects().end()), columns);
}

TEST(SimulatorEndToEnd, PassiveCalendarRoundTripsAcrossBlockBoundaries) {
  // Small GET blocks: seasons, weeks and days all cross block ends.
  SimSession session(json{{"meter", {{"block_size", 17}}},
                          {"objects", json::array({json{{"class_id", 20}, {"ln", "0.0.13.0.0.255"}}})}});
  ASSERT_TRUE(session.ready());
  session.client().connect();
  ActivityCalendar calendar(&session.client(), Obis(0, 0, 13, 0, 0, 255));

  CosemDateTime summer{0xFFFF, 10, 1, 3, 0, 0, 0, 0, 0};
  CosemDateTime winter{0xFFFF, 4, 1, 0xFF, 0, 0, 0, 0, 0};
  const std::vector<SeasonProfile> seasons{SeasonProfile("SUMMER", summer, "WK1"),
                                           SeasonProfile("WINTER-SEASON", winter, "WK2")};
  const std::vector<WeekProfile> weeks{WeekProfile("WK1", 1, 1, 1, 1, 1, 2, 3),
                                       WeekProfile("WK2", 2, 2, 2, 2, 2, 3, 3)};
  const std::vector<uint8_t> script{0, 0, 10, 0, 100, 255};
  const std::vector<DayProfile> days{
      DayProfile(1, {DayProfileAction(0x0000, script, 1), DayProfileAction(0x1E08, script, 2),
                     DayProfileAction(0x0012, script, 1)}),
      DayProfile(2, {DayProfileAction(0x0000, script, 3)}), DayProfile(3, {})};

  calendar.write_calendar_name_passive("TARIFF", 8);
  calendar.writeSeasonProfilePassive(seasons);
  calendar.writeWeekProfilePassive(weeks);
  calendar.writeDayProfilePassive(days);
  sdk::bytes::SdkDateTime when = sdk::bytes::make_date_time(2025, 1, 1, 0, 0, 0, 0);
  calendar.writeActivePassiveCalendarTime(when);

  EXPECT_EQ(calendar.read_calendar_name_passive(), "TARIFF");
  const auto seasons_back = calendar.read_season_profile_passive();
  ASSERT_EQ(seasons_back.size(), 2u);
  EXPECT_EQ(seasons_back[0].name(), "SUMMER");
  EXPECT_EQ(seasons_back[1].name(), "WINTER-SEASON");
  EXPECT_EQ(seasons_back[1].week_name(), "WK2");
  EXPECT_EQ(seasons_back[0].season_start().year, 0xFFFF);
  EXPECT_EQ(seasons_back[0].season_start().month, 10);
  EXPECT_EQ(seasons_back[0].season_start().day_of_week, 0xFF);
  const auto weeks_back = calendar.read_week_profile_passive();
  ASSERT_EQ(weeks_back.size(), 2u);
  EXPECT_EQ(weeks_back[0].name(), "WK1");
  EXPECT_EQ(weeks_back[0].saturday(), 2);
  EXPECT_EQ(weeks_back[1].sunday(), 3);
  const auto days_back = calendar.read_day_profile_passive();
  ASSERT_EQ(days_back.size(), 3u);
  ASSERT_EQ(days_back[0].day_schedule().size(), 3u);
  EXPECT_EQ(days_back[0].day_schedule()[1].start_time(), 0x1E08u);
  EXPECT_EQ(days_back[0].day_schedule()[1].script_selector(), 2);
  EXPECT_EQ(days_back[0].day_schedule()[1].script_logical_name(), script);
  EXPECT_TRUE(days_back[2].day_schedule().empty());
  EXPECT_EQ(calendar.read_activate_passive_calendar_time().date.year, 2025);
  EXPECT_THROW(calendar.read_season_profile_active(), DlmsExceptionActivityCalendarWithNoData);
}

// A firmware package as the maker's tool writes it: zlib, Base64, hash of the parameters.
std::string make_package(const std::string& image, bool damage_hash) {
  uLongf size = compressBound(image.size());
  std::string compressed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(image.data()),
            image.size(), 9);
  compressed.resize(size);
  std::map<std::string, std::string> parameters{{"FileType", "01"},
                                                {"EnType", "00"},
                                                {"CheckType", "02"},
                                                {"VerType", "V1.02"},
                                                {"Verification", "A1B2C3"},
                                                {"PublicKey", "KEY-1"},
                                                {"Firmware", sdk::utils::base64_encode(compressed)}};
  std::string hash = sdk::dlms::firmware_package::tvx_parameters_digest(parameters);
  if (damage_hash) hash[0] = hash[0] == 'A' ? 'B' : 'A';
  json document = {{"hashCode", hash}, {"meterLine", "NG"}, {"parameters", parameters}};
  return document.dump(2);
}

class ProgressLog : public ImageObserver {
 public:
  void on_progress(int32_t stage, int32_t transferred, int32_t total) override {
    reports.push_back({stage, transferred, total});
  }
  std::vector<std::array<int32_t, 3>> reports;
};

std::string write_temp(const std::string& text) {
  char name[] = "/tmp/dlms_classes_package_XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  std::ofstream(name) << text;
  return name;
}

TEST(SimulatorEndToEnd, ImageTransferOfABuiltPackageReportsTheProgressSequence) {
  SimSession session(
      json{{"objects", json::array({json{{"class_id", 18}, {"ln", "0.0.44.0.0.255"}, {"block_size", 64}}})}});
  ASSERT_TRUE(session.ready());
  std::string image(640, '\0');
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7);
  const std::string path = write_temp(make_package(image, false));
  sdk::tolm_ng::TolmNgFirmUpdtImage firmware(path);
  std::remove(path.c_str());
  EXPECT_EQ(firmware.size(), 640u);

  session.client().connect();
  RecordingSleeper sleeper;
  ProgressLog progress;
  ImageTransfer transfer(&session.client(), Obis(0, 0, 44, 0, 0, 255), &firmware, 4, sleeper);
  transfer.run(progress, "KEY-1");
  const std::vector<std::array<int32_t, 3>> expected{{1, 0, 10},  {2, 0, 10},  {3, 0, 10},  {3, 4, 10}, {3, 8, 10},
                                                     {4, 10, 10}, {5, 10, 10}, {6, 10, 10}, {7, 10, 10}};
  EXPECT_EQ(progress.reports, expected);
  EXPECT_EQ(sleeper.waits, (std::vector<long long>{90000, 120000}));
}

TEST(SimulatorEndToEnd, PackageWithAWrongHashIsRefusedBeforeAnyFrame) {
  SimSession session(json{{"objects", json::array({json{{"class_id", 18}, {"ln", "0.0.44.0.0.255"}}})}});
  ASSERT_TRUE(session.ready());
  const std::string path = write_temp(make_package(std::string(640, 'x'), true));
  EXPECT_THROW(sdk::tolm_ng::TolmNgFirmUpdtImage{path}, sdk::dlms::firmware_package::ReadTVXErrorHashMismatch);
  std::remove(path.c_str());
  EXPECT_EQ(session.phy_listener->sent, 0u);
}

json consumer_unit(const std::string& number, uint32_t energy) {
  json electric = {{"struct",
                    {{{"u16", 231}},
                     {{"u32", 1250}},
                     {{"u32", 28875}},
                     {{"u8", 3}},
                     {{"u8", 0x11}},
                     {{"u32", 40}},
                     {{"u32", 290}},
                     {{"u16", 98}},
                     {{"u16", 12}}}}};
  return {{"struct",
           {{{"visible", number}},
            {{"visible", "2.1"}},
            {{"u8", 4}},
            {{"u8", 1}},
            {{"u32", energy}},
            {{"u32", 0}},
            {{"u32", 1}},
            {{"u32", 2}},
            {{"u32", 3}},
            {{"u32", 4294967295u}},
            {{"array", {electric}}}}}};
}

TEST(SimulatorEndToEnd, SelvantoOperationsDecodeTheMeterObjects) {
  std::string alarms(64, '0');
  alarms.replace(0, 4, "0580");
  json objects = json::array({
      {{"class_id", 8}, {"ln", "0.0.1.0.0.255"}, {"start", "2024-05-06T07:08:09"}},
      {{"class_id", 1},
       {"ln", "0.0.96.2.187.255"},
       {"value",
        {{"struct",
          {{{"visible", "CPU-1.4"}},
           {{"visible", "SN42"}},
           {{"datetime", "2024-05-06T07:08:09"}},
           {{"u8", 1}},
           {{"u8", 2}},
           {{"u8", 3}},
           {{"u8", 4}},
           {{"u8", 0}}}}}}},
      {{"class_id", 1},
       {"ln", "0.0.96.2.197.255"},
       {"value",
        {{"struct",
          {{{"visible", "RC9"}},
           {{"visible", "3.3"}},
           {{"visible", "ABCD"}},
           {{"u32", 5}},
           {{"u32", 6}},
           {{"u32", 7}},
           {{"u8", 0x1F}}}}}}},
      {{"class_id", 3},
       {"ln", "1.4.5.7.128.255"},
       {"value", {{"array", {consumer_unit("M1", 12345), consumer_unit("M2", 100)}}}}},
      {{"class_id", 3},
       {"ln", "1.3.5.7.128.255"},
       {"value",
        {{"struct",
          {{{"datetime", "2024-05-06T07:08:09"}},
           {{"visible", "SN42"}},
           {{"u8", 2}},
           {{"u8", 0}},
           {{"u8", 0}},
           {{"u8", 1}},
           {{"array", {consumer_unit("M3", 1)}}}}}}}},
      {{"class_id", 1}, {"ln", "0.2.97.129.6.255"}, {"value", {{"octets", alarms}}}},
      {{"class_id", 1}, {"ln", "0.0.143.0.0.255"}, {"value", {{"visible", "HomeNet"}}}},
      {{"class_id", 1}, {"ln", "0.0.144.0.0.255"}, {"value", {{"visible", "pw"}}}},
      {{"class_id", 1}, {"ln", "2.2.11.128.0.255"}, {"value", {{"struct", {{{"u8", 0}}, {{"u8", 0}}}}}}},
      {{"class_id", 129}, {"ln", "0.0.146.129.16.255"}},
  });
  SimSession session(json{{"objects", objects}});
  ASSERT_TRUE(session.ready());
  sdk::selvanto::SelvantoMeter meter(&session.client());
  meter.connect();

  const auto cpu = meter.get_mass_cpu();
  EXPECT_EQ(cpu.program_version, "CPU-1.4");
  EXPECT_EQ(cpu.installation_type, 4);
  EXPECT_TRUE(cpu.error_flags.firmware_failure && cpu.error_flags.meter_invalid);  // inverted rule
  const auto rc = meter.get_mass_rc();
  EXPECT_EQ(rc.number_of_commands, 7u);
  EXPECT_FALSE(rc.error_flags.firmware_failure || rc.error_flags.meter_invalid);

  const auto units = meter.get_consumer_units();
  ASSERT_EQ(units.size(), 2u);
  const auto& m1 = units.front();
  EXPECT_EQ(m1.meter_number, "M1");
  EXPECT_FLOAT_EQ(m1.direct_active_energy.value, 123.45f);
  EXPECT_EQ(m1.direct_active_energy.unit, 7);
  EXPECT_NEAR(m1.reactive_energy_q4.value, 42949672.95, 1.0);
  ASSERT_EQ(m1.electric_units.size(), 1u);
  const auto& e = m1.electric_units.front();
  EXPECT_EQ(e.voltage.value, 231);
  EXPECT_FLOAT_EQ(e.current.value, 12.5f);
  EXPECT_TRUE(e.relay_state.reading_ok && e.relay_state.with_voltage && !e.relay_state.relay_failure);
  EXPECT_TRUE(e.meter_flags.program_failed && e.meter_flags.timeout && !e.meter_flags.energy_failed);
  EXPECT_FLOAT_EQ(e.power_factor, 0.98f);

  const auto reading = meter.get_rc_reading();
  EXPECT_EQ(reading.cpu_serial_number, "SN42");
  EXPECT_EQ(reading.external_sensor_state.sensor_state, 1);
  EXPECT_FALSE(reading.cpu_flags.firmware_failure);  // direct rule
  ASSERT_EQ(reading.meters.size(), 1u);
  EXPECT_EQ(reading.meters.front().meter_number, "M3");

  const auto flags = meter.get_alarms();
  for (int k = 0; k < sdk::selvanto::AlarmFlags::kCount; ++k) {
    EXPECT_EQ(flags.alarm[k], k == 0 || k == 2 || k == 15) << k;
  }
  EXPECT_EQ(meter.get_wifi_ssid(), "HomeNet");
  meter.set_wifi_password("new-secret");
  EXPECT_EQ(meter.get_wifi_password(), "new-secret");
  sdk::selvanto::IAlamrsClearCtx clear{1, 9};
  meter.exec_alarm_clear(clear);
  EXPECT_EQ(meter.get_date_time().date.year, 2024);
  // The simulator implements no method of the maker's class 129: the request
  // reaches it and its refusal (object undefined) comes back.
  try {
    meter.exec_relay_operation({sdk::selvanto::ActionRelayDataType::BY_METER_NUMBER,
                                {"M1", "M2"},
                                sdk::selvanto::ActionRelayOperation::CLOSE});
    ADD_FAILURE();
  } catch (const DlmsException& failure) {
    EXPECT_EQ(failure.code(), 52);
  }
}

}  // namespace
