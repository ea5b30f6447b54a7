#include "controller/dlms_kit/failure_texts.h"

#include <cstddef>
#include <cstdint>

#include "phy/phy_exceptions.h"

namespace tvx::dlms_kit {
namespace {

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

using Test = bool (*)(const std::exception&);

constexpr Test kTransportClasses[] = {
    is_a<sdk::phy::PhyExceptionTimeout>,
    is_a<sdk::phy::PhyExceptionOpenError>,
    is_a<sdk::phy::PhyExceptionCancelled>,
    is_a<sdk::phy::PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections>,
    is_a<sdk::phy::PhyTcpExceptionIsAlreadyConnected>,
    is_a<sdk::phy::PhyTcpExceptionServerRefusedConnection>,
    is_a<sdk::phy::PhyTcpExceptionConnectionWasAborted>,
    is_a<sdk::phy::PhyTcpExceptionHostNotFound>,
    is_a<sdk::phy::PhyTcpExceptionHostNotFoundTryAgain>,
    is_a<sdk::phy::PhyTcpExceptionHostIsUnreachable>,
    is_a<sdk::phy::PhyTcpExceptionNetworkDown>,
    is_a<sdk::phy::PhyTcpExceptionNetworkDroppedOnReset>,
    is_a<sdk::phy::PhyTcpExceptionNetworkIsUnreachable>,
    is_a<sdk::phy::PhyTcpExceptionPermissionDeniedForNetworkOperation>,
    is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket>,
    is_a<sdk::phy::PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket>,
    is_a<sdk::phy::PhyTcpExceptionAsynchronousOperationAborted>,
    is_a<sdk::phy::PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket>,
    is_a<sdk::phy::PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed>,
    is_a<sdk::phy::PhyTcpExceptionOperationNeedsToBeTriedAgain>,
    is_a<sdk::phy::PhyTcpExceptionSocketIsClosed>,
    is_a<tvx::phy::PhyExceptionUnknownPhy>,
    is_a<tvx::phy::PhyExceptionInvalidBaudrate>,
    is_a<tvx::phy::PhyExceptionInvalidBytesize>,
    is_a<tvx::phy::PhyExceptionInvalidParity>,
    is_a<tvx::phy::PhyExceptionInvalidStopbits>,
    is_a<tvx::phy::PhyExceptionInvalidFlowcontrol>,
};

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at `at`, 0 when there is none
// (stray continuation, truncation, overlong form, surrogate, above U+10FFFF).
std::size_t sequence_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    value = (value << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return 0;
  return length;
}

}  // namespace

bool is_transport_failure(const std::exception& failure) {
  for (const Test test : kTransportClasses) {
    if (test(failure)) return true;
  }
  return false;
}

std::string reply_safe_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequence_length(text, at);
    if (length == 0) {
      out += kReplacement;
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace tvx::dlms_kit
