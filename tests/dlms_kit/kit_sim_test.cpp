// The kit's access frame and wrappers driving the real DlmsClient over
// loopback TCP against the DLMS meter simulator: what goes on the wire and
// what the meter then holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec/aes.h"
#include "controller/dlms_kit/attribute_descriptor.h"
#include "controller/dlms_kit/cosem_wrappers.h"
#include "controller/dlms_kit/data_readers.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/kit_errors.h"
#include "controller/dlms_kit/register_readers.h"
#include "controller/dlms_kit/tariff_calendar.h"
#include "controller/dlms_kit/value_writers.h"
#include "dlms/classes/profile_generic.h"
#include "dlms/dlms_exception.h"
#include "sim_support.h"
#include "utils/calendar.h"

namespace {

using namespace tvx::dlms_kit;
using dlms_classes_test::SimSession;
using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

json meter_objects() {
  json rows = json::array();
  for (int n = 0; n < 4; ++n) {
    rows.push_back({{{"datetime", "2024-01-01T0" + std::to_string(n) + ":00:00"}}, {{"u32", 100 + n}}});
  }
  const json holiday = {{"struct", {{{"u16", 1}}, {{"octets", "07E8010103"}}, {{"u8", 2}}}}};
  return {{"objects",
           {{{"class_id", 8}, {"ln", "0.0.1.0.0.255"}, {"start", "2024-06-01T10:00:00"}},
            {{"class_id", 3}, {"ln", "1.0.1.8.0.255"}, {"value", {{"u32", 12345}}}},
            {{"class_id", 3}, {"ln", "1.0.2.8.0.255"}, {"value", {{"u32", 7}}}, {"reply_faults", {{"2", "wrong_tag"}}}},
            {{"class_id", 3}, {"ln", "1.0.3.8.0.255"}, {"value", {{"u32", 16777217}}}},
            {{"class_id", 4},
             {"ln", "1.0.1.6.0.255"},
             {"attributes", {{"2", {{"u32", 23456}}}, {"5", {{"datetime", "2024-06-30T23:59:59"}}}}}},
            {{"class_id", 7},
             {"ln", "1.0.99.1.0.255"},
             {"capture_objects", {{8, "0.0.1.0.0.255", 2, 0}, {3, "1.0.1.8.0.255", 2, 0}}},
             {"capture_period", 3600},
             {"rows", rows}},
            {{"class_id", 11}, {"ln", "0.0.11.0.1.255"}},
            {{"class_id", 11},
             {"ln", "0.0.11.0.2.255"},
             {"attributes", {{"2", {{"array", {holiday}}}}}},
             {"reply_faults", {{"2", "wrong_count"}}}},
            {{"class_id", 11},
             {"ln", "0.0.11.0.3.255"},
             {"attributes", {{"2", {{"array", {holiday}}}}}},
             {"reply_faults", {{"2", "short_octets"}}}},
            {{"class_id", 11},
             {"ln", "0.0.11.0.4.255"},
             {"attributes", {{"2", {{"array", {holiday}}}}}},
             {"reply_faults", {{"2", "wrong_tag"}}}},
            {{"class_id", 22}, {"ln", "0.0.15.0.0.255"}},
            {{"class_id", 20}, {"ln", "0.0.13.0.0.255"}},
            {{"class_id", 70}, {"ln", "0.0.96.3.10.255"}},
            {{"class_id", 71}, {"ln", "0.0.17.0.0.255"}},
            {{"class_id", 1}, {"ln", "0.0.96.128.1.255"}, {"value", {{"octets", "0501040550010410400104"}}}},
            {{"class_id", 1},
             {"ln", "0.0.96.128.2.255"},
             {"value", {{"octets", "0501040550010410400104"}}},
             {"reply_faults", {{"2", "short_octets"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.129.255"}, {"value", {{"octets", "0A1bFF"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.146.255"}, {"value", {{"octets", "0102"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.137.255"}, {"value", {{"octets", "4D"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.2.255"}, {"value", {{"octets", "5553343231"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.7.208.255"}, {"value", {{"bool", 1}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.178.255"}, {"value", {{"datetime", "2025-03-04T05:06:07"}}}},
            {{"class_id", 1}, {"ln", "1.0.31.128.93.255"}, {"value", {{"octets", "0501"}}}},
            {{"class_id", 1}, {"ln", "1.0.136.128.16.255"}, {"value", {{"u8", 0x62}}}},
            {{"class_id", 1}, {"ln", "1.0.136.128.7.255"}, {"value", {{"u8", 0x35}}}},
            {{"class_id", 1}, {"ln", "1.0.136.128.19.255"}, {"value", {{"u8", 0x41}}}},
            {{"class_id", 1}, {"ln", "1.0.136.128.20.255"}, {"value", {{"u8", 0x80}}}},
            {{"class_id", 1}, {"ln", "1.0.136.128.14.255"}, {"value", {{"u8", 0x0F}}}},
            // Byte 7 = 0x05, byte 8 = 0x10, byte 6 = 0xFF (no relay bit).
            {{"class_id", 1},
             {"ln", "0.0.97.129.19.255"},
             {"value", {{"octets", "000000000000FF0510" + std::string(46, '0')}}}},
            // 31 bytes: not a mask.
            {{"class_id", 1}, {"ln", "0.0.97.129.8.255"}, {"value", {{"octets", std::string(62, '0')}}}}}}};
}

// A field of the simulator's nth EVENT line that starts with `prefix`
// ("EVENT set ln=... attr=6 value=..."), waited for: events come from
// another process.
std::string event_value(SimSession& session, const std::string& prefix, const std::string& key, std::size_t nth = 1) {
  if (session.sim.count(prefix, nth) < nth) return "";
  std::size_t seen = 0;
  std::string found;
  for (const auto& line : session.sim.lines()) {
    if (line.rfind(prefix, 0) == 0 && ++seen == nth) found = line;
  }
  const auto at = found.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 2;
  return found.substr(start, found.find(' ', start) - start);
}

bool sent_contains(SimSession& session, const Bytes& needle) {
  const auto& hay = session.phy_listener->sent_bytes;
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

class KitOnSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.ready());
    session.client().connect();
  }
  SimSession session{meter_objects(), true};
  sdk::dlms::DlmsClient& client() { return session.client(); }
};

TEST_F(KitOnSimulator, FrameGetSetActionAndCaptureTimeAddressTheFramesClass) {
  sdk::dlms::DlmsClassMixin registers(&client(), 3);
  EXPECT_EQ(read_scaled(registers, {"1.0.1.8.0.255", 17, 10}, UnitSpace::Jvx).value, "1234.5");
  registers.set_value(sdk::dlms::Obis("1.0.1.8.0.255"), double_long_unsigned_writer(500));
  EXPECT_EQ(event_value(session, "EVENT set ln=1.0.1.8.0.255", "value"), "06000001f4");
  EXPECT_EQ(read_raw_text(registers, {"1.0.1.8.0.255", 17, 10}), "500");
  registers.execute(sdk::dlms::Obis("1.0.1.8.0.255"), 1, [](sdk::dlms::DlmsSerializer& s) { s.write_integer(0); });
  EXPECT_EQ(read_count(registers, {"1.0.1.8.0.255", 17, 10}), 0u);  // the reset method ran

  sdk::dlms::DlmsClassMixin extended(&client(), 4);
  const auto demand = read_with_capture_time(extended, {"1.0.1.6.0.255", 17, 10}, UnitSpace::Jvx);
  EXPECT_EQ(demand.value, "2345.6");
  EXPECT_EQ(demand.date_time, "30/06/2024 23:59:59");
  EXPECT_TRUE(session.sim.saw("EVENT get ln=1.0.1.6.0.255 attr=5"));
  // The same name through a frame of another class is another object.
  EXPECT_THROW(read_count(extended, {"1.0.1.8.0.255", 0, 1}), sdk::dlms::DlmsException);
}

TEST_F(KitOnSimulator, SelectiveAccessGoesOutByteForByte) {
  sdk::dlms::DlmsClassMixin profiles(&client(), 7);
  const sdk::dlms::classes::SelectiveAccessDateLimits range{sdk::utils::make_date_time(2024, 1, 1, 1, 0, 0, 0),
                                                            sdk::utils::make_date_time(2024, 1, 1, 2, 0, 0, 0)};
  auto& reply = profiles.get_value(sdk::dlms::Obis("1.0.99.1.0.255"), sdk::dlms::classes::selectiveDateTime(range));
  EXPECT_EQ(reply.read_array_header(), 2u);
  const Bytes access = {0x02, 0x01, 0x01, 0x02, 0x04, 0x02, 0x04, 0x12, 0x00, 0x08, 0x09, 0x06, 0x00,
                        0x00, 0x01, 0x00, 0x00, 0xFF, 0x0F, 0x02, 0x12, 0x00, 0x00, 0x09, 0x0C};
  EXPECT_TRUE(sent_contains(session, access));  // attribute 2, flag 1, then the selector's bytes
  EXPECT_EQ(event_value(session, "EVENT get ln=1.0.99.1.0.255", "selector"), "1");
}

TEST_F(KitOnSimulator, RefusedValuesSendNothing) {
  const auto before = session.phy_listener->sent;
  sdk::dlms::DlmsClassMixin data(&client(), 1);
  EXPECT_THROW(data.set_value(sdk::dlms::Obis("0.0.96.128.1.255"), float_hundredths_writer(700.0f)),
               DlmsKitErrorValueOutOfRange);
  EXPECT_THROW(make_attribute_descriptor(1, "0.0.96.128.1", 2, 0, 0), sdk::dlms::DLMSErrorOBISMustHave6BytesException);
  EXPECT_ANY_THROW(make_attribute_descriptor(1, "0.0.96.128.256.255", 2, 0, 0));
  auto descriptor = make_attribute_descriptor(1, "0.0.96.128.1.255", 2, 0, 0);
  EXPECT_THROW(run_dlms_operation(client(), 3, *descriptor->descriptor, write_nothing_writer()), std::runtime_error);
  EXPECT_EQ(session.phy_listener->sent, before);
  // The same frame then reads normally.
  auto& value = run_dlms_operation(client(), 0, *descriptor->descriptor, write_nothing_writer());
  EXPECT_EQ(decode_energy_register_mode(value.read_octet_string()).type, 2);
}

TEST_F(KitOnSimulator, BadRepliesRaiseTheParserErrors) {
  sdk::dlms::DlmsClassMixin data(&client(), 1);
  auto& short_mode = data.get_value(sdk::dlms::Obis("0.0.96.128.2.255"));
  EXPECT_THROW(decode_energy_register_mode(short_mode.read_octet_string()), sdk::dlms::DlmsParserInternalError);
  for (const char* name : {"0.0.11.0.2.255", "0.0.11.0.3.255", "0.0.11.0.4.255"}) {
    SpecialDaysTable table(&client(), name);
    EXPECT_ANY_THROW(table.get_holidays()) << name;
  }
  SpecialDaysTable wrong_count(&client(), "0.0.11.0.2.255");
  EXPECT_THROW(wrong_count.get_holidays(), sdk::dlms::DlmsParserInternalError);
}

TEST_F(KitOnSimulator, TolerantReadersGiveNanAndTheNextReaderStillReads) {
  sdk::dlms::DlmsClassMixin registers(&client(), 3);
  const RegisterDef spoilt{"1.0.2.8.0.255", 17, 10};
  const auto nan = read_scaled_tolerant(registers, spoilt, UnitSpace::Jvx);
  EXPECT_EQ(nan.value, "NaN");
  EXPECT_EQ(nan.unity, 39);
  EXPECT_EQ(read_decimal_places_tolerant(registers, spoilt, 1, UnitSpace::Tolm).unity, 17);
  EXPECT_ANY_THROW(read_scaled(registers, spoilt, UnitSpace::Jvx));
  EXPECT_EQ(read_scaled_tolerant(registers, {"1.0.1.8.0.255", 17, 100}, UnitSpace::Jvx).value, "123.45");
  EXPECT_EQ(read_decimal_places(registers, {"1.0.1.8.0.255", 4, 0}, 3, UnitSpace::Tolm).value, "12.345");
  EXPECT_EQ(read_whole_number_text(registers, {"1.0.3.8.0.255", 0, 1}), "16777217");
  EXPECT_EQ(read_whole_number_text_1(registers, {"1.0.3.8.0.255", 0, 1}), "16777217.0");
}

TEST_F(KitOnSimulator, SpecialDaysRoundTripWithTheIndexAsGiven) {
  SpecialDaysTable table(&client(), "0.0.11.0.1.255");
  EXPECT_TRUE(table.get_holidays().empty());
  const SpecialDay christmas{3, 2024, 12, 25, 3, 8};
  table.set_holidays({christmas, {7, 0xFFFF, 1, 1, 0xFF, 2}});
  EXPECT_EQ(event_value(session, "EVENT set ln=0.0.11.0.1.255", "value"),
            "0102"
            "0203120003090507e80c19031108"
            "02031200070905ffff0101ff1102");
  const auto read = table.get_holidays();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].index, 3);
  EXPECT_EQ(read[0].year, 2024);
  EXPECT_EQ(read[0].weekday, 3);
  EXPECT_EQ(read[0].day_id, 8);
  EXPECT_EQ(read[1].year, 0xFFFF);  // "not specified" kept
  table.set_holidays({});
  EXPECT_EQ(event_value(session, "EVENT set ln=0.0.11.0.1.255", "value", 2), "0100");
  EXPECT_TRUE(table.get_holidays().empty());
}

TEST_F(KitOnSimulator, TariffCalendarRoundTrip) {
  TariffCalendar calendar(&client());
  DayTables days;
  days[1] = {{6, 30, 3}, {18, 0, 1}};
  days[4] = {{0, 0, 2}};
  const std::vector<WeekTable> weeks = {{"WK1", {2, 2, 2, 2, 2, 5, 5}}};
  const std::vector<SeasonTable> seasons = {{"S1", 3, 21, 7, 30, "WK1"}, {"S2", 9, 23, 0, 0, "WK1"}};
  calendar.set_passive_calendar_name("CAL01");
  calendar.set_passive_day_tables(days);
  calendar.set_passive_week_tables(weeks);
  calendar.set_passive_season_tables(seasons);

  EXPECT_EQ(calendar.get_passive_calendar_name(), "CAL01");
  const DayTables read_days = calendar.get_passive_day_tables();
  ASSERT_EQ(read_days[1].size(), 2u);
  EXPECT_EQ(read_days[1][0].hour, 6);
  EXPECT_EQ(read_days[1][0].minute, 30);
  EXPECT_EQ(read_days[1][0].tariff, 3);
  EXPECT_EQ(read_days[4].size(), 1u);
  EXPECT_TRUE(read_days[0].empty());
  const auto read_weeks = calendar.get_passive_week_tables();
  ASSERT_EQ(read_weeks.size(), 1u);
  EXPECT_EQ(read_weeks[0].days, weeks[0].days);
  const auto read_seasons = calendar.get_passive_season_tables();
  ASSERT_EQ(read_seasons.size(), 2u);
  EXPECT_EQ(read_seasons[0].begin_month, 3);
  EXPECT_EQ(read_seasons[0].begin_day, 21);
  EXPECT_EQ(read_seasons[0].begin_hour, 0);  // seasons start at 00:00
  EXPECT_EQ(read_seasons[1].week_table_name, "WK1");

  SimpleTariffRecord simple;
  simple.business_day = {{6, 0, 15, 0, 1}, {22, 0, 0, 0, 2}};
  simple.saturday = {{0, 0, 0, 0, 2}};
  simple.sunday = {{0, 0, 0, 0, 3}};
  simple.calendar_name = "SIMPLE";
  simple.season_name = "ALL";
  simple.week_name = "WEEK";
  calendar.set_passive_calendar_name(simple.calendar_name);
  calendar.set_simple_tariff_day_profiles(simple);
  calendar.set_simple_tariff_week(simple);
  calendar.set_simple_tariff_season(simple);
  const auto back = calendar.get_simple_tariff();
  EXPECT_EQ(back.season_name, "ALL");
  EXPECT_EQ(back.week_name, "WEEK");
  ASSERT_EQ(back.business_day.size(), 2u);
  EXPECT_EQ(back.business_day[1].hour, 22);
  EXPECT_EQ(back.business_day[1].turn, 2);
  EXPECT_TRUE(back.holiday.empty());  // profile 4 written with an empty schedule
}

TEST_F(KitOnSimulator, RelayOpensClosesAndReportsItsState) {
  DisconnectControl relay(&client());
  relay.open_relay();
  EXPECT_EQ(event_value(session, "EVENT action ln=0.0.96.3.10.255 method=1", "params"), "0f00");
  EXPECT_FALSE(relay.get_output_state());
  EXPECT_EQ(relay.get_control_state(), 0);
  relay.close_relay();
  EXPECT_TRUE(session.sim.saw("EVENT relay ln=0.0.96.3.10.255 closed=1"));
  EXPECT_TRUE(relay.get_output_state());
  EXPECT_EQ(relay.get_control_state(), 1);
}

TEST_F(KitOnSimulator, LimiterAndBillingDateGoOutAsWritten) {
  Limiter limiter(&client());
  limiter.set_overload_entry_interval(300);
  EXPECT_EQ(event_value(session, "EVENT set ln=0.0.17.0.0.255 attr=6", "value"), "060000012c");
  limiter.set_overload_threshold_in_emergency_state(4294967295u);
  EXPECT_EQ(event_value(session, "EVENT set ln=0.0.17.0.0.255 attr=5", "value"), "06ffffffff");

  BillingSchedule billing(&client());
  billing.set_billing_date(sdk::utils::make_date_time(2024, 7, 1, 0, 0, 0, 0));
  EXPECT_EQ(event_value(session, "EVENT set ln=0.0.15.0.0.255 attr=4", "value"),
            "010102020904000000000905"
            "07e8070101");
  billing.set_billing_date(sdk::utils::make_date_time(2024, 6, 30, 23, 59, 59, 50));
  const auto date = billing.get_billing_date();
  EXPECT_EQ(date.date.day, 30);
  EXPECT_EQ(date.time.second, 59);
  EXPECT_EQ(date.time.hundredths, 0);
  EXPECT_TRUE(sdk::utils::date_is_valid(date.date));
}

TEST(KitKeysOnSimulator, KeyTransferThenAssociationWithTheNewKeys) {
  SimSession session(meter_objects(), true);
  ASSERT_TRUE(session.ready());
  session.client().connect();
  const std::uint8_t kek[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const std::uint8_t new_ek[16] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                   0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
  const std::uint8_t new_ak[16] = {0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22,
                                   0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22};
  Bytes wrapped_ek(24), wrapped_ak(24);
  ASSERT_EQ(sdk::codec::aes_key_wrap(wrapped_ek.data(), new_ek, 16, kek), 24);
  ASSERT_EQ(sdk::codec::aes_key_wrap(wrapped_ak.data(), new_ak, 16, kek), 24);

  SecuritySetup security(&session.client());
  security.set_encrypt_key(wrapped_ek);
  EXPECT_EQ(event_value(session, "EVENT action ln=0.0.43.0.0.255 method=2", "params").substr(0, 16),
            "0101020216000918");
  security.set_authentication_key(wrapped_ak);
  EXPECT_EQ(event_value(session, "EVENT action ln=0.0.43.0.0.255 method=2", "params", 2).substr(0, 16),
            "0101020216020918");
  ASSERT_TRUE(session.sim.saw("EVENT key_transfer keys=ak"));
  AssociationLn association(&session.client());
  association.set_lls_key({'8', '7', '6', '5', '4', '3', '2', '1'});
  ASSERT_TRUE(session.sim.saw("EVENT lls_secret length=8"));
  session.client().disconnect();

  auto settings = SimSession::lls_settings();
  settings.set_authentication_mechanism(5);
  settings.set_security_level(3);
  settings.set_key_format(0);
  settings.set_ek("11111111111111111111111111111111");
  settings.set_ak("22222222222222222222222222222222");
  session.open(settings);
  session.client().connect();
  sdk::dlms::DlmsClassMixin registers(&session.client(), 3);
  EXPECT_EQ(read_count(registers, {"1.0.1.8.0.255", 0, 1}), 12345u);
  session.client().disconnect();

  auto lls = SimSession::lls_settings();
  lls.set_lls_password("87654321");
  session.open(lls);
  session.client().connect();  // the new secret opens the association
  sdk::dlms::DlmsClassMixin again(&session.client(), 3);
  EXPECT_EQ(read_count(again, {"1.0.1.8.0.255", 0, 1}), 12345u);
}

}  // namespace

namespace {

TEST_F(KitOnSimulator, DataReadersReadTheirObjectsAsStated) {
  DataReaders data(&client());
  EXPECT_EQ(data.get_public_key(), "0A1BFF");
  EXPECT_EQ(data.get_meter_version(), "0102");
  EXPECT_EQ(data.get_meter_model(), "4D");
  EXPECT_EQ(data.get_installation_code(), "US421");
  EXPECT_TRUE(data.get_installation_code_condition());
  EXPECT_EQ(data.get_password_expiration(), "04/03/2025 05:06:07");
  EXPECT_EQ(data.get_energy_register_mode(), (Bytes{0x05, 0x01}));

  struct DigitCase {
    IntegerDecimalDigits (DataReaders::*reader)();
    std::uint8_t integer, decimal;
  };
  const DigitCase digits[] = {{&DataReaders::get_digits_to_demand, 6, 2},
                              {&DataReaders::get_digits_to_energy, 3, 5},
                              {&DataReaders::get_integer_decimal_digits_to_voltage, 4, 1},
                              {&DataReaders::get_integer_decimal_digits_to_current, 8, 0},
                              {&DataReaders::get_integer_decimal_accumulated_demand_digits, 0, 15}};
  for (const auto& c : digits) {
    const auto got = (data.*c.reader)();
    EXPECT_EQ(got.integer, c.integer);
    EXPECT_EQ(got.decimal, c.decimal);
  }

  const auto relay = data.get_register_relay_events_alarms();
  EXPECT_TRUE(relay.remote_disconnection);
  EXPECT_FALSE(relay.remote_connection);
  EXPECT_TRUE(relay.local_disconnection);
  EXPECT_TRUE(relay.local_connection);
  EXPECT_THROW(data.get_report_relay_events_alarms(), sdk::dlms::DlmsParserInternalError);
  // The connection still serves the next read.
  EXPECT_EQ(data.get_meter_model(), "4D");
}

TEST(KitDataReadersOnSimulator, InstallationCodeConditionIsFalseWhenTheReadFails) {
  // The condition's reply carries a wrong tag; the public key is missing.
  const json objects = {
      {"objects",
       {{{"class_id", 1}, {"ln", "0.0.96.7.208.255"}, {"value", {{"bool", 1}}}, {"reply_faults", {{"2", "wrong_tag"}}}},
        {{"class_id", 1}, {"ln", "0.0.96.1.137.255"}, {"value", {{"octets", "4D"}}}}}}};
  SimSession session(objects, true);
  ASSERT_TRUE(session.ready());
  session.client().connect();
  DataReaders data(&session.client());
  EXPECT_FALSE(data.get_installation_code_condition());
  EXPECT_ANY_THROW(data.get_public_key());  // the other readers let failures pass
  EXPECT_EQ(data.get_meter_model(), "4D");
}

TEST(RelayEventMask, EachFlagComesFromItsOwnBitOnly) {
  struct Case {
    std::size_t byte;
    std::uint8_t value;
    RelayEventsAlarms expected;
  };
  const Case cases[] = {{7, 0x04, {true, false, false, false}},  {7, 0x02, {false, true, false, false}},
                        {7, 0x01, {false, false, true, false}},  {8, 0x10, {false, false, false, true}},
                        {7, 0xF8, {false, false, false, false}}, {8, 0xEF, {false, false, false, false}},
                        {6, 0xFF, {false, false, false, false}}};
  for (const auto& c : cases) {
    std::array<std::uint8_t, 32> mask{};
    mask[c.byte] = c.value;
    const auto got = decode_relay_events_alarms(mask);
    EXPECT_EQ(got.remote_disconnection, c.expected.remote_disconnection) << c.byte << ":" << int(c.value);
    EXPECT_EQ(got.remote_connection, c.expected.remote_connection) << c.byte << ":" << int(c.value);
    EXPECT_EQ(got.local_disconnection, c.expected.local_disconnection) << c.byte << ":" << int(c.value);
    EXPECT_EQ(got.local_connection, c.expected.local_connection) << c.byte << ":" << int(c.value);
  }
}

}  // namespace
