#pragma once
// The ABNT NBR 14522 link of one request over one transport: builds the
// fixed-size command frame, writes it, waits for the 258-byte reply (writing
// again after a reply time-out, up to the settings' retries), checks it and
// hands the caller a reader over the reply. A key-required occurrence runs
// the HMAC exchange and repeats the command once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "abnt/abnt_client_settings.h"
#include "bytes/byte_buffer.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::abnt {

// Command writer and reply reader.
using AbntSerializer = sdk::ByteBuffer;
// Writes a command's payload; must not be empty (pass one that writes nothing).
using AbntPayload = std::function<void(AbntSerializer&)>;

class AbntClient {
 public:
  static constexpr std::size_t kReceiveAreaBytes = 400;
  static constexpr std::size_t kCommandBlockBytes = 100;

  // Settings, transport and clock outlive the client; it owns none of them.
  AbntClient(const AbntClientSettings& settings, sdk::phy::Phy& phy,
             sdk::utils::Clock& clock = sdk::utils::system_clock());
  AbntClient(const AbntClient&) = delete;
  AbntClient& operator=(const AbntClient&) = delete;

  // Each returns the reply reader, valid until the next operation.
  AbntSerializer& execute(std::uint8_t code, const AbntPayload& payload);                           // at byte 1
  AbntSerializer& execute_without_reader(std::uint8_t code, const AbntPayload& payload);            // at byte 1
  AbntSerializer& execute_extended(std::uint8_t sub_code, const AbntPayload& payload);              // at byte 6
  AbntSerializer& execute_extended_read(std::uint8_t sub_code, const AbntPayload& payload);         // at byte 7
  AbntSerializer& execute_extended_write(std::uint8_t sub_code, const AbntPayload& payload);        // at byte 7
  AbntSerializer& execute_extended_write_block(std::uint8_t sub_code, const AbntPayload& payload);  // at byte 7
  AbntSerializer& execute_extended_read_any(std::uint8_t sub_code, const AbntPayload& payload);     // at byte 6
  // Asks with one ACK for the next frame of a multi-block answer to `code`.
  AbntSerializer& read_next_block(std::uint8_t code);  // at byte 1
  // User-output frames sent without a command; the reader is at byte 0 with
  // the frame's length as capacity.
  AbntSerializer& read_fixed_frame_9() { return read_fixed_frame(9); }
  AbntSerializer& read_fixed_frame_53() { return read_fixed_frame(53); }
  AbntSerializer& read_fixed_frame_56() { return read_fixed_frame(56); }
  AbntSerializer& read_fixed_frame_8() { return read_fixed_frame(8); }

  // The key exchange (0x37, 0x13, 0x11); started by the link itself when a
  // reply asks for the key.
  void perform_authentication();

  std::uint8_t block_index() const { return block_index_; }

 private:
  // How an extended reply is checked after its first byte.
  enum class ExtendedEcho { sub_code, letter_and_sub_code, letter_only };

  void begin_command(std::uint8_t code, bool with_reader);
  void write_address_prefix();
  void finish_frame(const AbntPayload& payload);
  void build_frame(std::uint8_t code, bool with_reader, const std::uint8_t* sub_codes, std::size_t sub_code_count,
                   const AbntPayload& payload);

  // Writes the current block and waits for its reply, with the retries.
  void send_and_receive(std::uint8_t expected);
  void send_and_receive_block(std::uint8_t expected);
  void send_frame();
  enum class ReplyWait { reply, reply_or_ack };
  void receive_reply(std::uint8_t expected, ReplyWait wait);
  void read_reply_frame(std::uint8_t expected);
  void read_reply_or_ack();
  std::size_t read_some(std::size_t& received, std::size_t wanted);
  bool waited_too_long() const;

  // Algorithm of every reply check before the echo test.
  void check_reply_crc() const;
  void handle_key_required(std::uint8_t expected);
  void check_occurrence() const;
  AbntSerializer& check_reply_code(std::uint8_t expected);
  AbntSerializer& check_extended_reply(std::uint8_t letter, std::uint8_t sub_code, ExtendedEcho echo);
  AbntSerializer& checked_reply(std::uint8_t expected);
  AbntSerializer& extended(std::uint8_t letter, std::uint8_t sub_code, const AbntPayload& payload, ExtendedEcho echo,
                           bool block_write);

  AbntSerializer& read_fixed_frame(std::size_t size);

  std::uint8_t* current_block() { return command_blocks_[block_index_ == 0 ? 0 : 1].data(); }
  std::size_t frame_bytes() const { return prefix_length_ + kAbntFrameBytes; }
  static constexpr std::size_t kAbntFrameBytes = 66;

  std::uint8_t block_index_ = 0;  // 1 while the key exchange runs (and after it failed)
  std::uint16_t prefix_length_ = 0;
  const AbntClientSettings* settings_;
  sdk::phy::Phy* phy_;
  sdk::utils::Clock* clock_;
  std::array<std::uint8_t, kReceiveAreaBytes> receive_area_{};
  // Block 0 holds ordinary commands, block 1 the key exchange, so that an
  // interrupted command stays intact for its repetition.
  std::array<std::array<std::uint8_t, kCommandBlockBytes>, 2> command_blocks_{};
  AbntSerializer reply_reader_;
  AbntSerializer command_writer_;
  std::uint8_t retry_counter_ = 0;
  std::chrono::steady_clock::time_point start_clock_{};
};

}  // namespace sdk::abnt
