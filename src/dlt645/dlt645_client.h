#pragma once
// One DL/T 645 exchange over a transport: the command frame goes out, the
// answer is gathered until a frame with a good sum is found, checked against
// the command, and the attempt is repeated on a time-out within the budget.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dlt645/dlt645_frame.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::dlt645 {

class Dlt645Settings {
 public:
  using Code = std::array<std::uint8_t, 4>;

  // Exactly 12 characters (else reason 3), each pair from the left one byte.
  void set_meter_address(const std::string& text);
  // At least 8 characters (else reasons 9 / 10); the first 8 give 4 bytes.
  void set_password(const std::string& text);
  void set_operator_code(const std::string& text);
  void set_timeout_in_seconds(std::uint8_t seconds) { timeout_in_seconds_ = seconds; }
  void set_number_of_retries(std::uint8_t attempts) { number_of_retries_ = attempts; }

  const MeterAddress& meter_address() const { return meter_address_; }
  const std::optional<Code>& password() const { return password_; }
  const std::optional<Code>& operator_code() const { return operator_code_; }
  std::uint8_t timeout_in_seconds() const { return timeout_in_seconds_; }
  std::uint8_t number_of_retries() const { return number_of_retries_; }

 private:
  MeterAddress meter_address_{};
  std::optional<Code> password_;
  std::optional<Code> operator_code_;
  std::uint8_t timeout_in_seconds_ = 0;
  std::uint8_t number_of_retries_ = 0;
};

// A command: its control byte and the fields of its data, in text order.
struct Dlt645Request {
  std::uint8_t control = 0;
  std::optional<std::vector<std::uint8_t>> data_identifier;
  std::optional<std::vector<std::uint8_t>> payload;

  std::uint8_t function_code() const { return control & kDlt645FunctionMask; }
};

// What the answer gave: its data after the identifier (absent when the
// answer had no data field at all).
struct Dlt645Reply {
  MeterAddress address{};
  std::uint8_t control = 0;
  std::optional<std::vector<std::uint8_t>> data_identifier;  // text order
  std::optional<std::vector<std::uint8_t>> payload;          // as received
};

constexpr std::uint8_t kDlt645ReadAddress = 0x13;
constexpr std::uint8_t kDlt645WriteData = 0x14;

// The data field of the command frame: identifier, then for write data the
// password and operator code, then the payload, each written last byte first.
std::vector<std::uint8_t> dlt645_request_data(const Dlt645Settings& settings, const Dlt645Request& request);

// A water meter's number of 14 hex digits as seven bytes in text order; an
// odd-length text gets a "0" in front. Another length raises
// InvalidStringSizeToConvertToArrayException, a character that is no hex
// digit InvalidStringHexadecimalArgument.
std::array<std::uint8_t, 7> hex_text_to_7_bytes(const std::string& text);

class Dlt645Client {
 public:
  // The transport and the clock are borrowed and must outlive the client.
  Dlt645Client(const Dlt645Settings& settings, phy::Phy& phy, utils::Clock& clock = utils::system_clock());

  // The exchange. Attempts: number_of_retries, at least one (0 sends the
  // command once). Each attempt waits timeout_in_seconds for an answer; after
  // the last, PhyExceptionTimeout. An answer that is abnormal (reason 7),
  // from another address (3) or for another identifier (8) ends the exchange;
  // an empty read-address answer (5) counts as a failed attempt.
  Dlt645Reply execute(const Dlt645Request& request);

 private:
  void send_frame(const Dlt645Request& request);
  Dlt645Frame receive_frame();
  Dlt645Reply check(const Dlt645Request& request, const Dlt645Frame& frame) const;

  Dlt645Settings settings_;
  phy::Phy& phy_;
  utils::Clock& clock_;
  std::array<std::uint8_t, kDlt645AreaBytes> receive_area_{};
};

}  // namespace sdk::dlt645
