// Special commands against the DLMS meter simulator over loopback TCP (wrapper).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../dlms_link/sim_process.h"
#include "../dlms_link/sim_session.h"
#include "dlms/managers/dlms_device_manager.h"
#include "dlms/selvanto_ng/property_values.h"
#include "dlms/special_cmd/special_cmd_listener.h"
#include "dlms/tables/family_properties.h"
#include "phy/phy_tcp.h"

using namespace sdk::dlms;
using dlms_link_test::SimProcess;
using sdk::dlms::special_cmd::CaptureObjCtx;
using sdk::dlms::special_cmd::Rows;

namespace {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

// The two event-log columns, then rows of {clock, event code[, padding]}.
const char* kObjects = R"({
  "objects": [
    {"class_id": 8, "ln": "0.0.1.0.0.255"},
    {"class_id": 7, "ln": "0.0.99.98.0.255",
     "capture_objects": [[8, "0.0.1.0.0.255", 2, 0], [1, "0.0.96.11.0.255", 2, 0]],
     "rows": [[{"datetime": "2024-02-29T23:59:00"}, {"enum": 13}],
              [{"datetime": "2024-03-01T00:10:00"}, {"enum": 1}],
              [{"datetime": "2024-03-01T00:20:00"}, {"enum": 75}]]},
    {"class_id": 7, "ln": "0.0.99.98.2.255",
     "capture_objects": [[8, "0.0.1.0.0.255", 2, 0], [1, "0.0.96.11.2.255", 2, 0], [1, "0.0.96.11.1.255", 2, 0]],
     "rows": [[{"datetime": "2024-02-29T23:59:00"}, {"enum": 62},
               {"octets": "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021222324252627"}]]},
    {"class_id": 7, "ln": "1.0.99.2.0.255",
     "capture_objects": [[1, "0.0.96.11.0.255", 2, 0]],
     "rows": [[{"u8": 5}, {"datetime": "2024-02-29T23:59:00"}, {"u32": 99999999}]]}
  ]
})";

std::string write_objects() {
  const std::string path = testing::TempDir() + "special_cmd_objects.json";
  std::ofstream(path) << kObjects;
  return path;
}

link_layer::PhyHandle open_tcp(const std::string& port) {
  sdk::phy::PhyTcpSettings settings;
  settings.host = "127.0.0.1";
  settings.port = std::stoi(port);
  settings.read_window_ms = 200;  // a read returns once bytes arrived
  return sdk::phy::make_phy_tcp(settings, std::make_shared<sdk::phy::PhyListenerEmpty>(),
                                std::make_shared<NeverCancelled>());
}

struct Meter {
  SimProcess sim;
  link_layer::PhyHandle phy;
  std::optional<dlms_link_test::Session> session;  // LLS over the wrapper

  explicit Meter(std::vector<std::string> extra)
      : sim([&] {
          std::vector<std::string> args{"--tcp", "--link", "wrapper", "--objects", write_objects()};
          args.insert(args.end(), extra.begin(), extra.end());
          return args;
        }()) {
    if (sim.ready().empty()) return;
    phy = open_tcp(sim.where());
    session.emplace(phy, dlms_link_test::lls_settings(3));
    session->client().connect();
  }
  ~Meter() {
    if (session) session->client().disconnect();
  }
  // The simulator's lines, for failure messages.
  std::string transcript() {
    std::string out;
    for (const auto& line : sim.lines()) out += line + "\n";
    return out;
  }
  std::vector<std::string> events(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : sim.lines()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
};

// Selector 2 (by entry): entries 1 to 2, all columns.
void first_two_entries(DlmsSerializer& s) {
  s.write_length(2);  // the selector byte of the access selection
  s.write_structure([](DlmsSerializer& p) {
    p.write_double_long_unsigned(1);
    p.write_double_long_unsigned(2);
    p.write_long_unsigned(1);
    p.write_long_unsigned(0);
  });
}

}  // namespace

TEST(SpecialCommandsOnTheSimulator, JvxCommandZeroReadsCaptureObjectsThenTheSelectedRows) {
  Meter meter({});
  ASSERT_FALSE(meter.sim.ready().empty()) << meter.transcript();
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  sdk::jvx::SpecialCmdListener listener(&columns, &rows);
  sdk::jvx::SpecialCommandRunner runner;
  runner.set_client(&meter.session->client());
  runner.run_special_command(0, listener, first_two_entries);

  // The simulator prints its events as it goes: wait for the last one.
  ASSERT_TRUE(meter.sim.saw("EVENT get ln=0.0.99.98.0.255 attr=2")) << meter.transcript();
  const auto gets = meter.events("EVENT get ");
  ASSERT_EQ(gets.size(), 2u);
  EXPECT_NE(gets[0].find("ln=0.0.99.98.0.255 attr=3 selector=0"), std::string::npos) << gets[0];
  EXPECT_NE(gets[1].find("ln=0.0.99.98.0.255 attr=2 selector=2"), std::string::npos) << gets[1];
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0], (CaptureObjCtx{212, 17}));
  EXPECT_EQ(columns[1], (CaptureObjCtx{3, 38}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (special_cmd::Row{"29/02/2024 23:59:00", "RAM_ERROR"}));
  EXPECT_EQ(rows[1], (special_cmd::Row{"01/03/2024 00:10:00", "1"}));
  EXPECT_EQ(listener.entries(), 2u);

  // The clock row of the Jvx table read through its property object.
  sdk::jvx::JvxDlmsProperties clock(&sdk::jvx::JvxDlmsProperties::find_property(212));
  sdk::utils::SdkDateTime now{};
  clock.read(meter.session->client(), &now);
  EXPECT_GE(now.date.year, 2000);
  EXPECT_EQ(sdk::jvx::JvxDlmsProperties::command_id_of({70, "0.0.96.3.10.255", 2}), 216);
  EXPECT_EQ(sdk::jvx::JvxDlmsProperties::descriptor_of(400), sdk::dlms::cosem::LnDescriptorCtx{});
  EXPECT_THROW(sdk::jvx::JvxDlmsProperties::find_property(226), sdk::jvx::Jvx330ErrorCommandNotFound);
}

