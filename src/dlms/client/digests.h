#pragma once
// MD5 and SHA-1 (for HLS mechanisms 3 and 4, computed by the system's
// libcrypto) and small value helpers of the meter readers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bytes/byte_buffer.h"
#include "utils/duration.h"

namespace sdk::dlms {

// Incremental digest over libcrypto; `final_hex` returns lower-case hex and
// starts the context afresh.
class Digest {
 public:
  enum class Kind { Md5, Sha1 };
  explicit Digest(Kind kind);
  ~Digest();
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  void update(const std::uint8_t* bytes, std::size_t length);
  std::string final_hex();

 private:
  struct Context;
  Kind kind_;
  std::unique_ptr<Context> context_;
};

class Md5 : public Digest {
 public:
  Md5() : Digest(Kind::Md5) {}
};

class Sha1 : public Digest {
 public:
  Sha1() : Digest(Kind::Sha1) {}
};

// 32 lower-case hex characters.
std::string md5_hex(const std::uint8_t* bytes, std::size_t length);
// 40 lower-case hex characters.
std::string sha1_hex(const std::string& text);

using sdk::utils::Duration;
using sdk::utils::DurationUnit;
using sdk::utils::kUnitHours;
using sdk::utils::kUnitMinutes;
using sdk::utils::kUnitSeconds;
using sdk::utils::seconds_to_duration;

// 0 -> 0, 1 -> 1, anything else -> 2.
std::uint32_t status_word_to_state(std::uint16_t word);

// Discards n bytes; stops at the end of the data.
void skip_bytes(ByteBuffer& buffer, std::uint8_t n);

}  // namespace sdk::dlms
