#pragma once
// Decoders of ABNT NBR 14522 answers into typed records.
//
// A family sends a command through its link and hands the returned reply
// reader to the matching operation here. Nothing is sent and no state is kept:
// every operation reads its own copy of the reader (the 258-byte reply frame,
// positioned where the link leaves it) and returns a fresh record. Byte
// numbers in the comments count from byte 0 of the reply frame, the echoed
// command code.
//
// The operations are virtual so that a family can replace the decoding of one
// answer; the slot order follows the command code and must not change (the
// four placeholders keep it).
#include "abnt/answers/log_records.h"
#include "abnt/answers/measurement_records.h"
#include "abnt/answers/parameter_block_records.h"
#include "abnt/answers/programming_records.h"
#include "abnt/answers/register_records.h"
#include "bytes/byte_buffer.h"

namespace sdk::abnt {

// Fixed reply-frame geometry.
inline constexpr std::size_t kReplyFrameBytes = 258;

class Abnt14522 {
 public:
  // Reader at byte 1 (sent with execute).
  virtual Cmd12 execute_cmd12(ByteBuffer reader);  // slot 0
  virtual Cmd14 execute_cmd14(ByteBuffer reader);
  virtual Cmd20 execute_cmd20(ByteBuffer reader);
  virtual Cmd21 execute_cmd21(ByteBuffer reader);
  virtual Cmd22 execute_cmd22(ByteBuffer reader);
  virtual Cmd23 execute_cmd23(ByteBuffer reader);  // slot 5
  virtual Cmd23 execute_cmd24(ByteBuffer reader);
  virtual Cmd25 execute_cmd25(ByteBuffer reader);
  virtual Cmd28 execute_cmd28(ByteBuffer reader);
  virtual Cmd29 execute_cmd29(ByteBuffer reader);
  virtual Cmd30 execute_cmd30(ByteBuffer reader);  // slot 10
  virtual Cmd31 execute_cmd31(ByteBuffer reader);
  virtual Cmd32 execute_cmd32(ByteBuffer reader);
  virtual Cmd33 execute_cmd33(ByteBuffer reader);
  virtual Cmd35 execute_cmd35(ByteBuffer reader);
  virtual Cmd36 execute_cmd36(ByteBuffer reader);  // slot 15
  virtual Slot16 execute_slot16(ByteBuffer reader);
  virtual Cmd41 execute_cmd41(ByteBuffer reader);
  virtual Cmd42 execute_cmd42_43(ByteBuffer reader);  // slots 18, 19
  virtual Cmd41 execute_cmd44(ByteBuffer reader);     // slot 20
  virtual Cmd42 execute_cmd45_46(ByteBuffer reader);  // slots 21, 22
  virtual Cmd51 execute_cmd51(ByteBuffer reader);     // slot 23
  virtual Cmd63 execute_cmd63(ByteBuffer reader);
  virtual Cmd64 execute_cmd64(ByteBuffer reader);  // slot 25
  virtual Cmd65 execute_cmd65(ByteBuffer reader);
  virtual Cmd66 execute_cmd66(ByteBuffer reader);
  virtual Cmd67 execute_cmd67(ByteBuffer reader);
  virtual Slot29 execute_slot29(ByteBuffer reader);
  virtual Cmd75 execute_cmd75(ByteBuffer reader);  // slot 30
  virtual Cmd76 execute_cmd76(ByteBuffer reader);
  virtual Cmd77 execute_cmd77(ByteBuffer reader);
  virtual Cmd78 execute_cmd78(ByteBuffer reader);
  virtual Slot34 execute_slot34(ByteBuffer reader);
  virtual Cmd80 execute_cmd80(ByteBuffer reader);  // slot 35
  virtual Cmd81 execute_cmd81(ByteBuffer reader);
  virtual Cmd87 execute_cmd87(ByteBuffer reader);
  virtual Cmd90 execute_cmd90(ByteBuffer reader);
  virtual Slot39 execute_slot39(ByteBuffer reader);
  virtual Cmd95 execute_cmd95(ByteBuffer reader);  // slot 40
  // Reader at byte 6 (sent with execute_extended).
  virtual Cmd9830 execute_cmd98_30(ByteBuffer reader);
  virtual Cmd9832 execute_cmd98_32(ByteBuffer reader);
  // The link's own reader at byte 7 (sent with execute_extended_read); left
  // after byte 48.
  virtual Cmd984C execute_cmd98_4c(ByteBuffer& reader);  // slot 43
};

}  // namespace sdk::abnt
