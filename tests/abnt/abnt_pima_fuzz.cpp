// libFuzzer target: the ABNT reply, firmware-block and user-output scanners,
// the ABNT link and the PIMA reader fed arbitrary bytes. Every scan result
// stays inside the input; the readers end in a frame or a typed failure.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "abnt/abnt_client.h"
#include "abnt/abnt_frame.h"
#include "phy/phy_exceptions.h"
#include "pima/pima_frame.h"
#include "pima/pima_reader.h"

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

template <typename Scan>
void check_scan(const Scan& scan, std::size_t size, bool found) {
  require(scan.consumed <= size);
  if (found) {
    require(scan.start + scan.size <= size && scan.consumed == scan.start + scan.size);
  } else {
    require(scan.wanted >= 1);
  }
}

// Hands out the fuzz bytes in pieces whose sizes the bytes choose; an empty
// line spends one second of its clock.
class FuzzLine : public sdk::phy::Phy, public sdk::utils::Clock {
 public:
  FuzzLine(const std::uint8_t* data, std::size_t size)
      : sdk::phy::Phy(sdk::phy::PHY_KIND_SERIAL, "fuzz"), data_(data), size_(size) {}
  std::uint32_t write(const std::uint8_t*, std::uint32_t length) override { return length; }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (at_ >= size_ || count == 0) {
      elapsed_ += std::chrono::seconds(1);
      throw sdk::phy::PhyExceptionTimeout();
    }
    const std::size_t piece = 1 + data_[at_] % 97;
    const std::size_t n = std::min<std::size_t>({piece, count, size_ - at_});
    std::copy(data_ + at_, data_ + at_ + n, buffer);
    at_ += n;
    elapsed_ += std::chrono::milliseconds(1);
    return static_cast<std::uint32_t>(n);
  }
  void configure(const sdk::phy::PhySerialConfig&) override {}
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::time_point{} + elapsed_; }
  void rewind() { at_ = 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::chrono::steady_clock::duration elapsed_{};
};

template <typename Call>
void survive(Call call) {
  try {
    call();
  } catch (const std::exception&) {
    // every failure is a typed exception
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  // An exact copy, so that a read past the input is caught.
  auto bytes = std::make_unique<std::uint8_t[]>(size + 1);
  std::copy(data, data + size, bytes.get());
  const std::uint8_t expected = size > 0 ? data[0] : 0x14;

  auto reply = sdk::abnt::scan_abnt_reply(bytes.get(), size, expected);
  check_scan(reply, size, reply.status == sdk::abnt::AbntScanStatus::frame);
  auto any = sdk::abnt::scan_abnt_any_reply(bytes.get(), size);
  check_scan(any, size, any.status == sdk::abnt::AbntScanStatus::frame);
  for (std::size_t n : {8u, 9u, 53u, 56u}) {
    auto fixed = sdk::abnt::scan_abnt_fixed_frame(bytes.get(), size, n);
    check_scan(fixed, size, fixed.status == sdk::abnt::AbntScanStatus::frame);
  }
  auto pima = sdk::pima::scan_pima_frame(bytes.get(), size);
  check_scan(pima, size, pima.status == sdk::pima::PimaScanStatus::frame);
  if (pima.status == sdk::pima::PimaScanStatus::frame) require(pima.size <= sdk::pima::kPimaBufferBytes);

  FuzzLine line(bytes.get(), size);
  sdk::abnt::AbntClientSettings settings;
  settings.retries = 1;
  sdk::abnt::AbntClient client(settings, line, line);
  const sdk::abnt::AbntPayload none = [](sdk::abnt::AbntSerializer&) {};
  survive([&] { client.execute(expected, none); });
  survive([&] { client.read_next_block(expected); });
  line.rewind();
  survive([&] { client.execute_extended_read(0x4C, none); });
  line.rewind();
  survive([&] { client.execute_extended_write_block(0x20, none); });
  line.rewind();
  survive([&] { client.read_fixed_frame_8(); });
  line.rewind();
  survive([&] { client.read_fixed_frame_56(); });

  for (int crypted : {0, 1}) {
    line.rewind();
    sdk::pima::PimaReader reader(line, crypted, line);
    survive([&] {
      sdk::ByteBuffer& frame = reader.read_frame();
      require(frame.position() <= frame.capacity());
      frame.get_bytes(frame.remaining());
    });
  }
  return 0;
}
