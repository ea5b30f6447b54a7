#include "dr_radio/dr_radio_client.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "codec/aes.h"
#include "codec/crc.h"
#include "dlt645/dlt645_frame.h"
#include "phy/phy_write.h"
#include "utils/hex_text.h"

namespace sdk::dr_radio {

namespace {

constexpr std::chrono::milliseconds kModulePause{1000};
constexpr std::size_t kIdentifierBytes = 5;
constexpr std::size_t kMaxDisplayBytes = 6;
constexpr std::size_t kPlainBlockBytes = 32;
constexpr std::size_t kPlainCoveredBytes = 28;
constexpr std::size_t kMaxNewMeterBytes = kPlainCoveredBytes - 1;
// Identifier, the display and meter counts' own bytes and the CRC-32 around
// the numbers of a pairing.
constexpr std::size_t kPairingFixedBytes = 7;
constexpr int kMaxWriteCalls = 4;

using Address = std::array<std::uint8_t, 6>;

void put_u16_le(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32_le(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

void put_u32_be(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

void put_reversed(Bytes& out, const Bytes& bytes) { out.insert(out.end(), bytes.rbegin(), bytes.rend()); }

std::uint32_t crc32_of(const Bytes& bytes) { return codec::crc32(bytes.data(), bytes.size()); }

// The last five bytes of `bytes`, zero bytes in front when it has fewer.
Bytes last_five(const Bytes& bytes) {
  Bytes out(kIdentifierBytes, 0);
  const std::size_t n = std::min(bytes.size(), kIdentifierBytes);
  std::copy(bytes.end() - static_cast<long>(n), bytes.end(), out.end() - static_cast<long>(n));
  return out;
}

// 00 00 00 00 then the key's last byte and the one before it.
Address short_address(const Bytes& key) { return {0, 0, 0, 0, key[key.size() - 1], key[key.size() - 2]}; }

void require_channel_key(const Bytes& key, std::size_t n) {
  if (n < 2 || n > key.size()) throw std::out_of_range("invalid vector subscript");
}

Bytes meter_bytes_of(const std::string& text) {
  const std::string even = text.size() % 2 != 0 ? "0" + text : text;
  utils::check_hex_text(even);
  return utils::hex_text_to_bytes(even);
}

}  // namespace

std::uint8_t channel_of(const Bytes& key, std::size_t n) {
  require_channel_key(key, n);
  const auto sum = static_cast<std::uint8_t>(key[n - 2] + key[n - 1]);
  return static_cast<std::uint8_t>(sum % 12);
}

ChannelFrame channel_frame(std::uint8_t channel) {
  ChannelFrame frame{0x7E, 0x00, 0x05, 0x08, 0x01, 'C', 'H', channel, 0};
  unsigned sum = 0;
  for (std::size_t i = 3; i < 8; ++i) sum += frame[i];
  frame[8] = static_cast<std::uint8_t>(0xFF - (sum & 0xFF));
  return frame;
}

DrRadioClient::DrRadioClient(phy::Phy& phy, std::string link_settings, std::uint8_t timeout, utils::Sleeper& sleeper)
    : phy_(phy),
      link_settings_(std::move(link_settings)),
      timeout_(std::max(kMinTimeout, timeout)),
      sleeper_(sleeper) {}

void DrRadioClient::write_frame(const std::uint8_t* bytes, std::size_t count) {
  phy::write_bounded(phy_, bytes, count, kMaxWriteCalls);
}

void DrRadioClient::select_channel(const Bytes& key, std::size_t n) {
  const ChannelFrame frame = channel_frame(channel_of(key, n));
  write_frame(frame.data(), frame.size());
}

void DrRadioClient::send_command(const Address& address, const Bytes& data) {
  const Bytes frame = dlt645::build_dlt645_frame(address, kDrCommandControl, data);
  sleeper_.sleep_for(kModulePause);
  write_frame(frame.data(), frame.size());
}

void DrRadioClient::send_firmware_integrity(const Bytes& dr_serial, const Bytes& mm_serial, std::uint32_t w1,
                                            std::uint32_t w2, std::uint32_t w3) {
  require_channel_key(mm_serial, mm_serial.size());
  const Bytes identifier = last_five(dr_serial);
  Bytes covered = identifier;
  for (std::uint32_t w : {w1, w2, w3}) put_u32_be(covered, w);

  Bytes data;
  put_u16_le(data, kFirmwareIntegrityIdentifier);
  put_reversed(data, identifier);
  for (std::uint32_t w : {w1, w2, w3}) put_u32_le(data, w);
  put_u32_le(data, crc32_of(covered));

  select_channel(mm_serial, mm_serial.size());
  send_command(short_address(mm_serial), data);
}

void DrRadioClient::send_display_pairing(std::uint16_t identifier, const Bytes& display, const Bytes& meter) {
  if (display.size() > kMaxDisplayBytes) throw std::length_error("vector too long");
  if (display.size() + meter.size() + kPairingFixedBytes > kDrDataAreaBytes) {
    throw std::length_error("display and meter numbers do not fit the command");
  }
  Bytes padded = display;
  padded.resize(kMaxDisplayBytes, 0);
  Address address{};
  std::copy(padded.rbegin(), padded.rend(), address.begin());

  Bytes covered = display;
  covered.push_back(static_cast<std::uint8_t>(meter.size()));
  covered.insert(covered.end(), meter.begin(), meter.end());

  Bytes data;
  put_u16_le(data, identifier);
  put_reversed(data, display);
  data.push_back(static_cast<std::uint8_t>(meter.size()));
  put_reversed(data, meter);
  put_u32_le(data, crc32_of(covered));

  // Pairing always runs on channel 0.
  select_channel(Bytes(kIdentifierBytes, 0), kIdentifierBytes);
  send_command(address, data);
}

void DrRadioClient::send_display_repairing(std::uint16_t identifier, const std::string& current_meter,
                                           const Bytes& new_meter, const Bytes& key) {
  const Bytes current = meter_bytes_of(current_meter);
  require_channel_key(current, current.size());
  if (new_meter.size() > kMaxNewMeterBytes) throw std::length_error("vector too long");
  if (key.size() < kDrKeyBytes) throw std::length_error("repairing key shorter than 16 bytes");

  Bytes plain;
  plain.push_back(static_cast<std::uint8_t>(new_meter.size()));
  plain.insert(plain.end(), new_meter.begin(), new_meter.end());
  plain.resize(kPlainCoveredBytes, 0);
  put_u32_le(plain, crc32_of(plain));

  // The key's last five bytes are mixed with the current meter number's last
  // five, last with last.
  // A longer key is mixed at its own end and ciphers with its first 16 bytes.
  Bytes cipher_key = key;
  const Bytes r = last_five(current);
  for (std::size_t i = 0; i < kIdentifierBytes; ++i) cipher_key[cipher_key.size() - 1 - i] ^= r[i];

  Bytes data;
  put_u16_le(data, identifier);
  for (std::size_t block = 0; block < kPlainBlockBytes; block += 16) {
    std::uint8_t out[16];
    codec::aes128_ecb_encrypt(plain.data() + block, cipher_key.data(), out);
    data.insert(data.end(), out, out + 16);
  }

  select_channel(current, current.size());
  send_command(short_address(current), data);
}

}  // namespace sdk::dr_radio
