#pragma once
// The DR NG unit of one request: the radio command client over the call's
// transport and the three device commands. The unit is write-only: a command
// succeeds once its two frames are written, whether or not the unit heard.
#include <cstdint>
#include <string>
#include <vector>

#include "dr_radio/dr_radio_client.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace tvx::dr_ng {

using Bytes = std::vector<std::uint8_t>;

struct DltSettings {
  std::string meter_serial_number;  // kept by the client, used by no command
  std::uint8_t timeout = 0;
};

struct DisplayPairingArgs {
  Bytes display_address;  // display number, two hex digits a byte
  Bytes meter_number;     // characters of the meter number
};

struct DisplayRepairingArgs {
  std::string display_number;  // not sent
  std::string current_meter_number;
  Bytes new_meter_number;
  Bytes repairing_key;
};

// Request texts to command arguments. A display number or repairing key
// that is not whole hex text, odd lengths included, raises
// InvalidStringHexadecimalArgument.
DisplayPairingArgs to_display_pairing_args(const std::string& display_number, const std::string& meter_number);
DisplayRepairingArgs to_display_repairing_args(const std::string& display_number,
                                               const std::string& current_meter_number,
                                               const std::string& new_meter_number, const std::string& repairing_key);

class DrNgManager {
 public:
  static constexpr std::uint16_t kPairingIdentifier = 0xD014;
  static constexpr std::uint16_t kRepairingIdentifier = 0xE103;

  // The transport and the sleeper are borrowed for the request.
  DrNgManager(sdk::phy::Phy& phy, const DltSettings& settings,
              sdk::utils::Sleeper& sleeper = sdk::utils::system_sleeper());

  bool exec_pairing_display(const DisplayPairingArgs& args);
  bool exec_repairing_display(const DisplayRepairingArgs& args);
  // The firmware check of the test bench, with its fixed words.
  void exec_firmware_integrity(const Bytes& dr_serial_number, const Bytes& mm_serial_number);

 private:
  sdk::dr_radio::DrRadioClient client_;
};

}  // namespace tvx::dr_ng
