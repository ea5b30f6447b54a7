#pragma once
// Settings of one DLMS/COSEM association, validated from the request's texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/gateway_ssh.h"

namespace sdk::dlms {

// Settings codes of the key format and of the communication mode.
inline constexpr uint32_t kKeyFormatHex = 0;
inline constexpr uint32_t kKeyFormatAscii = 1;
inline constexpr uint32_t kModeHdlc = 1;
inline constexpr uint32_t kModeHdlcModeE = 2;
inline constexpr uint32_t kModeWrapper = 3;

class DlmsClientSettings {
 public:
  using Password = std::array<uint8_t, 8>;
  using Key = std::array<uint8_t, 16>;
  using SystemTitle = std::array<uint8_t, 8>;
  // "KWZ" then 00 05 00 00 01.
  static constexpr SystemTitle kDefaultSystemTitle{'K', 'W', 'Z', 0x00, 0x05, 0x00, 0x00, 0x01};

  void set_security_level(uint32_t v) { security_level_ = v; }
  void set_authentication_mechanism(uint8_t v) { authentication_mechanism_ = v; }
  void set_communication_mode(uint32_t v) { communication_mode_ = v; }
  void set_key_format(uint32_t v) { key_format_ = v; }
  void set_client_address(uint8_t v) { client_address_ = v; }
  void set_server_logical_address(uint16_t v) { server_logical_address_ = v; }
  void set_server_physical_address(uint16_t v) { server_physical_address_ = v; }
  void set_broadcast(bool v) { broadcast_ = v; }
  void set_number_of_retries(uint8_t v) { number_of_retries_ = v; }
  void set_response_timeout(uint8_t v) { response_timeout_ = v; }
  void set_gateway(bool v) { gateway_ = v; }
  void set_system_title(const SystemTitle& v) { system_title_ = v; }

  // Key format 0: hexadecimal digits; 1: ASCII characters; other formats store nothing.
  void set_lls_password(const std::string& text);         // DlmsSettingsErrorInvalidLlsPassword
  void set_ak(const std::string& text);                   // DlmsSettingsErrorInvalidAkKey
  void set_ek(const std::string& text);                   // DlmsSettingsErrorInvalidEkKey
  void set_client_address_text(const std::string& text);  // DlmsSettingsErrorInvalidClientAddress
  // The server's HLS secret of mechanisms 2 to 4: 32 hexadecimal digits,
  // whatever the key format (DlmsSettingsErrorInvalidHlsSecret).
  void set_hls_secret(const common::SecretText& hex);
  // Modes 1 and 3: the hexadecimal physical address (at most FFFF) with logical part 1;
  // mode 2: 1. DlmsSettingsErrorInvalidSerieNumber.
  void set_serie_number(const std::string& text);
  void set_meter_serial_number(const std::string& text);
  // DLMSErrorInvalidArgumentException for any failure inside.
  void set_gateway_meter(const std::optional<std::string>& text);
  // Modes 1 and 3: (logical << 16) | physical; mode 2: 1.
  void set_server_address(uint16_t physical, uint16_t logical);
  // Modes 1 and 3: value | 0x10000 (value at most 0xFFFF, else
  // DLMSErrorInvalidArgumentException); mode 2: 1.
  void set_server_address_physical(uint32_t value);

  uint32_t security_level() const { return security_level_; }
  uint8_t authentication_mechanism() const { return authentication_mechanism_; }
  uint32_t communication_mode() const { return communication_mode_; }
  uint32_t key_format() const { return key_format_; }
  const std::optional<Password>& lls_password() const { return lls_password_; }
  const std::optional<Key>& ak() const { return ak_; }
  const std::optional<Key>& ek() const { return ek_; }
  const std::optional<Key>& hls_secret() const { return hls_secret_; }
  const std::optional<std::vector<uint8_t>>& meter_serial_number() const { return meter_serial_number_; }
  const SystemTitle& system_title() const { return system_title_; }
  uint16_t server_logical_address() const { return server_logical_address_; }
  uint16_t server_physical_address() const { return server_physical_address_; }
  uint8_t client_address() const { return client_address_; }
  uint8_t number_of_retries() const { return number_of_retries_; }
  uint8_t response_timeout() const { return response_timeout_; }
  bool broadcast() const { return broadcast_; }
  uint32_t server_address() const { return server_address_; }
  bool gateway() const { return gateway_; }

  // The byte runs of the password, the keys and the HLS secret that were
  // given, for the frame log to hide.
  std::vector<std::vector<uint8_t>> secret_runs() const;

  // Whether an open client made with `other` can serve these settings; system
  // title, broadcast and server address take no part.
  bool operator==(const DlmsClientSettings& other) const;
  bool operator!=(const DlmsClientSettings& other) const { return !(*this == other); }

 private:
  uint32_t security_level_ = 0;
  uint8_t authentication_mechanism_ = 0;
  uint32_t communication_mode_ = 0;
  uint32_t key_format_ = 0;
  std::optional<Password> lls_password_;
  std::optional<Key> ak_;
  std::optional<Key> ek_;
  std::optional<Key> hls_secret_;
  std::optional<std::vector<uint8_t>> meter_serial_number_;
  SystemTitle system_title_ = kDefaultSystemTitle;
  uint16_t server_logical_address_ = 0;
  uint16_t server_physical_address_ = 0;
  uint8_t client_address_ = 0;
  uint8_t number_of_retries_ = 0;
  uint8_t response_timeout_ = 3;
  bool broadcast_ = false;
  uint32_t server_address_ = 0;
  bool gateway_ = false;
};

}  // namespace sdk::dlms
