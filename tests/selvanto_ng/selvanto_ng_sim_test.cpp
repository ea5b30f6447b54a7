// The Selvanto NG command runners and COSEM class helpers against the DLMS
// meter simulator over loopback TCP (wrapper).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../dlms_link/sim_process.h"
#include "../dlms_link/sim_session.h"
#include "controller/selvanto_ng/selvanto_ng_classes.h"
#include "controller/selvanto_ng/selvanto_ng_connection.h"
#include "controller/selvanto_ng/selvanto_ng_manager.h"
#include "dlms/managers/dlms_device_manager.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "family_reason.h"

using namespace sdk::dlms;
using namespace tvx::selvanto_ng;
using dlms_link_test::lls_settings;
using dlms_link_test::NeverCancelled;
using dlms_link_test::open_tcp;
using dlms_link_test::Session;
using dlms_link_test::SimProcess;
using dlms_link_test::TempFile;
using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

using selvanto_ng_test::reason_of;

namespace {

// Command 205 (long-unsigned, divisor 10), 207 (double-long-unsigned,
// divisor 1000), 214 (long, divisor 10), 7 (refused), a load profile, the
// holidays and a calendar whose active seasons are refused.
const char* kObjects = R"({
  "objects": [
    {"class_id": 3, "ln": "1.0.12.130.0.255", "value": {"u16": 1234}},
    {"class_id": 3, "ln": "1.0.11.135.0.255", "value": {"u32": 0}},
    {"class_id": 3, "ln": "0.0.0.5.12.255", "value": {"i16": 0}},
    {"class_id": 1, "ln": "1.0.0.2.8.255", "value": {"visible": "1.0.2"}},
    {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"visible": "SNG1"}, "errors": {"get": {"2": 3}}},
    {"class_id": 7, "ln": "0.6.24.3.0.255", "capture_period": 899},
    {"class_id": 11, "ln": "0.0.11.0.1.255", "attributes": {"2": {"array": []}}},
    {"class_id": 20, "ln": "0.0.13.0.0.255", "errors": {"get": {"3": 3}}, "attributes": {
      "6": {"octets": "43414c454e44"},
      "7": {"array": [{"struct": [{"octets": "534541534f4e"}, {"octets": "ffff0101ff000000ff800000"},
                                  {"octets": "53454d414e41"}]}]},
      "9": {"array": [
        {"struct": [{"u8": 2}, {"array": [{"struct": [{"octets": "00000000"}, {"octets": "00000a0064ff"}, {"u16": 2}]}]}]},
        {"struct": [{"u8": 1}, {"array": [{"struct": [{"octets": "00000000"}, {"octets": "00000a0064ff"}, {"u16": 1}]},
                                          {"struct": [{"octets": "12000000"}, {"octets": "00000a0064ff"}, {"u16": 3}]}]}]},
        {"struct": [{"u8": 9}, {"array": [{"struct": [{"octets": "00000000"}, {"octets": "00000a0064ff"}, {"u16": 4}]}]}]}
      ]}}}
  ]
})";

struct Unit {
  TempFile objects{kObjects};
  SimProcess sim;
  link_layer::PhyHandle phy;
  std::optional<Session> session;  // LLS over the wrapper, as the CPU answers it
  std::unique_ptr<SelvantoNgConnection> connection;

  Unit() : sim({"--tcp", "--link", "wrapper", "--objects", objects.path()}) {
    if (sim.ready().empty()) return;
    phy = open_tcp(sim.where());
    session.emplace(phy, lls_settings(3));
    connection = std::make_unique<SelvantoNgConnection>(session->client());
    connection->connect();
  }
  ~Unit() {
    if (connection) connection->disconnect();
  }
  std::vector<std::string> events(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : sim.lines()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  std::string transcript() {
    std::string out;
    for (const auto& line : sim.lines()) out += line + "\n";
    return out;
  }
};

}  // namespace

