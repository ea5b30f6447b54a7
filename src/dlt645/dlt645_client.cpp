#include "dlt645/dlt645_client.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "dlt645/dlt645_exceptions.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_write.h"
#include "utils/hex_text.h"

namespace sdk::dlt645 {

namespace {

constexpr std::size_t kCodeTextChars = 8;
constexpr std::size_t kAddressTextChars = 12;
constexpr std::size_t kIdentifierBytes = 4;
constexpr int kMaxWriteCalls = 4;

Dlt645Settings::Code code_from_text(const std::string& text, int reason) {
  if (text.size() < kCodeTextChars) throw Dlt645Exceptions(reason);
  const std::vector<std::uint8_t> bytes = utils::hex_pairs_to_bytes(text.substr(0, kCodeTextChars));
  Dlt645Settings::Code code{};
  std::copy(bytes.begin(), bytes.end(), code.begin());
  return code;
}

// Whole seconds since `start`.
long long seconds_since(utils::Clock& clock, std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::seconds>(clock.now() - start).count();
}

template <typename Bytes>
void append_reversed(std::vector<std::uint8_t>& out, const Bytes& field) {
  out.insert(out.end(), field.rbegin(), field.rend());
}

}  // namespace

void Dlt645Settings::set_meter_address(const std::string& text) {
  if (text.size() != kAddressTextChars) throw Dlt645Exceptions(kDlt645InvalidMeterAddress);
  const std::vector<std::uint8_t> bytes = utils::hex_pairs_to_bytes(text);
  std::copy(bytes.begin(), bytes.end(), meter_address_.begin());
}

void Dlt645Settings::set_password(const std::string& text) { password_ = code_from_text(text, kDlt645InvalidPassword); }

void Dlt645Settings::set_operator_code(const std::string& text) {
  operator_code_ = code_from_text(text, kDlt645InvalidOperatorCode);
}

std::vector<std::uint8_t> dlt645_request_data(const Dlt645Settings& settings, const Dlt645Request& request) {
  std::vector<std::uint8_t> data;
  if (request.data_identifier) append_reversed(data, *request.data_identifier);
  if (request.function_code() == kDlt645WriteData) {
    if (settings.password()) append_reversed(data, *settings.password());
    if (settings.operator_code()) append_reversed(data, *settings.operator_code());
  }
  if (request.payload) append_reversed(data, *request.payload);
  // A field that would not fit the frame is refused, never cut.
  if (data.size() > kDlt645MaxDataBytes) throw Dlt645Exceptions(kDlt645InvalidPayload);
  return data;
}

std::array<std::uint8_t, 7> hex_text_to_7_bytes(const std::string& text) {
  const std::string even = text.size() % 2 != 0 ? "0" + text : text;
  std::array<std::uint8_t, 7> bytes{};
  if (even.size() != 2 * bytes.size()) throw utils::InvalidStringSizeToConvertToArrayException();
  utils::check_hex_text(even);
  const std::vector<std::uint8_t> converted = utils::hex_text_to_bytes(even);
  std::copy(converted.begin(), converted.end(), bytes.begin());
  return bytes;
}

Dlt645Client::Dlt645Client(const Dlt645Settings& settings, phy::Phy& phy, utils::Clock& clock)
    : settings_(settings), phy_(phy), clock_(clock) {}

Dlt645Reply Dlt645Client::execute(const Dlt645Request& request) {
  const unsigned attempts = std::max<unsigned>(1, settings_.number_of_retries());
  for (unsigned attempt = 1;; ++attempt) {
    try {
      send_frame(request);
      return check(request, receive_frame());
    } catch (const phy::PhyExceptionTimeout&) {
      if (attempt >= attempts) throw;
    } catch (const Dlt645Exceptions& failure) {
      if (failure.reason() != kDlt645EmptyAddressReply) throw;
      if (attempt >= attempts) throw phy::PhyExceptionTimeout();
    }
  }
}

void Dlt645Client::send_frame(const Dlt645Request& request) {
  const std::vector<std::uint8_t> frame =
      build_dlt645_frame(settings_.meter_address(), request.control, dlt645_request_data(settings_, request));
  // One write; a transport that takes part of it is offered the rest.
  phy::write_bounded(phy_, frame.data(), frame.size(), kMaxWriteCalls);
}

Dlt645Frame Dlt645Client::receive_frame() {
  receive_area_.fill(0);
  std::size_t count = 0;
  const auto start = clock_.now();
  for (;;) {
    try {
      count += phy_.read(receive_area_.data() + count, static_cast<std::uint32_t>(receive_area_.size() - count));
    } catch (const phy::PhyExceptionTimeout&) {
      // An empty read is no failure until the attempt's time is up.
    }
    const Dlt645FrameScan scan = scan_dlt645_frame(receive_area_.data(), count);
    if (scan.status == framing::ScanStatus::frame) {
      return decode_dlt645_frame(receive_area_.data() + scan.start, scan.size);
    }
    // Bytes that can never start a frame make room for the rest.
    std::memmove(receive_area_.data(), receive_area_.data() + scan.consumed, count - scan.consumed);
    count -= scan.consumed;
    if (count == receive_area_.size()) count = 0;  // a full area without a frame: start over
    if (seconds_since(clock_, start) > settings_.timeout_in_seconds()) throw phy::PhyExceptionTimeout();
  }
}

Dlt645Reply Dlt645Client::check(const Dlt645Request& request, const Dlt645Frame& frame) const {
  // The scanner has verified the sum, so the control byte can be trusted.
  if (frame.abnormal()) throw Dlt645Exceptions(kDlt645AbnormalReply);
  if (frame.address != settings_.meter_address()) throw Dlt645Exceptions(kDlt645InvalidMeterAddress);
  Dlt645Reply reply;
  reply.address = frame.address;
  reply.control = frame.control;
  const std::vector<std::uint8_t>& field = frame.data;
  if (!field.empty()) {
    if (request.data_identifier && field.size() > 1) {
      // Two or three bytes cannot hold a whole identifier: not this command's answer.
      if (field.size() < kIdentifierBytes) throw Dlt645Exceptions(kDlt645OtherIdentifier);
      std::vector<std::uint8_t> identifier(field.rend() - kIdentifierBytes, field.rend());
      if (identifier != *request.data_identifier) throw Dlt645Exceptions(kDlt645OtherIdentifier);
      reply.data_identifier = std::move(identifier);
      reply.payload.emplace(field.begin() + kIdentifierBytes, field.end());
    } else {
      reply.payload = field;
    }
  }
  if (frame.function_code() == kDlt645ReadAddress && !reply.payload) throw Dlt645Exceptions(kDlt645EmptyAddressReply);
  return reply;
}

}  // namespace sdk::dlt645
