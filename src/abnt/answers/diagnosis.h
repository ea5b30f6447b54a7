#pragma once
// Diagnosis readings handed on whole: the reply bytes of the current
// parameters (0x21) and of the extended reads 0x98 'R' 0xAD and 0xAB as
// upper-case hexadecimal text, CRC included. Nothing in them is interpreted
// except the frame count of the first 0xAB frame.
#include <cstdint>
#include <string>
#include <vector>

#include "abnt/abnt_client.h"
#include "abnt/abnt_exceptions.h"

namespace sdk::abnt {

class AbntDiagnosis {
 public:
  // Frames one 0xAB reading may ask for; a larger count from the meter is
  // refused (AbntParserError) before any further frame is sent.
  static constexpr uint16_t kDefaultMaxFrames = 256;

  // The client outlives this object and is used by one operation at a time.
  explicit AbntDiagnosis(AbntClient* client, uint16_t max_frames = kDefaultMaxFrames);

  // Reply bytes 1 to 257 (514 characters).
  std::string make_cmd_21_info();
  // Reply bytes 7 to 257 (502 characters) of 0x98 'R' 0xAD with the argument 0x00, 0x02 or 0x03.
  std::string make_cmd_98ad00_info();
  std::string make_cmd_98ad02_info();
  std::string make_cmd_98ad03_info();
  // One text per frame: bytes 10 to 257 of the first (496 characters), bytes
  // 7 to 257 of each further one (502 characters). The first frame's bytes 8
  // and 9 give the number of frames.
  std::vector<std::string> make_cmd_98ab_info();

 private:
  std::string read_98ad(uint8_t argument);

  AbntClient* client_;
  uint16_t max_frames_;
};

}  // namespace sdk::abnt
