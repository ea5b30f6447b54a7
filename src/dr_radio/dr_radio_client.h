#pragma once
// One-way commands to a DR display unit through the radio module on a PHY:
// a channel frame for the local module, then, one second later, the command
// frame in the DL/T 645 layout (control code 0x1F). Nothing is read back.
//
// Every request is checked in full before the first byte is written: a
// channel key of fewer than two bytes (std::out_of_range), a current meter
// number that is no hex text (InvalidStringHexadecimalArgument), a display
// number of more than six bytes, data that would not fit the 100-byte data
// area, a new meter number of more than 27 bytes, or a repairing key of fewer
// than 16 bytes (std::length_error) leave the line untouched.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::dr_radio {

using Bytes = std::vector<std::uint8_t>;

// The module's channel frame: 7E 00 05 08 01 'C' 'H' channel checksum.
using ChannelFrame = std::array<std::uint8_t, 9>;

constexpr std::uint16_t kPairingIdentifier = 0xD014;
constexpr std::uint16_t kRepairingIdentifier = 0xE103;
constexpr std::uint16_t kFirmwareIntegrityIdentifier = 0xC021;
constexpr std::uint8_t kDrCommandControl = 0x1F;
constexpr std::size_t kDrDataAreaBytes = 100;
constexpr std::size_t kDrKeyBytes = 16;

// Channel ((a[n-2] + a[n-1]) mod 256) mod 12 of the first n bytes of a.
std::uint8_t channel_of(const Bytes& key, std::size_t n);
ChannelFrame channel_frame(std::uint8_t channel);

class DrRadioClient {
 public:
  static constexpr std::uint8_t kMinTimeout = 3;

  // The PHY and the sleeper are borrowed.
  DrRadioClient(phy::Phy& phy, std::string link_settings, std::uint8_t timeout,
                utils::Sleeper& sleeper = utils::system_sleeper());

  void select_channel(const Bytes& key, std::size_t n);
  void send_firmware_integrity(const Bytes& dr_serial, const Bytes& mm_serial, std::uint32_t w1, std::uint32_t w2,
                               std::uint32_t w3);
  void send_display_pairing(std::uint16_t identifier, const Bytes& display, const Bytes& meter);
  void send_display_repairing(std::uint16_t identifier, const std::string& current_meter, const Bytes& new_meter,
                              const Bytes& key);

  const std::string& link_settings() const { return link_settings_; }
  std::uint8_t timeout() const { return timeout_; }

 private:
  // Builds the command frame, waits the module's second, writes it.
  void send_command(const std::array<std::uint8_t, 6>& address, const Bytes& data);
  void write_frame(const std::uint8_t* bytes, std::size_t count);

  phy::Phy& phy_;
  std::string link_settings_;
  std::uint8_t timeout_;
  utils::Sleeper& sleeper_;
};

}  // namespace sdk::dr_radio
