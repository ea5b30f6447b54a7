#pragma once
// The test bench's checks on Selvanto NG and Tolm NG meters: free functions
// over a call's DLMS client, each looking its COSEM object up in its
// family's small command table. The client opens its association on first
// use; closing it is the caller's.
#include <cstdint>
#include <string>

#include "dlms/client/dlms_client.h"
#include "utils/waits.h"

namespace tvx::metrology {

struct MetrologyCommand {
  int id;
  std::uint16_t class_id;
  const char* logical_name;
  std::uint8_t index;  // attribute or method
};

enum SelvantoNgMetrologyCmdsIdList {
  kClockTest = 0,
  kCsDoor = 1,
  kFirmwareChecksum = 2,
  kOpenRelay = 3,
  kCloseRelay = 4,
  kRelayState = 5,
};

enum TolmNgMetrologyCmdsIdList { kTolmClockTest = 0, kTolmFirmwareCrc = 1 };

// Rows in table order; an id not in the table raises
// std::invalid_argument("Invalid Cmd id").
const MetrologyCommand& find_selvanto_ng_metrology_command(int id);
const MetrologyCommand& find_tolm_ng_metrology_command(int id);

// Relay states the bench reports.
constexpr int kRelayOpened = 1;
constexpr int kRelayClosed = 2;

// SET of the clock-test register as long-unsigned.
void selvanto_ng_exec_clock_test(sdk::dlms::DlmsClient& client, std::uint16_t interval);
// 0 when the door object reads true (open), 1 when false (closed).
int selvanto_ng_get_door_status(sdk::dlms::DlmsClient& client);
// GET with a structure of three double-long-unsigned access parameters; a
// double-long-unsigned answer as "{:X}", any other through the stack's text.
std::string selvanto_ng_get_firmware_crc(sdk::dlms::DlmsClient& client, std::uint32_t first, std::uint32_t second,
                                         std::uint32_t third);
// ACTION with integer 0; DLMS codes 61, 62, 64 and 65 are taken as done,
// every other code is raised.
void selvanto_ng_exec_relay_action(sdk::dlms::DlmsClient& client, int id);
// The action, one second, then the relay state read back.
int selvanto_ng_open_relay(sdk::dlms::DlmsClient& client, sdk::utils::Sleeper& sleeper);
int selvanto_ng_close_relay(sdk::dlms::DlmsClient& client, sdk::utils::Sleeper& sleeper);
// 2 when the output state reads true (closed), 1 when false (open).
int selvanto_ng_get_relay_status(sdk::dlms::DlmsClient& client);

void tolm_ng_exec_clock_test(sdk::dlms::DlmsClient& client, std::uint16_t interval);
// GET with start and final as a structure of two double-long-unsigned; the
// answer's complement as "{:08X}".
std::string tolm_ng_get_firmware_crc(sdk::dlms::DlmsClient& client, std::uint32_t start, std::uint32_t final_address);

}  // namespace tvx::metrology
