#pragma once
// ABNT NBR 14522 frame formats: finding a reply frame, a user-output frame of
// fixed length or a firmware-block answer in received bytes. No I/O: the link
// feeds the bytes it has and keeps what the scan says can still start a frame.
#include <cstddef>
#include <cstdint>

namespace sdk::abnt {

// Command frame: code, reader number, payload and zero padding (64 bytes),
// then the CRC-16 low byte first; the address prefix (0x99 and the 4-byte
// serial number) goes in front in multipoint mode.
constexpr std::size_t kAbntCommandBodyBytes = 64;
constexpr std::size_t kAbntCommandBytes = kAbntCommandBodyBytes + 2;
constexpr std::size_t kAbntAddressPrefixBytes = 5;
constexpr std::uint8_t kAbntAddressMarker = 0x99;
// Reply frame: 256 bytes and their CRC-16, low byte first.
constexpr std::size_t kAbntReplyBodyBytes = 256;
constexpr std::size_t kAbntReplyBytes = kAbntReplyBodyBytes + 2;

// First bytes of replies.
constexpr std::uint8_t kAbntAck = 0x06;
constexpr std::uint8_t kAbntWait = 0x10;
constexpr std::uint8_t kAbntOccurrence = 0x40;
constexpr std::uint8_t kAbntNotImplemented = 0x39;  // the character '9'
constexpr std::uint8_t kAbntExtendedCode = 0x98;
constexpr std::uint8_t kAbntExtendedRead = 0x52;   // 'R'
constexpr std::uint8_t kAbntExtendedWrite = 0x57;  // 'W'

// Offsets inside a reply frame.
constexpr std::size_t kAbntOccurrenceCodeOffset = 5;
constexpr std::size_t kAbntDataOffset = 5;

// User-output frames sent without a command: 9, 53 and 56 bytes end in a
// CRC-16; 8 bytes end in 0xFF minus the XOR of the seven before.
constexpr std::size_t kAbntXorCheckedFrameBytes = 8;

enum class AbntScanStatus {
  frame,      // a frame lies at [start, start + size)
  need_more,  // none yet; the bytes before `consumed` can never start one
};

struct AbntScan {
  AbntScanStatus status = AbntScanStatus::need_more;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t consumed = 0;  // frame: end of the frame
  std::size_t wanted = 1;    // need_more: bytes still missing for the first open candidate
};

// CRC-16/ARC over the bytes (the check of every ABNT and PIMA frame).
std::uint16_t abnt_crc(const std::uint8_t* data, std::size_t length);
// The CRC-16 of all bytes but the last two equals those two, low byte first.
bool abnt_crc_matches(const std::uint8_t* frame, std::size_t size);

// A 258-byte reply whose first byte is `expected`, an occurrence (0x40) or
// "not implemented" ('9'), with a matching CRC; the first such in the bytes.
AbntScan scan_abnt_reply(const std::uint8_t* data, std::size_t count, std::uint8_t expected);
// A 258-byte frame with a matching CRC, whatever its first byte.
AbntScan scan_abnt_any_reply(const std::uint8_t* data, std::size_t count);
// A user-output frame of `size` bytes (8, 9, 53 or 56): not all zero before
// its check, and with a matching check.
AbntScan scan_abnt_fixed_frame(const std::uint8_t* data, std::size_t count, std::size_t size);
// The check of a user-output frame of that size.
bool abnt_fixed_frame_check_ok(const std::uint8_t* frame, std::size_t size);

}  // namespace sdk::abnt
