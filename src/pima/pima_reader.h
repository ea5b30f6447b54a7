#pragma once
// Takes PIMA user-output frames off a transport one at a time and hands the
// caller a reader over the frame in the normal layout, at offset 2.
#include <array>
#include <cstdint>
#include <string>

#include "bytes/byte_buffer.h"
#include "phy/phy.h"
#include "pima/pima_frame.h"
#include "utils/waits.h"

namespace sdk::pima {

class PimaReader {
 public:
  // A normal frame must complete within this time, whatever the ABNT settings say.
  static constexpr double kNormalFrameWaitSeconds = 3.0;
  static constexpr const char* kProtocolName = "PIMA";

  // crypted: 0 = normal frames, anything else = crypted frames.
  PimaReader(sdk::phy::Phy& phy, int crypted, sdk::utils::Clock& clock = sdk::utils::system_clock());
  PimaReader(const PimaReader&) = delete;
  PimaReader& operator=(const PimaReader&) = delete;

  // Normal mode: capacity 8 + L (the reader ends with the CRC bytes).
  // Crypted mode: capacity 50. Valid until the next call.
  sdk::ByteBuffer& read_frame();

 private:
  sdk::ByteBuffer& read_normal_frame();
  sdk::ByteBuffer& read_crypted_frame();

  bool crypted_;
  std::array<std::uint8_t, kPimaBufferBytes> buffer_{};
  sdk::phy::Phy* phy_;
  sdk::utils::Clock* clock_;
  sdk::ByteBuffer reader_;
};

}  // namespace sdk::pima
