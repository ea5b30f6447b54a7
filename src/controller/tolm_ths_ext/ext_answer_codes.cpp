#include "controller/tolm_ths_ext/ext_answer_codes.h"

#include <array>
#include <utility>

#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"

namespace tvx::tolm_ths::ext {
namespace {

constexpr std::int32_t kUnknown = 0;
constexpr std::int32_t kEnabled = 1;
constexpr std::int32_t kDisabled = 2;

constexpr std::uint8_t kParameterModification = 0xA1;
constexpr std::uint8_t kFirmwareModification = 0x01;

template <typename Code, std::size_t N>
std::int32_t look_up(const std::array<std::pair<Code, std::int32_t>, N>& table, Code code) {
  for (const auto& [meter, value] : table) {
    if (meter == code) return value;
  }
  return kUnknown;
}

}  // namespace

std::int32_t ths_ext_code_a(std::uint32_t byte) { return plus_one(byte & 0xFFu, 4); }

std::int32_t ths_ext_code_b(std::uint32_t byte) {
  static constexpr std::array<std::pair<std::uint8_t, std::int32_t>, 2> kTypes{
      {{kParameterModification, 1}, {kFirmwareModification, 2}}};
  return look_up(kTypes, static_cast<std::uint8_t>(byte & 0xFFu));
}

std::int32_t on_off(std::uint8_t code) {
  if (code == 1) return kEnabled;
  if (code == 0) return kDisabled;
  return kUnknown;
}

std::int32_t bit_on_off(std::uint8_t byte, unsigned bit) { return ((byte >> bit) & 1u) != 0 ? kEnabled : kDisabled; }

std::int32_t plus_one(std::uint32_t code, std::uint32_t n) {
  return code < n ? static_cast<std::int32_t>(code + 1) : kUnknown;
}

std::int32_t register_mode(std::uint8_t code) {
  static constexpr std::array<std::pair<std::uint8_t, std::int32_t>, 2> kModes{{{1, 1}, {3, 2}}};
  return look_up(kModes, code);
}

std::int32_t reactive_led_mode(std::uint8_t code) {
  static constexpr std::array<std::pair<std::uint8_t, std::int32_t>, 6> kModes{
      {{0, 1}, {1, 2}, {2, 3}, {6, 4}, {7, 5}, {8, 6}}};
  return look_up(kModes, code);
}

std::int32_t application_command(std::uint32_t word) {
  static constexpr std::array<std::pair<std::uint32_t, std::int32_t>, 2> kCommands{
      {{0xFFFFFFFFu, 1}, {0xAA55AA55u, 2}}};
  return look_up(kCommands, word);
}

std::int32_t bootloader_response(std::uint32_t word) {
  static constexpr std::array<std::pair<std::uint32_t, std::int32_t>, 11> kResponses{{{0xFFFFFFFFu, 1},
                                                                                      {0xAA550000u, 2},
                                                                                      {0xAA550001u, 3},
                                                                                      {0xAA550002u, 4},
                                                                                      {0xAA550004u, 5},
                                                                                      {0xAA550008u, 6},
                                                                                      {0xAA550010u, 7},
                                                                                      {0xAA550020u, 8},
                                                                                      {0xAA550040u, 9},
                                                                                      {0xAA550080u, 10},
                                                                                      {0xAA558000u, 11}}};
  return look_up(kResponses, word);
}

std::uint8_t inmetro_log_position_code(std::uint32_t position) {
  if (position < 1 || position > 4) throw TolmThsExtErrorInvalidInmetroLogPositionEnumException();
  return static_cast<std::uint8_t>(position - 1);
}

std::uint8_t inmetro_log_type_code(std::uint32_t type) {
  if (type == 1) return kParameterModification;
  if (type == 2) return kFirmwareModification;
  throw TolmThsExtErrorInvalidInmetroLogTypeEnumException();
}

}  // namespace tvx::tolm_ths::ext