TEST(SelvantoNgRunnersOnTheSimulator, ReadsTriedScaledAndDivided) {
  Unit unit;
  ASSERT_TRUE(unit.connection) << unit.transcript();
  std::string serial = "kept";
  EXPECT_FALSE(unit.connection->try_read_command(7, &serial));  // the unit refuses it
  std::string version;
  EXPECT_TRUE(unit.connection->try_read_command(5, &version));
  EXPECT_EQ(version, "1.0.2");

  const ScaledReading scaled = unit.connection->read_scaled_command(205);
  EXPECT_FLOAT_EQ(scaled.value, 123.4f);
  EXPECT_EQ(scaled.unit, 11);
  EXPECT_EQ(scaled.divisor, 10);
  const ScaledReading divided = unit.connection->read_command_divided(205);
  EXPECT_FLOAT_EQ(divided.value, 123);
  EXPECT_EQ(divided.unit, 11);
}

TEST(SelvantoNgRunnersOnTheSimulator, ScaledWritesAndTheirRefusals) {
  Unit unit;
  ASSERT_TRUE(unit.connection) << unit.transcript();
  // Refused before anything is sent: beyond the type, negative unsigned, a
  // text row, not a number.
  struct Refusal {
    SimpleCmdId id;
    double value;
    SelvantoNgExceptionReason reason;
  };
  const Refusal refusals[] = {
      {205, 7000.0, SelvantoNgExceptionReason::INVALID_VALUE},  // 70000 > 65535
      {205, -5.0, SelvantoNgExceptionReason::INVALID_VALUE},
      {207, 4294968.0, SelvantoNgExceptionReason::INVALID_VALUE},  // x 1000 beyond 32 bits
      {214, 3276.8, SelvantoNgExceptionReason::INVALID_VALUE},     // 32768 > 32767
      {205, std::nan(""), SelvantoNgExceptionReason::INVALID_VALUE},
      {5, 1.0, SelvantoNgExceptionReason::NOT_FOUND},  // visible-string: no integer to scale
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(reason_of([&] { unit.connection->write_scaled_command(refusal.id, refusal.value); }), refusal.reason)
        << refusal.id << " " << refusal.value;
  }
  unit.connection->write_scaled_command(205, 22.05);   // 220.5 truncated
  unit.connection->write_scaled_command(207, 1.5);     // 1500
  unit.connection->write_scaled_command(214, -250.0);  // -2500
  ASSERT_TRUE(unit.sim.saw("EVENT set ln=0.0.0.5.12.255")) << unit.transcript();
  const auto sets = unit.events("EVENT set ");
  ASSERT_EQ(sets.size(), 3u) << unit.transcript();
  EXPECT_NE(sets[0].find("ln=1.0.12.130.0.255 attr=2 value=1200dc"), std::string::npos) << sets[0];
  EXPECT_NE(sets[1].find("ln=1.0.11.135.0.255 attr=2 value=06000005dc"), std::string::npos) << sets[1];
  EXPECT_NE(sets[2].find("ln=0.0.0.5.12.255 attr=2 value=10f63c"), std::string::npos) << sets[2];
}

TEST(SelvantoNgClassesOnTheSimulator, CapturePeriodsAndHolidays) {
  Unit unit;
  ASSERT_TRUE(unit.connection) << unit.transcript();
  SelvantoNgClass7 profiles(unit.session->client());
  EXPECT_EQ(profiles.get_capture_period_minutes(LoadProfileGroup::six), 14u);  // 899 s
  profiles.set_capture_period_minutes(LoadProfileGroup::six, 15);
  EXPECT_EQ(profiles.get_capture_period_minutes(LoadProfileGroup::six), 15u);
  EXPECT_EQ(reason_of([&] { profiles.set_capture_period_minutes(LoadProfileGroup::six, 0x7FFFFFFF); }),
            SelvantoNgExceptionReason::INVALID_VALUE);

  SelvantoNgClass11 holidays(unit.session->client());
  EXPECT_TRUE(holidays.read_special_days().empty());
  std::vector<HolidayRecord> written;
  for (std::uint8_t position = 0; position < 3; ++position) {
    HolidayRecord record;
    record.date = sdk::bytes::make_date(2024, 12, static_cast<std::uint8_t>(24 + position));
    record.day_id = 4;
    record.position = position;
    written.push_back(record);
  }
  holidays.set_passive_holiday_params(written);
  const auto days = holidays.read_special_days();
  ASSERT_EQ(days.size(), 3u);
  for (std::size_t k = 0; k < days.size(); ++k) {
    EXPECT_EQ(days[k].index, k + 1);
    EXPECT_EQ(days[k].day, 24 + k);
    EXPECT_EQ(days[k].day_id, 4);
  }
}

