#include "dlms/client_params.h"

#include <algorithm>

#include "dlms/dlms_exception.h"

namespace sdk::dlms {

void HdlcParameters::set_client_address(uint8_t address) {
  client_address_ = static_cast<uint16_t>(((address << 1) | 1) & 0xFF);
}

namespace {
// Each byte carries 7 address bits above an extension bit, set only in the last byte.
std::vector<uint8_t> four_byte_address(uint16_t logical, uint16_t physical) {
  return {static_cast<uint8_t>(((logical >> 7) << 1) & 0xFE), static_cast<uint8_t>((logical << 1) & 0xFF),
          static_cast<uint8_t>(((physical >> 7) << 1) & 0xFE), static_cast<uint8_t>(((physical << 1) | 1) & 0xFF)};
}
}  // namespace

void HdlcParameters::set_server_address(uint16_t logical, uint16_t physical) {
  if (broadcast_ == 0) {
    if (logical > kMaxHdlcAddress || physical > kMaxHdlcAddress) {
      throw DLMSErrorInvalidArgumentException();
    }
    logical_address_ = logical;
    physical_address_ = physical;
  }
  server_address_ = four_byte_address(logical_address_, physical_address_);
}

void HdlcParameters::encode_hdlc_address_byte(uint8_t address) {
  server_address_.assign(1, static_cast<uint8_t>(((address << 1) | 1) & 0xFF));
}

void HdlcParameters::update_server_logical_address(uint16_t logical) {
  if (server_address_.size() != 4) return;
  if (logical > kMaxHdlcAddress) throw DLMSErrorInvalidArgumentException();
  auto bytes = four_byte_address(logical, 0);
  server_address_[0] = bytes[0];
  server_address_[1] = bytes[1];
}

void HdlcParameters::set_max_info_length(uint16_t length) {
  max_info_length_transmit_ = length;
  max_info_length_receive_ = length;
}

void HdlcParameters::set_timeout(uint16_t seconds) {
  if (seconds != 0) timeout_ = seconds;
}

DlmsResultCodes::DlmsResultCodes()
    : data_access_results{1, 2, 3, 4, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 250},
      action_results{0, 1, 2, 3, 4, 9, 11, 12, 13, 14, 15, 16, 250, 241, 242, 243, 244, 245, 246, 247} {}

DlmsClientParams::DlmsClientParams(const DlmsClientSettings& settings, DlmsDataListenerSlot* listener_slot,
                                   const LlsPassword& default_lls_password)
    : authentication_mechanism_(settings.authentication_mechanism()),
      security_level_(settings.security_level()),
      communication_mode_(settings.communication_mode()),
      lls_password_(settings.lls_password().value_or(default_lls_password)),
      system_title_(settings.system_title()),
      listener_slot_(listener_slot) {
  if (settings.ak()) set_ak(settings.ak()->data(), 16);
  if (settings.ek()) set_ek(settings.ek()->data(), 16);
  if (settings.hls_secret()) set_challenge(settings.hls_secret()->data(), 16);
}

namespace {
template <std::size_t N>
void copy_field(std::array<uint8_t, N>& field, const uint8_t* bytes, std::size_t n) {
  if (n > N) throw DLMSErrorInvalidArgumentException();
  std::copy(bytes, bytes + n, field.begin());
}
}  // namespace

void DlmsClientParams::set_lls_password(const uint8_t* bytes, uint8_t n) { copy_field(lls_password_, bytes, n); }
void DlmsClientParams::set_challenge(const uint8_t* bytes, uint8_t n) {
  copy_field(challenge_, bytes, n);
  has_hls_secret_ = true;
}
void DlmsClientParams::set_system_title(const uint8_t* bytes, uint8_t n) { copy_field(system_title_, bytes, n); }
void DlmsClientParams::set_ak(const uint8_t* bytes, uint16_t n) {
  copy_field(ak_, bytes, n);
  has_ak_ = true;
}
void DlmsClientParams::set_ek(const uint8_t* bytes, uint16_t n) {
  copy_field(ek_, bytes, n);
  has_ek_ = true;
}

}  // namespace sdk::dlms
