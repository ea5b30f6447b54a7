#include "abnt/abnt_client.h"

#include <algorithm>
#include <cstring>

#include "abnt/abnt_exceptions.h"
#include "abnt/abnt_frame.h"
#include "bytes/abnt_auth.h"
#include "phy/phy_exceptions.h"

namespace sdk::abnt {

namespace {

// Commands of the key exchange.
constexpr std::uint8_t kOpenKeyExchange = 0x37;
constexpr std::uint8_t kOpenKeyExchangeData = 0x36;
constexpr std::uint8_t kAskChallenge = 0x13;
constexpr std::uint8_t kAnswerChallenge = 0x11;
constexpr std::uint8_t kKeyRequired = 0x36;

// Bytes that tell a lone ACK from the start of a frame in a firmware-block answer.
constexpr std::size_t kAckWindowBytes = 3;

void throw_for_occurrence(std::uint8_t code) {
  switch (code) {
    case 0x11:
      throw AbntErrorInvalidPassword();
    case 0x12:
      throw AbntErrorCmdNotEnabled();
    case 0x13:
      throw AbntErrorCmdRepeatedMagnitude();
    case 0x43:
      throw AbntErrorCmdInitializationError();
    case 0x44:
      throw AbntErrorCmdAlreadyInitialized();
    case 0x46:
      throw AbntErrorCmdInvalidParameter();
    case 0x36:
      throw AbntErrorCmdKeyRequired();
    case 0x37:
      throw AbntErrorCmdBusy();
    case 0x38:
      throw AbntErrorCmdHardwareFault();
    case 0x39:
      throw AbntErrorCmdBillingDelay();
    case 0x3C:
      throw AbntErrorCmdAlarm();
    default:
      return;  // an unlisted code fails the echo check
  }
}

// ACK, WAIT and '9' are told apart before the echoed code is compared.
void check_first_byte(std::uint8_t first, std::uint8_t expected) {
  if (first == kAbntAck) throw AbntErrorAck();
  if (first == kAbntWait) throw AbntErrorWait();
  if (first == kAbntNotImplemented) throw AbntErrorCmdNotImplemented();
  if (first != expected) throw AbntErrorDifferentCmdId();
}

const AbntPayload kNoPayload = [](AbntSerializer&) {};

}  // namespace

AbntClient::AbntClient(const AbntClientSettings& settings, sdk::phy::Phy& phy, sdk::utils::Clock& clock)
    : settings_(&settings), phy_(&phy), clock_(&clock) {
  reply_reader_.assign(receive_area_.data(), kReceiveAreaBytes);
  command_writer_.assign(command_blocks_[0].data(), kCommandBlockBytes);
}

// ---- building a frame ----

void AbntClient::write_address_prefix() {
  command_writer_.put_u8(kAbntAddressMarker);
  command_writer_.put_bytes(settings_->serial_number.data(), settings_->serial_number.size());
}

void AbntClient::begin_command(std::uint8_t code, bool with_reader) {
  reply_reader_.assign(receive_area_.data(), kReceiveAreaBytes);
  const bool multipoint = settings_->address_mode == MULTIPOINT;
  // The writer ends where the CRC begins: a payload that does not fit the
  // 64 bytes raises ByteBufferOverflow before anything is sent.
  const std::size_t prefix = multipoint ? kAbntAddressPrefixBytes : 0;
  command_writer_.assign(current_block(), prefix + kAbntCommandBodyBytes);
  if (multipoint) write_address_prefix();
  command_writer_.put_u8(code);
  if (with_reader) command_writer_.put_bytes(settings_->reader_number.data(), settings_->reader_number.size());
}

void AbntClient::finish_frame(const AbntPayload& payload) {
  payload(command_writer_);
  prefix_length_ = settings_->address_mode == MULTIPOINT ? kAbntAddressPrefixBytes : 0;
  command_writer_.pad_to(prefix_length_ + kAbntCommandBodyBytes);
  std::uint8_t* block = current_block();
  const std::uint16_t crc = abnt_crc(block + prefix_length_, kAbntCommandBodyBytes);
  block[prefix_length_ + kAbntCommandBodyBytes] = static_cast<std::uint8_t>(crc & 0xFF);
  block[prefix_length_ + kAbntCommandBodyBytes + 1] = static_cast<std::uint8_t>(crc >> 8);
}

void AbntClient::build_frame(std::uint8_t code, bool with_reader, const std::uint8_t* sub_codes,
                             std::size_t sub_code_count, const AbntPayload& payload) {
  begin_command(code, with_reader);
  command_writer_.put_bytes(sub_codes, sub_code_count);
  finish_frame(payload);
}

// ---- sending and waiting ----

void AbntClient::send_frame() {
  const auto size = static_cast<std::uint32_t>(frame_bytes());
  if (phy_->write(current_block(), size) != size) throw AbntErrorInvalidTxSize();
}

void AbntClient::send_and_receive(std::uint8_t expected) {
  retry_counter_ = 0;
  for (;;) {
    try {
      send_frame();
      receive_reply(expected, ReplyWait::reply);
      return;
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      // One budget per exchange: the frame goes out at most retries + 1 times.
      if (retry_counter_ >= settings_->retries) throw;
      ++retry_counter_;
    }
  }
}

void AbntClient::send_and_receive_block(std::uint8_t expected) {
  retry_counter_ = 0;
  for (;;) {
    try {
      send_frame();
      receive_reply(expected, ReplyWait::reply_or_ack);
      return;
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      if (retry_counter_ >= settings_->retries) throw;
      ++retry_counter_;
    }
  }
}

// Asks for no more than the scan says is missing: a serial line that waits
// for the whole count then never waits past the end of a frame.
std::size_t AbntClient::read_some(std::size_t& received, std::size_t wanted) {
  const std::size_t ask = std::max<std::size_t>(1, std::min(wanted, kReceiveAreaBytes - received));
  try {
    const std::size_t n =
        std::min<std::size_t>(phy_->read(receive_area_.data() + received, static_cast<std::uint32_t>(ask)), ask);
    received += n;
    return n;
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    return 0;  // the transport's read time-out ends one read, not the wait
  }
}

bool AbntClient::waited_too_long() const {
  const std::chrono::duration<double> elapsed = clock_->now() - start_clock_;
  return elapsed.count() > static_cast<double>(settings_->timeout_s);
}

namespace {
// Keeps what a scan says can still start a frame, or moves the found frame to
// the start of the area. Returns whether a frame was found.
bool settle(std::uint8_t* area, std::size_t& received, const AbntScan& scan) {
  if (scan.status == AbntScanStatus::frame) {
    std::memmove(area, area + scan.start, scan.size);
    received = scan.size;
    return true;
  }
  std::memmove(area, area + scan.consumed, received - scan.consumed);
  received -= scan.consumed;
  return false;
}
}  // namespace

void AbntClient::receive_reply(std::uint8_t expected, ReplyWait wait) {
  if (wait == ReplyWait::reply) {
    read_reply_frame(expected);
  } else {
    read_reply_or_ack();
  }
}

void AbntClient::read_reply_frame(std::uint8_t expected) {
  receive_area_.fill(0);
  std::size_t received = 0;
  std::size_t wanted = kAbntReplyBytes;
  std::size_t total = 0;
  std::uint8_t first = 0;
  start_clock_ = clock_->now();
  for (;;) {
    const std::size_t n = read_some(received, wanted);
    if (total == 0 && n > 0) first = receive_area_[received - n];
    total += n;
    const AbntScan scan = scan_abnt_reply(receive_area_.data(), received, expected);
    if (settle(receive_area_.data(), received, scan)) return;
    wanted = scan.wanted;
    if (waited_too_long()) {
      // A meter that answered with one ACK or WAIT byte and nothing else
      // answered: its reason, not a silent line.
      if (total == 1 && first == kAbntAck) throw AbntErrorAck();
      if (total == 1 && first == kAbntWait) throw AbntErrorWait();
      throw sdk::phy::PhyExceptionTimeout();
    }
  }
}

void AbntClient::read_reply_or_ack() {
  receive_area_.fill(0);
  std::size_t received = 0;
  std::size_t wanted = 1;  // a lone ACK is one byte
  start_clock_ = clock_->now();
  for (;;) {
    read_some(received, wanted);
    if (received < kAckWindowBytes) {
      if (std::find(receive_area_.begin(), receive_area_.begin() + static_cast<long>(received), kAbntAck) !=
          receive_area_.begin() + static_cast<long>(received)) {
        receive_area_[0] = kAbntAck;
        return;
      }
      wanted = kAbntReplyBytes - received;
    } else {
      const AbntScan scan = scan_abnt_any_reply(receive_area_.data(), received);
      if (settle(receive_area_.data(), received, scan)) return;
      wanted = scan.wanted;
    }
    if (waited_too_long()) throw sdk::phy::PhyExceptionTimeout();
  }
}

// ---- checking a reply ----

void AbntClient::check_reply_crc() const {
  if (!abnt_crc_matches(receive_area_.data(), kAbntReplyBytes)) throw AbntErrorInvalidCrc();
}

void AbntClient::handle_key_required(std::uint8_t expected) {
  if (receive_area_[0] != kAbntOccurrence || receive_area_[kAbntOccurrenceCodeOffset] != kKeyRequired) return;
  perform_authentication();
  // Block 0 still holds the interrupted command: the same bytes go out again.
  send_and_receive(expected);
  check_reply_crc();
}

void AbntClient::check_occurrence() const {
  if (receive_area_[0] == kAbntOccurrence) throw_for_occurrence(receive_area_[kAbntOccurrenceCodeOffset]);
}

AbntSerializer& AbntClient::check_reply_code(std::uint8_t expected) {
  reply_reader_.assign(receive_area_.data(), kAbntReplyBytes);
  check_first_byte(reply_reader_.get_u8(), expected);
  return reply_reader_;
}

AbntSerializer& AbntClient::check_extended_reply(std::uint8_t letter, std::uint8_t sub_code, ExtendedEcho echo) {
  reply_reader_.assign(receive_area_.data(), kAbntReplyBytes);
  check_first_byte(reply_reader_.get_u8(), kAbntExtendedCode);
  reply_reader_.skip(4);  // serial number
  const std::uint8_t fifth = reply_reader_.get_u8();
  switch (echo) {
    case ExtendedEcho::sub_code:
      if (fifth != sub_code) throw AbntErrorDifferentCmdId();
      break;
    case ExtendedEcho::letter_only:
      if (fifth != letter) throw AbntErrorDifferentCmdId();
      break;
    case ExtendedEcho::letter_and_sub_code:
      if (fifth != letter || reply_reader_.get_u8() != sub_code) throw AbntErrorDifferentCmdId();
      break;
  }
  return reply_reader_;
}

AbntSerializer& AbntClient::checked_reply(std::uint8_t expected) {
  check_reply_crc();
  handle_key_required(expected);
  check_occurrence();
  return check_reply_code(expected);
}

// ---- operations ----

AbntSerializer& AbntClient::execute(std::uint8_t code, const AbntPayload& payload) {
  build_frame(code, true, nullptr, 0, payload);
  send_and_receive(code);
  return checked_reply(code);
}

AbntSerializer& AbntClient::execute_without_reader(std::uint8_t code, const AbntPayload& payload) {
  build_frame(code, false, nullptr, 0, payload);
  send_and_receive(code);
  return checked_reply(code);
}

AbntSerializer& AbntClient::extended(std::uint8_t letter, std::uint8_t sub_code, const AbntPayload& payload,
                                     ExtendedEcho echo, bool block_write) {
  const std::uint8_t with_letter[2] = {letter, sub_code};
  if (echo == ExtendedEcho::sub_code) {
    build_frame(kAbntExtendedCode, true, &sub_code, 1, payload);
  } else {
    build_frame(kAbntExtendedCode, true, with_letter, 2, payload);
  }
  if (block_write) {
    // A lone ACK is a valid answer here; its CRC is not checked.
    send_and_receive_block(kAbntExtendedCode);
  } else {
    send_and_receive(kAbntExtendedCode);
    check_reply_crc();
  }
  handle_key_required(kAbntExtendedCode);
  check_occurrence();
  return check_extended_reply(letter, sub_code, echo);
}

AbntSerializer& AbntClient::execute_extended(std::uint8_t sub_code, const AbntPayload& payload) {
  return extended(0, sub_code, payload, ExtendedEcho::sub_code, false);
}

AbntSerializer& AbntClient::execute_extended_read(std::uint8_t sub_code, const AbntPayload& payload) {
  return extended(kAbntExtendedRead, sub_code, payload, ExtendedEcho::letter_and_sub_code, false);
}

AbntSerializer& AbntClient::execute_extended_write(std::uint8_t sub_code, const AbntPayload& payload) {
  return extended(kAbntExtendedWrite, sub_code, payload, ExtendedEcho::letter_and_sub_code, false);
}

AbntSerializer& AbntClient::execute_extended_write_block(std::uint8_t sub_code, const AbntPayload& payload) {
  return extended(kAbntExtendedWrite, sub_code, payload, ExtendedEcho::letter_and_sub_code, true);
}

AbntSerializer& AbntClient::execute_extended_read_any(std::uint8_t sub_code, const AbntPayload& payload) {
  return extended(kAbntExtendedRead, sub_code, payload, ExtendedEcho::letter_only, false);
}

AbntSerializer& AbntClient::read_next_block(std::uint8_t code) {
  static const std::uint8_t ack = kAbntAck;
  retry_counter_ = 0;
  for (;;) {
    try {
      if (phy_->write(&ack, 1) != 1) throw AbntErrorInvalidTxSize();
      read_reply_frame(code);
      break;
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      if (retry_counter_ >= settings_->retries) throw;
      ++retry_counter_;
    }
  }
  return checked_reply(code);
}

AbntSerializer& AbntClient::read_fixed_frame(std::size_t size) {
  receive_area_.fill(0);
  std::size_t received = 0;
  std::size_t wanted = size;
  bool anything = false;
  start_clock_ = clock_->now();
  for (;;) {
    anything = read_some(received, wanted) > 0 || anything;
    const AbntScan scan = scan_abnt_fixed_frame(receive_area_.data(), received, size);
    if (settle(receive_area_.data(), received, scan)) break;
    wanted = scan.wanted;
    if (waited_too_long()) {
      if (!anything) throw sdk::phy::PhyExceptionTimeout();
      throw AbntErrorInvalidRxSize();
    }
  }
  reply_reader_.assign(receive_area_.data(), size);
  if (!abnt_fixed_frame_check_ok(receive_area_.data(), size)) throw AbntErrorInvalidCrc();
  return reply_reader_;
}

// ---- key exchange ----

void AbntClient::perform_authentication() {
  // A second exchange while one runs (a key-required answer inside the
  // exchange), or after one failed on this client, is refused.
  if (block_index_ != 0) throw AbntErrorInternal();
  block_index_ = 1;
  execute(kOpenKeyExchange, [](AbntSerializer& out) { out.put_u8(kOpenKeyExchangeData); });
  Block32 challenge{};
  read_abnt_challenge(challenge, execute(kAskChallenge, kNoPayload));
  KeyHalf first{};
  KeyHalf second{};
  std::copy(settings_->key.begin(), settings_->key.begin() + 16, first.begin());
  std::copy(settings_->key.begin() + 16, settings_->key.end(), second.begin());
  const Block32 answer = abnt_hmac_sha256(first, second, challenge);
  first.fill(0);
  second.fill(0);
  AbntSerializer& verdict = execute(kAnswerChallenge, [&answer](AbntSerializer& out) { out.put_array32(answer); });
  if (!read_abnt_auth_result(verdict)) throw AbntErrorInvalidPassword();
  block_index_ = 0;
}

}  // namespace sdk::abnt
