#include "dlms/client_settings.h"

#include <algorithm>
#include <stdexcept>

#include "dlms/dlms_exception.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"

namespace sdk::dlms {
namespace {

constexpr uint32_t kLogicalPartOne = 0x10000;

template <std::size_t N>
std::array<uint8_t, N> bytes_of_text(const std::string& text, uint32_t key_format) {
  std::array<uint8_t, N> out{};
  if (key_format == kKeyFormatHex) {
    if (text.size() != 2 * N) throw std::length_error("size");
    utils::check_hex_text(text);
    for (std::size_t i = 0; i < N; ++i) out[i] = utils::hex_string_to_uint8(text.substr(2 * i, 2));
  } else {
    if (text.size() != N) throw std::length_error("size");
    std::copy(text.begin(), text.end(), out.begin());
  }
  return out;
}

// Converts a key text, replacing whatever the conversion throws by the field's exception.
template <typename FieldError, std::size_t N>
void store_key(std::optional<std::array<uint8_t, N>>& field, const std::string& text, uint32_t key_format) {
  if (key_format != kKeyFormatHex && key_format != kKeyFormatAscii) return;
  try {
    field = bytes_of_text<N>(text, key_format);
  } catch (...) {
    throw FieldError();
  }
}

bool uses_address(uint32_t mode) { return mode == kModeHdlc || mode == kModeWrapper; }

}  // namespace

void DlmsClientSettings::set_lls_password(const std::string& text) {
  store_key<DlmsSettingsErrorInvalidLlsPassword>(lls_password_, text, key_format_);
}

void DlmsClientSettings::set_ak(const std::string& text) {
  store_key<DlmsSettingsErrorInvalidAkKey>(ak_, text, key_format_);
}

void DlmsClientSettings::set_ek(const std::string& text) {
  store_key<DlmsSettingsErrorInvalidEkKey>(ek_, text, key_format_);
}

std::vector<std::vector<uint8_t>> DlmsClientSettings::secret_runs() const {
  std::vector<std::vector<uint8_t>> runs;
  if (lls_password_) runs.emplace_back(lls_password_->begin(), lls_password_->end());
  for (const auto* key : {&ak_, &ek_, &hls_secret_}) {
    if (*key) runs.emplace_back((*key)->begin(), (*key)->end());
  }
  return runs;
}

void DlmsClientSettings::set_hls_secret(const common::SecretText& hex) {
  store_key<DlmsSettingsErrorInvalidHlsSecret>(hls_secret_, hex.reveal(), kKeyFormatHex);
}

void DlmsClientSettings::set_client_address_text(const std::string& text) {
  try {
    client_address_ = utils::string_to_uint8(text, 255, 0);
  } catch (...) {
    throw DlmsSettingsErrorInvalidClientAddress();
  }
}

void DlmsClientSettings::set_serie_number(const std::string& text) {
  if (communication_mode_ == kModeHdlcModeE) {
    server_address_ = 1;
    return;
  }
  if (!uses_address(communication_mode_)) return;
  uint32_t physical = 0;
  try {
    physical = utils::hex_string_to_uint32(text, true);
  } catch (...) {
    throw DlmsSettingsErrorInvalidSerieNumber();
  }
  // The physical part has 16 bits; more would spill into the logical address.
  if (physical > 0xFFFF) throw DlmsSettingsErrorInvalidSerieNumber();
  server_address_ = physical | kLogicalPartOne;
}

void DlmsClientSettings::set_meter_serial_number(const std::string& text) {
  meter_serial_number_ = std::vector<uint8_t>(text.begin(), text.end());
}

void DlmsClientSettings::set_gateway_meter(const std::optional<std::string>& text) {
  try {
    if (text) {
      set_meter_serial_number(*text);
      gateway_ = true;
    } else {
      gateway_ = false;
    }
  } catch (...) {
    throw DLMSErrorInvalidArgumentException();
  }
}

void DlmsClientSettings::set_server_address(uint16_t physical, uint16_t logical) {
  if (communication_mode_ == kModeHdlcModeE) {
    server_address_ = 1;
  } else if (uses_address(communication_mode_)) {
    server_address_ = (static_cast<uint32_t>(logical) << 16) | physical;
  }
}

void DlmsClientSettings::set_server_address_physical(uint32_t value) {
  if (communication_mode_ == kModeHdlcModeE) {
    server_address_ = 1;
  } else if (uses_address(communication_mode_)) {
    if (value > 0xFFFF) throw DLMSErrorInvalidArgumentException();
    server_address_ = value | kLogicalPartOne;
  }
}

bool DlmsClientSettings::operator==(const DlmsClientSettings& o) const {
  bool same = security_level_ == o.security_level_ && authentication_mechanism_ == o.authentication_mechanism_ &&
              communication_mode_ == o.communication_mode_ && key_format_ == o.key_format_ &&
              lls_password_ == o.lls_password_ && ak_ == o.ak_ && ek_ == o.ek_ &&
              server_logical_address_ == o.server_logical_address_ &&
              server_physical_address_ == o.server_physical_address_ && client_address_ == o.client_address_ &&
              number_of_retries_ == o.number_of_retries_ && response_timeout_ == o.response_timeout_ &&
              gateway_ == o.gateway_;
  if (same && gateway_ && o.gateway_) same = meter_serial_number_ == o.meter_serial_number_;
  return same;
}

}  // namespace sdk::dlms
