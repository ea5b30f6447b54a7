#include "controller/dr_ng/dr_ng_manager.h"

#include "utils/hex_text.h"

namespace tvx::dr_ng {

namespace {

constexpr std::uint32_t kIntegrityFirst = 0xFFFFFFFF;
constexpr std::uint32_t kIntegritySecond = 0;
constexpr std::uint32_t kIntegrityThird = 0xE3FF;

// Whole hex text to bytes: an odd last digit is refused, never dropped.
Bytes whole_hex_bytes(const std::string& text) {
  sdk::utils::check_hex_text(text);
  if (text.size() % 2 != 0) throw sdk::utils::InvalidStringHexadecimalArgument();
  return sdk::utils::hex_text_to_bytes(text);
}

Bytes characters_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

DisplayPairingArgs to_display_pairing_args(const std::string& display_number, const std::string& meter_number) {
  return {whole_hex_bytes(display_number), characters_of(meter_number)};
}

DisplayRepairingArgs to_display_repairing_args(const std::string& display_number,
                                               const std::string& current_meter_number,
                                               const std::string& new_meter_number, const std::string& repairing_key) {
  return {display_number, current_meter_number, characters_of(new_meter_number), whole_hex_bytes(repairing_key)};
}

DrNgManager::DrNgManager(sdk::phy::Phy& phy, const DltSettings& settings, sdk::utils::Sleeper& sleeper)
    : client_(phy, settings.meter_serial_number, settings.timeout, sleeper) {}

bool DrNgManager::exec_pairing_display(const DisplayPairingArgs& args) {
  client_.send_display_pairing(kPairingIdentifier, args.display_address, args.meter_number);
  return true;
}

bool DrNgManager::exec_repairing_display(const DisplayRepairingArgs& args) {
  client_.send_display_repairing(kRepairingIdentifier, args.current_meter_number, args.new_meter_number,
                                 args.repairing_key);
  return true;
}

void DrNgManager::exec_firmware_integrity(const Bytes& dr_serial_number, const Bytes& mm_serial_number) {
  client_.send_firmware_integrity(dr_serial_number, mm_serial_number, kIntegrityFirst, kIntegritySecond,
                                  kIntegrityThird);
}

}  // namespace tvx::dr_ng
