#pragma once
// PIMA user-output frames: finding a normal frame in received bytes and
// turning a crypted frame into the normal layout. No I/O.
//
// Normal frame (10 + L bytes): AA 55, five identification bytes, L, L data
// bytes, CRC-16/ARC of the bytes from offset 2 up to the last data byte, low
// byte first. Crypted frame (14 + L bytes): AA 55, five identification bytes,
// four further clear bytes, L, L scrambled bytes, CRC-16 from offset 2.
#include <cstddef>
#include <cstdint>
#include <exception>

namespace sdk::pima {

constexpr std::size_t kPimaBufferBytes = 50;
constexpr std::uint8_t kPimaStart0 = 0xAA;
constexpr std::uint8_t kPimaStart1 = 0x55;
constexpr std::size_t kPimaCrcStart = 2;
constexpr std::size_t kPimaNormalLengthOffset = 7;
constexpr std::size_t kPimaNormalDataOffset = 8;
constexpr std::size_t kPimaNormalOverhead = 10;
constexpr std::size_t kPimaCryptedLengthOffset = 11;
constexpr std::size_t kPimaCryptedDataOffset = 12;
constexpr std::size_t kPimaCryptedOverhead = 14;
constexpr std::size_t kPimaCryptedMinimumBytes = 17;

struct InvalidStartByte : std::exception {
  const char* what() const noexcept override { return "InvalidStartByte"; }
};
struct PimaErrorInvalidCrc : std::exception {
  const char* what() const noexcept override { return "PimaErrorInvalidCrc"; }
};
struct PimaInvalidCryptedFrame : std::exception {
  const char* what() const noexcept override { return "PimaInvalidCryptedFrame"; }
};
// Raised by the families that decode the frames' contents.
struct PimaInvalidNormalFrame : std::exception {
  const char* what() const noexcept override { return "PimaInvalidNormalFrame"; }
};
struct PimaInvalidEncryptedOptionException : std::exception {
  const char* what() const noexcept override { return "PimaInvalidEncryptedOptionException"; }
};

enum class PimaScanStatus {
  frame,      // a frame lies at [start, start + size)
  need_more,  // none yet; the bytes before `consumed` can never start one
};

struct PimaScan {
  PimaScanStatus status = PimaScanStatus::need_more;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t consumed = 0;
  std::size_t wanted = 1;
};

// The first normal frame with a matching CRC. A candidate whose length byte
// announces more than the 50-byte buffer holds can never complete and is
// passed over.
PimaScan scan_pima_frame(const std::uint8_t* data, std::size_t count);

// Checks a crypted frame of `count` bytes at the start of `frame` (which has
// room for kPimaBufferBytes) and rewrites it in place into the normal layout:
// each scrambled byte is unmasked with the one before it, the first with the
// XOR of bytes 2 to 10. Raises PimaInvalidCryptedFrame, InvalidStartByte or
// PimaErrorInvalidCrc, in that order of checks.
void unscramble_pima_frame(std::uint8_t* frame, std::size_t count);

}  // namespace sdk::pima