TEST(SelvantoNgClassesOnTheSimulator, TariffCalendar) {
  Unit unit;
  ASSERT_TRUE(unit.connection) << unit.transcript();
  SelvantoNgClass20 calendar(unit.session->client());
  EXPECT_TRUE(calendar.get_seasons_active().empty());  // refused by the unit
  const TariffNames names = calendar.get_tariff_names();
  EXPECT_EQ(names.calendar, "CALEND");
  EXPECT_EQ(names.season, "SEASON");
  EXPECT_EQ(names.week, "SEMANA");

  // Day ids go to their lists by id, whatever their order; 9 is dropped.
  const auto tariff = calendar.read_simple_tariff();
  ASSERT_EQ(tariff.business_day.size(), 2u);
  EXPECT_EQ(tariff.business_day[1].hour, 0x12);
  EXPECT_EQ(tariff.business_day[1].turn, 3);
  ASSERT_EQ(tariff.saturday.size(), 1u);
  EXPECT_EQ(tariff.saturday[0].turn, 2);
  EXPECT_TRUE(tariff.sunday.empty());
  EXPECT_TRUE(tariff.holiday.empty());
  const auto activation = SelvantoNgClass20::simple_tariff_activation();
  EXPECT_EQ(activation.date.year, 2015);
  EXPECT_EQ(activation.date.month, 9);
  EXPECT_EQ(activation.date.day, 1);

  // A passive calendar without a season has no names to give.
  calendar.set_week_profile_passive("SEMANA");
  EXPECT_NO_THROW(calendar.get_weeks_passive());
  ASSERT_TRUE(unit.sim.ask("VALUE 0.0.13.0.0.255 7 {\"array\": []}", "OK").size() > 0) << unit.transcript();
  EXPECT_THROW(calendar.get_tariff_names(), std::out_of_range);
}

// The per-request manager over one simulated installation (the CPU at
// logical 0x3FFE and the CS at 1 on one HDLC link): which units it opens, in
// which order, and what the HHU step writes.
TEST(SelvantoNgManagerOnTheSimulator, OpensTheUnitsOfEachKind) {
  struct Case {
    const char* name;
    SelvantoNgTargetKind kind;
    bool hhu;
    std::size_t connections;  // HDLC links opened
    std::size_t hhu_writes;
    const char* model;  // of the header read, "" when none is read
  };
  const Case cases[] = {
      {"CPU", SelvantoNgTargetKind::cpu, false, 1, 0, "Selvanto CPU NG"},
      {"CPU after the HHU step on the CS", SelvantoNgTargetKind::cpu, true, 2, 1, "Selvanto CPU NG"},
      {"CS on the session of its HHU step", SelvantoNgTargetKind::cs, true, 1, 1, "Selvanto CS NG"},
      {"DR: no association, no HHU step", SelvantoNgTargetKind::dr, true, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SimProcess sim(
        {"--tcp", "--link", "hdlc", "--objects", std::string(TVX_SOURCE_DIR) + "/tests/sim/tables/selvanto_ng.json"});
    ASSERT_FALSE(sim.ready().empty()) << c.name;
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsClientSettings settings;
    settings.set_communication_mode(1);
    settings.set_authentication_mechanism(1);
    settings.set_key_format(1);
    settings.set_lls_password("00000000");
    settings.set_response_timeout(2);
    HhuSettings hhu;
    hhu.enabled = c.hhu;
    std::string model = "unread";
    {
      SelvantoNgManager manager(c.kind, phy, std::make_shared<DlmsDataListenerEmpty>(), settings, hhu,
                                std::make_shared<NeverCancelled>());
      model = manager.header().model;
    }
    EXPECT_EQ(model, c.model) << c.name;
    // Every link opened is closed again by the time the manager is gone.
    EXPECT_EQ(sim.count("EVENT disconnected", c.connections), c.connections) << c.name;
    EXPECT_EQ(sim.count("EVENT connected", 0, std::chrono::seconds(0)), c.connections) << c.name;
    EXPECT_EQ(
        sim.count("EVENT set ln=0.0.96.1.129.255 attr=2 value=0a0a30303030303030303030", 0, std::chrono::seconds(0)),
        c.hhu_writes)
        << c.name;
  }
}
