#pragma once
// HDLC addressing record and the association parameters of one DLMS client.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dlms/client_settings.h"

namespace sdk::dlms {

// Receives the plain APDUs on both sides; the bytes are valid during the call only.
class DlmsDataListener {
 public:
  virtual void on_plain_tx(const uint8_t* bytes, std::size_t length) = 0;
  virtual void on_plain_rx(const uint8_t* bytes, std::size_t length) = 0;
  virtual ~DlmsDataListener() = default;
};

class DlmsDataListenerEmpty : public DlmsDataListener {
 public:
  void on_plain_tx(const uint8_t*, std::size_t) override {}
  void on_plain_rx(const uint8_t*, std::size_t) override {}
};

using DlmsDataListenerSlot = std::shared_ptr<DlmsDataListener>;

class HdlcParameters {
 public:
  // Largest address that fits the two 7-bit groups of a 4-byte HDLC address.
  static constexpr uint16_t kMaxHdlcAddress = 0x3FFF;

  // Stores ((address << 1) | 1) & 0xFF.
  void set_client_address(uint8_t address);
  // L and P above 0x3FFF raise DLMSErrorInvalidArgumentException. With broadcast set
  // the stored addresses are used instead of the arguments.
  void set_server_address(uint16_t logical, uint16_t physical);
  void encode_hdlc_address_byte(uint8_t address);
  void update_server_logical_address(uint16_t logical);
  void set_max_info_length(uint16_t length);
  void set_broadcast(uint8_t flag) { broadcast_ = flag; }
  void set_timeout(uint16_t seconds);

  std::vector<uint8_t> server_address() const { return server_address_; }
  uint16_t client_address() const { return client_address_; }
  uint8_t window_size_transmit() const { return window_size_transmit_; }
  uint8_t window_size_receive() const { return window_size_receive_; }
  uint16_t max_info_length_transmit() const { return max_info_length_transmit_; }
  uint16_t max_info_length_receive() const { return max_info_length_receive_; }
  uint8_t broadcast() const { return broadcast_; }
  uint16_t logical_address() const { return logical_address_; }
  uint16_t physical_address() const { return physical_address_; }
  uint16_t timeout() const { return timeout_; }
  uint8_t flag1() const { return flag1_; }
  uint8_t flag2() const { return flag2_; }
  uint8_t flag3() const { return flag3_; }

 private:
  std::vector<uint8_t> server_address_{0x03};
  uint16_t client_address_ = 0x03;
  uint8_t window_size_transmit_ = 1;
  uint8_t window_size_receive_ = 1;
  uint16_t max_info_length_transmit_ = 522;
  uint16_t max_info_length_receive_ = 522;
  uint8_t flag1_ = 0;
  uint8_t broadcast_ = 0;
  uint8_t flag2_ = 0;
  uint8_t flag3_ = 1;
  uint16_t logical_address_ = 1;
  uint16_t physical_address_ = kMaxHdlcAddress;  // all-station address
  uint16_t timeout_ = 3;
};

struct DlmsResultCodes {
  DlmsResultCodes();
  std::vector<uint8_t> data_access_results;
  std::vector<uint8_t> action_results;
};

class DlmsClientParams {
 public:
  using LlsPassword = std::array<uint8_t, 8>;
  // The built-in LLS password used when the settings carry none: "00000000".
  static constexpr LlsPassword kDefaultLlsPassword{'0', '0', '0', '0', '0', '0', '0', '0'};

  DlmsClientParams(const DlmsClientSettings& settings, DlmsDataListenerSlot* listener_slot,
                   const LlsPassword& default_lls_password = kDefaultLlsPassword);

  uint8_t authentication_mechanism() const { return authentication_mechanism_; }
  void set_authentication_mechanism(uint8_t v) { authentication_mechanism_ = v; }
  uint32_t security_level() const { return security_level_; }
  uint32_t communication_mode() const { return communication_mode_; }
  uint8_t challenge_length() const { return challenge_length_; }
  uint8_t priority_bit() const { return priority_bit_; }
  uint8_t service_class_bit() const { return service_class_bit_; }
  uint32_t max_receive_pdu_size() const { return max_receive_pdu_size_; }
  uint32_t next_invocation_counter() { return ++invocation_counter_; }

  // Copies n bytes; more than the field holds raises DLMSErrorInvalidArgumentException.
  void set_lls_password(const uint8_t* bytes, uint8_t n);
  void set_challenge(const uint8_t* bytes, uint8_t n);
  void set_system_title(const uint8_t* bytes, uint8_t n);
  void set_ak(const uint8_t* bytes, uint16_t n);
  void set_ek(const uint8_t* bytes, uint16_t n);

  const LlsPassword& lls_password() const { return lls_password_; }
  const std::array<uint8_t, 16>& challenge() const { return challenge_; }
  const std::array<uint8_t, 8>& system_title() const { return system_title_; }
  const std::array<uint8_t, 16>& ak() const { return ak_; }
  const std::array<uint8_t, 16>& ek() const { return ek_; }
  // Whether the keys and the HLS secret (the challenge field) were given,
  // rather than left at zero.
  bool has_ak() const { return has_ak_; }
  bool has_ek() const { return has_ek_; }
  bool has_hls_secret() const { return has_hls_secret_; }
  DlmsDataListenerSlot* listener_slot() const { return listener_slot_; }
  const DlmsResultCodes& result_codes() const { return result_codes_; }

 private:
  uint8_t authentication_mechanism_;
  uint32_t security_level_;
  uint32_t communication_mode_;
  uint8_t challenge_length_ = 8;
  uint8_t priority_bit_ = 0x80;
  uint8_t service_class_bit_ = 0x40;
  uint32_t max_receive_pdu_size_ = 65535;
  LlsPassword lls_password_;
  std::array<uint8_t, 16> challenge_{};
  std::array<uint8_t, 8> system_title_;
  std::array<uint8_t, 16> ak_{};
  std::array<uint8_t, 16> ek_{};
  bool has_ak_ = false;
  bool has_ek_ = false;
  bool has_hls_secret_ = false;
  DlmsDataListenerSlot* listener_slot_;
  DlmsResultCodes result_codes_;
  uint32_t invocation_counter_ = 0;
};

}  // namespace sdk::dlms
