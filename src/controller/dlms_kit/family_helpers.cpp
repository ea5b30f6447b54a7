#include "controller/dlms_kit/family_helpers.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "controller/dlms_kit/kit_errors.h"
#include "dlms/dlms_exception.h"

namespace tvx::dlms_kit {
namespace {

// A byte with exactly one bit set gives that bit's number (1 for 0x01 up to
// 8 for 0x80), anything else 0.
int single_bit_number(std::uint8_t byte) {
  for (int bit = 0; bit < 8; ++bit) {
    if (byte == (1u << bit)) return bit + 1;
  }
  return 0;
}

// 1, 2, 4, 8 give 1..4; anything else 0.
int direction_of(std::uint8_t byte) {
  const int bit = single_bit_number(byte);
  return bit <= 4 ? bit : 0;
}

using Pattern = std::array<std::uint8_t, kEnergyRegisterModeBytes>;
constexpr Pattern kUnidirectional = {0x05, 0x05, 0x00, 0x05, 0x50, 0x11, 0x00, 0x00, 0x44, 0x05, 0x00};
constexpr Pattern kBidirectional = {0x05, 0x01, 0x04, 0x05, 0x50, 0x01, 0x04, 0x10, 0x40, 0x01, 0x04};
constexpr Pattern kRatchet = {0x05, 0x01, 0x00, 0x05, 0x50, 0x01, 0x00, 0x00, 0x40, 0x01, 0x00};

bool equals(const std::vector<std::uint8_t>& bytes, const Pattern& pattern) {
  return std::equal(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
}

}  // namespace

VoltageLimitValues compute_voltage_limits(float reference_voltage, int voltage_class, std::int32_t numerator,
                                          std::int32_t denominator) {
  const auto limits = sdk::common::voltage_limits_of_class(reference_voltage, voltage_class, numerator, denominator);
  if (!limits) throw DlmsKitErrorValueOutOfRange();
  return *limits;
}

std::array<UnitValue, 9> pack_voltage_limits(const VoltageLimitValues& v, std::int32_t unit) {
  const float values[9] = {v.reference,
                           v.pr_sup,
                           v.ad_sup,
                           v.ad_inf,
                           v.pr_inf,
                           v.upper_purge_threshold,
                           v.lower_purge_threshold,
                           v.interruption_threshold,
                           v.hysteresis};
  std::array<UnitValue, 9> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = {values[i], unit, 1};
  return out;
}

EnergyRegisterMode decode_energy_register_mode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != kEnergyRegisterModeBytes) throw sdk::dlms::DlmsParserInternalError();
  EnergyRegisterMode mode;
  mode.active_energy_direct = direction_of(bytes[1]);
  mode.reactive_energy_direct = direction_of(bytes[2]);
  mode.reactive_energy_ind_direct = single_bit_number(bytes[5]);
  mode.reactive_energy_cap_reverse = single_bit_number(bytes[6]);
  mode.reactive_energy_ind_reverse = single_bit_number(bytes[7]);
  mode.reactive_energy_cap_direct = single_bit_number(bytes[8]);
  if (equals(bytes, kUnidirectional)) {
    mode.type = 1;
  } else if (equals(bytes, kBidirectional)) {
    mode.type = 2;
  } else if (equals(bytes, kRatchet)) {
    mode.type = 3;
  }
  return mode;
}

std::string zlib_compress(const std::string& input) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("Failed to initialize zlib compression");
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  if (input.size() > std::numeric_limits<uInt>::max()) {
    deflateEnd(&stream);
    throw std::runtime_error("Zlib compression failed");
  }
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  char window[32768];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(window);
    stream.avail_out = sizeof window;
    status = deflate(&stream, Z_FINISH);
    output.append(window, sizeof window - stream.avail_out);
  }
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("Zlib compression failed");
  return output;
}

sdk::dlms::DlmsParser& run_dlms_operation(sdk::dlms::DlmsClient& client, int kind,
                                          sdk::dlms::CosemAttributeDescriptor& descriptor,
                                          sdk::dlms::DlmsWriter writer) {
  switch (kind) {
    case 0: {
      sdk::dlms::DlmsClientListenerEmpty quiet;
      return client.get(descriptor, std::move(writer), quiet);
    }
    case 1:
      return client.set(descriptor, std::move(writer));
    case 2:
      return client.action(descriptor, std::move(writer));
    default:
      throw std::runtime_error("Operation DLMS invalid");
  }
}

}  // namespace tvx::dlms_kit
