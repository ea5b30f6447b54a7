// The Tolm device service and its COSEM wrappers over the real DlmsClient,
// against the DLMS meter simulator on loopback TCP: the session rules, the
// identification and port-setting readers, what each writer puts on the
// wire, and the class every wrapper addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/tolm/tolm_classes.h"
#include "controller/tolm/tolm_logical_names.h"
#include "controller/tolm/tolm_service.h"
#include "dlms/dlms_exception.h"
#include "dlms/obis.h"
#include "sim_support.h"

namespace {

using namespace tvx::tolm;
using dlms_classes_test::SimSession;
using json = nlohmann::json;

json meter_objects() {
  return {{"objects",
           {{{"class_id", 8}, {"ln", "0.0.1.0.0.255"}, {"start", "2024-03-05T14:07:09"}},
            {{"class_id", 1}, {"ln", "1.0.0.2.8.255"}, {"value", {{"visible", "V2.17"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.137.255"}, {"value", {{"visible", "TOLM-T3"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.0.255"}, {"value", {{"visible", "TL0012345678"}}}},
            {{"class_id", 1}, {"ln", "0.0.96.1.129.255"}, {"value", {{"octets", "0AFF"}}}},
            {{"class_id", 1}, {"ln", "0.0.202.18.0.255"}, {"value", {{"u8", 3}}}},
            {{"class_id", 1}, {"ln", "1.0.132.128.4.255"}, {"value", {{"u8", 0x02}}}},
            {{"class_id", 1}, {"ln", "1.0.132.128.2.255"}, {"value", {{"u8", 0x0F}}}},
            // The same byte as another type of the same size: not a configuration byte.
            {{"class_id", 1}, {"ln", "1.1.132.128.2.255"}, {"value", {{"i8", 1}}}},
            {{"class_id", 1}, {"ln", "0.129.25.0.128.255"}, {"value", {{"u8", 30}}}},
            // Present but unreadable: the reader's fallback.
            {{"class_id", 1}, {"ln", "0.0.96.2.132.255"}, {"value", {{"visible", "u"}}}, {"no_read", {2}}},
            {{"class_id", 22}, {"ln", "0.0.15.0.0.255"}},
            {{"class_id", 22}, {"ln", "0.1.15.0.0.255"}},
            {{"class_id", 70}, {"ln", "0.0.96.3.10.255"}}}}};
}

// The nth simulator event line that starts with `prefix`, waited for.
std::string event(SimSession& session, const std::string& prefix, std::size_t nth = 1) {
  if (session.sim.count(prefix, nth) < nth) return "";
  std::size_t seen = 0;
  for (const auto& line : session.sim.lines()) {
    if (line.rfind(prefix, 0) == 0 && ++seen == nth) return line;
  }
  return "";
}

// Lines so far that start with `prefix`, once the line `after` has come:
// the simulator prints in order, so everything before it is in.
std::size_t count_before(SimSession& session, const std::string& prefix, const std::string& after) {
  if (!session.sim.saw(after)) return 0;
  std::size_t n = 0;
  for (const auto& line : session.sim.lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

// The text after " key=" in an event line.
std::string field_of(const std::string& line, const std::string& key) {
  const auto at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 2;
  return line.substr(start, line.find(' ', start) - start);
}

// Every GET, SET and ACTION the simulator saw up to the line `after` is one
// the logical-name table lists for one of `classes`.
void expect_all_listed(SimSession& session, const std::string& after, const std::vector<std::uint8_t>& classes) {
  ASSERT_TRUE(session.sim.saw(after));
  const std::vector<std::pair<std::string, Access>> kinds = {
      {"EVENT get ", Access::get}, {"EVENT set ", Access::set}, {"EVENT action ", Access::action}};
  std::size_t requests = 0;
  for (const auto& line : session.sim.lines()) {
    for (const auto& [prefix, access] : kinds) {
      if (line.rfind(prefix, 0) != 0) continue;
      ++requests;
      const auto ln = field_of(line, "ln");
      const auto index = std::stoi(field_of(line, access == Access::action ? "method" : "attr"));
      bool listed = false;
      for (const auto class_id : classes) {
        listed = listed || tolm_addresses(class_id, ln.c_str(), static_cast<std::uint8_t>(index), access);
      }
      EXPECT_TRUE(listed) << line;
    }
  }
  EXPECT_GT(requests, 0u);
}

class TolmOnSimulator : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.ready()); }
  SimSession session{meter_objects(), true};
  sdk::dlms::DlmsClient& client() { return session.client(); }
};

TEST(TolmCommunicationWord, ConfigurationByteBits) {
  struct Row {
    std::uint8_t byte;
    const char* baudrate;
    std::uint8_t open_session;
    std::uint8_t verify_frame_number;
  };
  // Bit 0 is the high bit of the baud-rate index; bits 4 to 7 are ignored.
  const std::vector<Row> rows = {{0x00, "1200 bps", 1, 1}, {0x0F, "9600 bps", 0, 0}, {0x01, "4800 bps", 1, 1},
                                 {0x02, "2400 bps", 1, 1}, {0xF3, "9600 bps", 1, 1}, {0x04, "1200 bps", 0, 1},
                                 {0x08, "1200 bps", 1, 0}};
  for (const auto& row : rows) {
    const auto word = decode_communication_word(row.byte);
    EXPECT_EQ(word.baudrate, row.baudrate) << int{row.byte};
    EXPECT_EQ(word.open_session, row.open_session) << int{row.byte};
    EXPECT_EQ(word.verify_frame_number, row.verify_frame_number) << int{row.byte};
  }
}

TEST_F(TolmOnSimulator, SessionOpensOnceAndReadsTheHeader) {
  TolmService service(client());
  const TolmHeaderInfo empty = service.get_header();
  EXPECT_EQ(empty.date + empty.time + empty.model + empty.serial_number + empty.version, "");
  service.disconnect();  // never connected: nothing sent

  service.connect();
  service.connect();
  service.read_identification();
  EXPECT_EQ(count_before(session, "EVENT aarq", "EVENT get ln=0.0.96.1.137.255"), 1u);
  const auto header = service.get_header();
  EXPECT_EQ(header.date, "05/03/2024");
  EXPECT_EQ(header.time.substr(0, 5), "14:07");
  EXPECT_EQ(header.model, "TOLM-T3");
  EXPECT_EQ(header.serial_number, "TL0012345678");
  EXPECT_EQ(header.version, "V2.17");

  service.disconnect();
  service.disconnect();
  service.connect();  // after the release a new association opens (the release count is the e2e test's)
  service.get_public_key();
  EXPECT_EQ(count_before(session, "EVENT aarq", "EVENT get ln=0.0.96.1.129.255"), 2u);
  service.disconnect();
}

TEST_F(TolmOnSimulator, IdentificationAndPortReaders) {
  client().connect();
  TolmClass1 data(&client());
  EXPECT_EQ(data.get_public_key(), "0AFF");
  EXPECT_EQ(data.get_operational_reserve_type(), 3);
  EXPECT_EQ(data.get_optical_communication_bps(), "2400 bps");
  const auto rs485 = data.get_rs_485_configuration_word();
  EXPECT_EQ(rs485.baudrate, "9600 bps");
  EXPECT_EQ(rs485.open_session, 0);
  EXPECT_EQ(rs485.verify_frame_number, 0);
  // An integer where the byte is kept is refused, not read byte by byte.
  EXPECT_THROW(data.get_nic_configuration_word(), sdk::dlms::DlmsParserInternalError);
  EXPECT_EQ(data.get_heartbeat(), "30");

  // Unreadable or missing objects: the fallbacks, and an error where there is none.
  EXPECT_EQ(data.get_user_id(), "");
  EXPECT_EQ(data.get_pcb_number(), "NaN");
  EXPECT_THROW(data.get_meter_version(), sdk::dlms::DlmsException);
  // The association is still usable after them.
  EXPECT_EQ(data.get_meter_model(), "TOLM-T3");
  expect_all_listed(session, "EVENT get ln=0.0.96.1.137.255", {1});
  client().disconnect();
}

TEST_F(TolmOnSimulator, WritersSendTheirBytes) {
  client().connect();
  TolmClass1 data(&client());
  data.set_heartbeat(60);
  EXPECT_NE(event(session, "EVENT set ln=0.129.25.0.128.255").find("value=113c"), std::string::npos);

  // Schedule entries: the time's four bytes, then the date's five (0xFF: not specified).
  TolmClass22 schedules(&client());
  const auto entry = [](std::uint8_t day, std::uint8_t hour, std::uint8_t minute) {
    DateTime at{};
    at.date = {0xFFFF, 0xFF, day, 0xFF};
    at.time = {hour, minute, 0, 0};
    return at;
  };
  schedules.set_billing_date(entry(10, 3, 0));
  schedules.set_frozen_date_time(entry(0xFF, 23, 59));
  const std::vector<std::pair<std::string, std::string>> writes = {
      {"EVENT set ln=0.0.15.0.0.255", "attr=4 value=010102020904030000000905ffffff0aff"},
      {"EVENT set ln=0.1.15.0.0.255", "attr=4 value=010102020904173b00000905ffffffffff"}};
  for (const auto& [prefix, value] : writes) EXPECT_NE(event(session, prefix).find(value), std::string::npos) << prefix;
  expect_all_listed(session, "EVENT set ln=0.1.15.0.0.255", {1, 22});
  client().disconnect();
}

TEST_F(TolmOnSimulator, RelayStateFollowsTheCommands) {
  client().connect();
  TolmClass70 relay(&client());
  EXPECT_EQ(relay.get_control_state(), 1);  // connected
  EXPECT_TRUE(relay.get_output_state());
  relay.open_relay();
  EXPECT_NE(event(session, "EVENT action ln=0.0.96.3.10.255").find("method=1"), std::string::npos);
  EXPECT_EQ(relay.get_control_state(), 0);
  EXPECT_FALSE(relay.get_output_state());
  relay.close_relay();
  EXPECT_EQ(relay.get_control_state(), 1);
  expect_all_listed(session, "EVENT action ln=0.0.96.3.10.255 method=2", {70});
  client().disconnect();
}

TEST_F(TolmOnSimulator, EveryWrapperAddressesItsOwnClass) {
  TolmService service(client());
  const std::vector<std::pair<const DlmsClassMixin*, int>> bases = {
      {static_cast<const TolmClass1*>(&service), 1},   {static_cast<const TolmClass3*>(&service), 3},
      {static_cast<const TolmClass4*>(&service), 4},   {static_cast<const TolmClass5*>(&service), 5},
      {static_cast<const TolmClass7*>(&service), 7},   {static_cast<const TolmClass8*>(&service), 8},
      {static_cast<const TolmClass11*>(&service), 11}, {static_cast<const TolmClass15*>(&service), 15},
      {static_cast<const TolmClass18*>(&service), 18}, {static_cast<const TolmClass20*>(&service), 20},
      {static_cast<const TolmClass22*>(&service), 22}, {static_cast<const TolmClass40*>(&service), 40},
      {static_cast<const TolmClass41*>(&service), 41}, {static_cast<const TolmClass45*>(&service), 45},
      {static_cast<const TolmClass64*>(&service), 64}, {static_cast<const TolmClass70*>(&service), 70}};
  for (const auto& [base, class_id] : bases) {
    EXPECT_EQ(base->class_id(), class_id);
    EXPECT_EQ(base->client(), &client());
  }
  EXPECT_EQ(TolmClass4::kLogicalNames[0], "1.0.1.6.0.255");
  EXPECT_EQ(TolmClass4::kLogicalNames[34], "1.0.128.6.4.255");
  EXPECT_EQ(TolmClass4::kLogicalNames[44], "1.0.4.6.4.255");
  EXPECT_EQ(TolmClass4::kLogicalNames[45], TolmClass4::kLogicalNames[47]);
  for (const auto& name : TolmClass4::kLogicalNames) EXPECT_NO_THROW(sdk::dlms::Obis{name}) << name;
  for (const char* name : TolmClass7::kLogicalNames) EXPECT_NO_THROW(sdk::dlms::Obis{name}) << name;
}

TEST(TolmLogicalNames, EveryNameParsesAndTheWrappersNamesAreListed) {
  for (const auto& row : kTolmLogicalNames) EXPECT_NO_THROW(sdk::dlms::Obis{row.logical_name}) << row.logical_name;
  for (const auto& name : TolmClass4::kLogicalNames) EXPECT_TRUE(tolm_addresses(4, name.c_str(), 2, Access::get));
  EXPECT_TRUE(tolm_addresses(5, TolmClass5::kDemandRegister, 0, Access::member));
  EXPECT_TRUE(tolm_addresses(8, TolmClass8::kClock, 2, Access::set));
  EXPECT_TRUE(tolm_addresses(11, TolmClass11::kSpecialDays, 2, Access::set));
  EXPECT_TRUE(tolm_addresses(15, TolmClass15::kAssociation, 7, Access::set));
  EXPECT_TRUE(tolm_addresses(18, TolmClass18::kImageTransfer, 5, Access::get));
  EXPECT_TRUE(tolm_addresses(20, TolmClass20::kActivityCalendar, 10, Access::set));
  EXPECT_TRUE(tolm_addresses(22, TolmClass22::kFrozenSchedule, 4, Access::set));
  for (const char* name : TolmClass40::kPushSetups) EXPECT_TRUE(tolm_addresses(40, name, 2, Access::get)) << name;
  for (const char* name : TolmClass41::kTcpUdpSetups) EXPECT_TRUE(tolm_addresses(41, name, 2, Access::set)) << name;
  EXPECT_TRUE(tolm_addresses(45, TolmClass45::kModemSetups[1], 11, Access::get));
  EXPECT_TRUE(tolm_addresses(64, TolmClass64::kSecuritySetup, 2, Access::action));
  EXPECT_TRUE(tolm_addresses(3, "1.0.0.3.139.255", 2, Access::set));  // the clock test
  // A getter and its setter share one name; a name is not listed for a class it is not.
  EXPECT_TRUE(tolm_addresses(1, "1.0.132.128.0.255", 2, Access::get));
  EXPECT_TRUE(tolm_addresses(1, "1.0.132.128.0.255", 2, Access::set));
  EXPECT_FALSE(tolm_addresses(3, "1.0.132.128.0.255", 2, Access::get));
}

}  // namespace