TEST(SpecialCommandsOnTheSimulator, MoreThanTenBlocksWithoutARowRaiseLostBlock) {
  // Two-byte GET blocks: the 60-byte row of command 1 never completes in time.
  Meter meter({"--set", "block_size=2", "--quiet"});
  ASSERT_FALSE(meter.sim.ready().empty()) << meter.transcript();
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  sdk::jvx::SpecialCmdListener listener(&columns, &rows);
  sdk::jvx::SpecialCommandRunner runner;
  runner.set_client(&meter.session->client());
  EXPECT_THROW(runner.run_special_command(1, listener, [](DlmsSerializer&) {}),
               DlmsExceptionLostDataBlockInCommunication);
  EXPECT_EQ(columns.size(), 3u);
  EXPECT_TRUE(rows.empty());
}

TEST(SpecialCommandsOnTheSimulator, SelvantoNgCaptureObjectsRoundTripAndRunTheCommand) {
  Meter meter({});
  ASSERT_FALSE(meter.sim.ready().empty()) << meter.transcript();
  sdk::selvanto_ng::build_special_command_table();
  // Billing columns: 0 -> command 45 (clock status), 46 -> the clock (381), 5 -> command 57.
  const std::vector<int32_t> billing = {0, 46, 5};
  const auto& capture_row = sdk::selvanto_ng::find_property_row(333);
  CosemAttributeDescriptor capture_objects = special_cmd::request_descriptor(sdk::selvanto_ng::descriptor_of(333));
  meter.session->client().set(capture_objects, [&billing](DlmsSerializer& s) {
    sdk::selvanto_ng::serialize_billing_capture_objects(s, DLMS_TYPE_ARRAY, &billing);
  });
  EXPECT_EQ(capture_row.special, sdk::selvanto_ng::SelvantoNgSpecial::kBillingCaptureObjects);

  // Read back through the property object bound to row 333 (its own reader).
  sdk::selvanto_ng::SelvantoNgDlmsProperties::build_lookup_tables();
  sdk::selvanto_ng::SelvantoNgDlmsProperties property(&sdk::selvanto_ng::SelvantoNgDlmsProperties::find_property(333));
  std::vector<int32_t> read_back;
  property.read(meter.session->client(), &read_back);
  EXPECT_EQ(read_back, billing);
  EXPECT_TRUE(meter.sim.saw("EVENT get ln=1.0.99.2.0.255 attr=3")) << meter.transcript();

  std::vector<CaptureObjCtx> columns;
  Rows rows;
  sdk::selvanto_ng::SpecialCmdListener listener(&columns, &rows);
  sdk::selvanto_ng::SpecialCommandRunner runner;
  runner.set_client(&meter.session->client());
  runner.run_special_command(0, listener, [](DlmsSerializer&) {});
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0], (CaptureObjCtx{45, 23}));
  EXPECT_EQ(columns[1], (CaptureObjCtx{381, 17}));
  EXPECT_EQ(columns[2], (CaptureObjCtx{57, 14}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "CRITICAL_ERROR\nDATA_NOT_VALID");
  EXPECT_EQ(rows[0][1], "29/02/2024 23:59:00");
  EXPECT_EQ(rows[0][2], "99999999");
}

// The two voltage-interruption profiles place their columns differently: the
// table binds each row to its own reader.
TEST(SelvantoNgPropertyTable, EachVoltageInterruptionProfileHasItsOwnColumnReader) {
  using Reader = void (*)(DlmsParser&, DlmsCommonDataTypes, ValueOut, DlmsDataStringFormat);
  sdk::selvanto_ng::SelvantoNgDlmsProperties::build_lookup_tables();
  auto reader_of = [](int32_t id) {
    const auto* reader = sdk::selvanto_ng::SelvantoNgDlmsProperties::find_property(id).reader.target<Reader>();
    return reader == nullptr ? nullptr : *reader;
  };
  EXPECT_EQ(reader_of(375), &sdk::selvanto_ng::read_voltage_interruption_capture_objects);
  EXPECT_EQ(reader_of(377), &sdk::selvanto_ng::read_voltage_interruption_212_capture_objects);
}
