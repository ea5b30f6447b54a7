// The bench's checks on a connected client: the request each one sends (from
// the class id on; the invoke id is the client's), how it reads the answer,
// and which meter refusals a relay action passes over.
#include "controller/metrology/metrology_operations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dlms/dlms_exception.h"
#include "test_support.h"

namespace {

using dlms_test::Bytes;
using dlms_test::hex;
namespace metrology = tvx::metrology;

class RecordingWaits : public sdk::utils::Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds duration) override { waits.push_back(duration.count()); }
  std::vector<long long> waits;
};

class BenchChecks : public ::testing::Test {
 protected:
  BenchChecks() : params_(dlms_test::make_params(meter)), client(&link, params_, {}, counters_) {
    link.associator = meter.step();
    link.responder = meter.step();
    client.connect();
  }

  // The requests the meter has seen, from the class id on.
  std::vector<Bytes> requests() const {
    std::vector<Bytes> out;
    for (const Bytes& r : meter.plain_requests) out.emplace_back(r.begin() + 3, r.end());
    return out;
  }

  dlms_test::LogOff log_off_;
  dlms_test::FakeMeter meter{0, 0};
  sdk::dlms::DlmsClientParams params_;
  dlms_test::ScriptedLink link;
  sdk::dlms::InvocationCounterStore counters_;
  sdk::dlms::DlmsClient client;
  RecordingWaits waits;
};

const Bytes kDoorGet = hex("00 01 00 00 60 02 AC FF 02 00");
const Bytes kRelayGet = hex("00 46 00 00 60 03 0A FF 02 00");
const Bytes kOpenAction = hex("00 46 00 00 60 03 0A FF 01 01 0F 00");
const Bytes kCloseAction = hex("00 46 00 00 60 03 0A FF 02 01 0F 00");

TEST_F(BenchChecks, DoorOpenWhenTheObjectReadsTrue) {
  for (const auto& [value, door] : std::vector<std::pair<std::string, int>>{{"01", 0}, {"00", 1}}) {
    meter.service_replies = {hex("C4 01 C1 00 03 " + value)};
    EXPECT_EQ(metrology::selvanto_ng_get_door_status(client), door) << value;
  }
  EXPECT_EQ(requests(), (std::vector<Bytes>{kDoorGet, kDoorGet}));
  meter.service_replies = {hex("C4 01 C1 00 03 02")};
  EXPECT_THROW(metrology::selvanto_ng_get_door_status(client), sdk::dlms::DlmsParserInternalError);
}

TEST_F(BenchChecks, FirmwareChecksumReadWithItsRangeAsAccessParameters) {
  meter.service_replies = {hex("C4 01 C1 00 06 00 AB CD EF")};
  EXPECT_EQ(metrology::selvanto_ng_get_firmware_crc(client, 0xFFFFFFFF, 0, 0x7FFFF), "ABCDEF");
  EXPECT_EQ(requests(), std::vector<Bytes>{hex("00 01 00 00 60 02 82 FF 02 01 01 02 03 06 FF FF FF FF 06 00 00 00 00 "
                                               "06 00 07 FF FF")});

  // The Tolm NG CRC is the complement of the meter's answer, eight digits.
  for (const auto& [answer, text] :
       std::vector<std::pair<std::string, std::string>>{{"00 00 00 00", "FFFFFFFF"}, {"12 34 56 78", "EDCBA987"}}) {
    meter.service_replies = {hex("C4 01 C1 00 06 " + answer)};
    EXPECT_EQ(metrology::tolm_ng_get_firmware_crc(client, 0x100, 0x12), text);
  }
  EXPECT_EQ(requests().back(), hex("00 01 00 00 60 02 93 FF 02 01 01 02 02 06 00 00 01 00 06 00 00 00 12"));
  meter.service_replies = {hex("C4 01 C1 00 12 12 34")};
  EXPECT_ANY_THROW(metrology::tolm_ng_get_firmware_crc(client, 0, 1)) << "a long-unsigned is not a CRC";
}

TEST_F(BenchChecks, ClockTestsWriteTheIntervalAsLongUnsigned) {
  meter.service_replies = {hex("C5 01 C1 00"), hex("C5 01 C1 00"), hex("C5 01 C1 03")};
  metrology::selvanto_ng_exec_clock_test(client, 0xFFFF);
  metrology::tolm_ng_exec_clock_test(client, 1000);
  const std::string clock_test = "00 03 01 00 00 03 8B FF 02 00 12 ";
  EXPECT_EQ(requests(), (std::vector<Bytes>{hex(clock_test + "FF FF"), hex(clock_test + "03 E8")}));
  try {
    metrology::selvanto_ng_exec_clock_test(client, 1);
    FAIL() << "a refused SET is a failure";
  } catch (const sdk::dlms::DlmsException& e) {
    EXPECT_EQ(e.code(), 35);  // read-write-denied
  }
}

TEST_F(BenchChecks, RelayStateReadOneSecondAfterTheAction) {
  meter.service_replies = {hex("C7 01 C1 00"), hex("C4 01 C1 00 03 00"), hex("C7 01 C1 00"), hex("C4 01 C1 00 03 01")};
  EXPECT_EQ(metrology::selvanto_ng_open_relay(client, waits), metrology::kRelayOpened);
  EXPECT_EQ(metrology::selvanto_ng_close_relay(client, waits), metrology::kRelayClosed);
  EXPECT_EQ(requests(), (std::vector<Bytes>{kOpenAction, kRelayGet, kCloseAction, kRelayGet}));
  EXPECT_EQ(waits.waits, (std::vector<long long>{1000, 1000}));
}

TEST_F(BenchChecks, RelayActionPassesOverOnlyTheRefusalsOfAMeterAlreadyThere) {
  // Action results 241 to 245 are the codes 61 to 65.
  const std::vector<std::pair<std::uint8_t, int>> cases = {{241, 0}, {242, 0},  {243, 63}, {244, 0},
                                                           {245, 0}, {246, 66}, {3, 51}};
  for (const auto& [result, raised] : cases) {
    SCOPED_TRACE(static_cast<int>(result));
    meter.plain_requests.clear();
    waits.waits.clear();
    meter.service_replies = {Bytes{0xC7, 0x01, 0xC1, result}, hex("C4 01 C1 00 03 01")};
    if (raised == 0) {
      EXPECT_EQ(metrology::selvanto_ng_close_relay(client, waits), metrology::kRelayClosed);
      EXPECT_EQ(requests(), (std::vector<Bytes>{kCloseAction, kRelayGet}));
      continue;
    }
    try {
      metrology::selvanto_ng_close_relay(client, waits);
      ADD_FAILURE() << "raised nothing";
    } catch (const sdk::dlms::DlmsException& e) {
      EXPECT_EQ(e.code(), raised);
    }
    EXPECT_EQ(requests(), std::vector<Bytes>{kCloseAction}) << "no state read after a failed action";
    EXPECT_TRUE(waits.waits.empty());
    meter.service_replies.clear();
  }
}

TEST_F(BenchChecks, AnIdOutsideTheTablesSendsNothing) {
  for (int id : {-1, 6}) {
    EXPECT_THROW(
        {
          try {
            metrology::selvanto_ng_exec_relay_action(client, id);
          } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid Cmd id");
            throw;
          }
        },
        std::invalid_argument);
  }
  EXPECT_THROW(metrology::find_tolm_ng_metrology_command(2), std::invalid_argument);
  EXPECT_TRUE(meter.plain_requests.empty());
}

}  // namespace
