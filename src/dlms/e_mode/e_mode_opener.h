#pragma once
// IEC 62056-21 mode E opening: sign-on at 300 baud, the meter's
// identification message, and the acknowledgement that switches the meter to
// binary (HDLC) mode at 9600 baud.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "dlms/link_layer/info_log.h"
#include "dlms/link_layer/waits.h"
#include "phy/phy.h"

namespace sdk::e_mode {

class EModeErrorInvalidStartCharacterByte : public std::exception {
 public:
  const char* what() const noexcept override { return "EModeErrorInvalidStartCharacterByte"; }
};
class EModeErrorInvalidSequenceDelimiterByte : public std::exception {
 public:
  const char* what() const noexcept override { return "EModeErrorInvalidSequenceDelimiterByte"; }
};
class EModeErrorInvalidCRByte : public std::exception {
 public:
  const char* what() const noexcept override { return "EModeErrorInvalidCRByte"; }
};
class EModeErrorInvalidLFByte : public std::exception {
 public:
  const char* what() const noexcept override { return "EModeErrorInvalidLFByte"; }
};
class EModeErrorInvalidIdentificationMessageSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "EModeErrorInvalidSizeIdentificationMessageSizeException"; }
};

constexpr std::size_t kIdentificationAreaBytes = 20;
// "/", manufacturer (3), baud-rate character, "\", 7 characters, CR, LF.
constexpr std::size_t kIdentificationBytes = 15;
constexpr std::array<std::uint8_t, 5> kSignOn{'/', '?', '!', '\r', '\n'};
// ACK, protocol '2' (HDLC), baud rate '5' (9600), mode '2' (binary).
constexpr std::array<std::uint8_t, 6> kAcknowledgement{0x06, '2', '5', '2', '\r', '\n'};
constexpr std::uint16_t kIdentificationTimeoutMs = 2000;

// Position of a complete identification message among the first `count`
// received bytes, or -1. The message must start within the first
// kIdentificationAreaBytes - kIdentificationBytes bytes.
int find_identification(const std::uint8_t* received, std::size_t count);
// Checks the message at the start of `area` (zero bytes before '/' are
// skipped); raises the exception of the first check that fails.
void check_identification(const std::uint8_t* area, std::size_t area_bytes);

class EModeOpener {
 public:
  // A time-out below 2000 ms is raised to 2000 ms.
  EModeOpener(sdk::phy::Phy& phy, std::uint16_t timeout_ms, sdk::dlms::link_layer::Clock& clock,
              const sdk::dlms::InfoLog& log);

  // Sign-on, identification (the sign-on is repeated once after a
  // time-out), acknowledgement, then one read of whatever follows.
  void run();
  void send_sign_on();
  void read_identification();
  void send_acknowledgement();

 private:
  std::chrono::milliseconds elapsed() const;

  sdk::phy::Phy& phy_;
  std::uint16_t timeout_ms_;
  sdk::dlms::link_layer::Clock& clock_;
  const sdk::dlms::InfoLog& log_;
  std::array<std::uint8_t, kIdentificationAreaBytes> receive_area_{};
  std::chrono::steady_clock::time_point started_{};
};

}  // namespace sdk::e_mode
