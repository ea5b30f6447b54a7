#include "controller/mirath_ng_plus/code_maps.h"

#include <array>

#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/reason_tables.h"

namespace tvx::mirath_ng_plus {
namespace {

constexpr std::array<std::int32_t, 8> kSegmentsModes{2, 3, 2, 3, 4, 5, 4, 5};

// Meter byte of screen k, in k order.
constexpr std::array<std::uint8_t, kDisplayScreens> kScreenBytes{
    0x01, 0x02, 0x03, 0x04, 0x06, 0x08, 0x09, 0x24, 0x25, 0x27, 0x29, 0x30, 0x31, 0x32, 0x33, 0x55,
    0x56, 0x58, 0x57, 0x59, 0x5A, 0x5B, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x89, 0x90, 0x91,
    0x92, 0x98, 0xA8, 0xA9, 0xFD, 0x88, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9,
    0xCA, 0xCB, 0xFC, 0x13, 0xAF, 0x23, 0x10, 0x12, 0x14, 0x15, 0x16, 0x52, 0x17, 0x19, 0x21, 0x22,
    0x54, 0x66, 0x67, 0x68, 0x69, 0x70, 0x9D, 0x71, 0x72, 0x73, 0x74, 0x75, 0xD1, 0xB1, 0xD2, 0xB2,
    0xD3, 0xB3, 0xD4, 0xB4, 0xD0, 0xB0, 0x1D, 0x1B, 0x2D, 0x2B, 0x3D, 0x3B, 0x4D, 0x4B, 0x0D, 0x0B,
};

constexpr bool bytes_unique() {
  for (std::size_t i = 0; i < kScreenBytes.size(); ++i) {
    for (std::size_t j = i + 1; j < kScreenBytes.size(); ++j) {
      if (kScreenBytes[i] == kScreenBytes[j]) return false;
    }
  }
  return true;
}
static_assert(bytes_unique(), "each screen byte once: the map works both ways");

constexpr std::uint8_t kFiveDigits = 0x50, kSixDigits = 0x60;

// One row per pair: device value, reply value.
struct Pair {
  std::int32_t device;
  std::int32_t reply;
};
using TwoWayMap = std::array<Pair, 2>;

constexpr TwoWayMap kEnabledDisabled{{{0, 2}, {1, 1}}};
constexpr TwoWayMap kEnergyDigits{{{0, 1}, {1, 2}}};
constexpr TwoWayMap kDisplay7021Flags{{{0, 1}, {1, 2}}};
constexpr TwoWayMap kDisplay7023Flags{{{1, 1}, {0, 2}}};

std::int32_t to_reply(const TwoWayMap& map, std::int32_t device, std::int32_t missing) {
  for (const Pair& p : map) {
    if (p.device == device) return p.reply;
  }
  return missing;
}

std::int32_t to_device(const TwoWayMap& map, std::int32_t reply, std::int32_t missing) {
  for (const Pair& p : map) {
    if (p.reply == reply) return p.device;
  }
  return missing;
}

}  // namespace

std::int32_t segments_mode_to_proto(std::uint8_t mode) {
  return mode < kSegmentsModes.size() ? kSegmentsModes[mode] : 0;
}

std::uint8_t display_code_to_byte(const std::int32_t& screen) {
  if (screen < 0 || screen >= kDisplayScreens) throw MirathNgPlusExceptionErrors(kInvalidScreen);
  return kScreenBytes[static_cast<std::size_t>(screen)];
}

std::int32_t display_code_from_byte(const std::uint8_t& byte) {
  for (std::size_t k = 0; k < kScreenBytes.size(); ++k) {
    if (kScreenBytes[k] == byte) return static_cast<std::int32_t>(k);
  }
  throw MirathNgPlusExceptionErrors(kInvalidScreenByte);
}

std::uint8_t energy_digits_to_byte(const std::int32_t& digits) {
  return digits == 0 ? kFiveDigits : digits == 1 ? kSixDigits : 0xFF;
}

std::int32_t energy_digits_from_byte(const std::uint8_t& byte) {
  return byte == kFiveDigits ? 0 : byte == kSixDigits ? 1 : 3;
}

std::int32_t enabled_disabled_to_proto(const std::int32_t& device) { return to_reply(kEnabledDisabled, device, 0); }
std::int32_t enabled_disabled_from_proto(const std::int32_t& reply) { return to_device(kEnabledDisabled, reply, 3); }
std::int32_t energy_digits_to_proto(const std::int32_t& device) { return to_reply(kEnergyDigits, device, 0); }
std::int32_t energy_digits_from_proto(const std::int32_t& reply) { return to_device(kEnergyDigits, reply, 3); }
std::int32_t display_7021_flag_from_proto(const std::int32_t& reply) { return to_device(kDisplay7021Flags, reply, 2); }
std::int32_t display_7023_flag_to_proto(const std::int32_t& device) { return to_reply(kDisplay7023Flags, device, 0); }
std::int32_t display_7023_flag_from_proto(const std::int32_t& reply) { return to_device(kDisplay7023Flags, reply, 3); }

std::int32_t display_code_to_proto(const std::int32_t& screen) {
  return screen >= 0 && screen < kDisplayScreens ? screen + 1 : 0;
}

std::int32_t display_code_from_proto(const std::int32_t& value) {
  return value >= 1 && value <= kDisplayScreens ? value - 1 : kDisplayScreens + 1;
}

}  // namespace tvx::mirath_ng_plus
