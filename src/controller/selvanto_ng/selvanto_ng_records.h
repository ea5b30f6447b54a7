#pragma once
// Value records the Selvanto NG readings and reply builders share: the event
// thresholds' default limits, the demand-response and voltage-interruption
// configuration with its percentage view, and the consumer units with their
// phase positions. Pure computations, no meter access.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controller/selvanto_ng/selvanto_ng_connection.h"

namespace tvx::selvanto_ng {

struct ThresholdLimit {
  std::int32_t position = 0;
  float lower = 0;
  float upper = 0;
  float default_value = 0;
  std::uint8_t flag = 0;
};

// One entry per threshold row, in table order, from the nominal voltage and
// current. A row whose position has no rule is reason NOT_FOUND_PARAMS_EVENTS.
std::vector<ThresholdLimit> make_threshold_limits(float nominal_voltage, float nominal_current);

// The raw blocks of the demand-response configuration (three words, nine
// hundredths) and of the voltage-interruption configuration (an enable byte,
// two hundredths and a 16-bit count), as the command table decodes them.
struct PowerQualityRaw {
  std::uint32_t word1 = 0;
  std::uint32_t word2 = 0;
  std::uint32_t word3 = 0;
  std::array<float, 9> f{};
  std::uint8_t second_enabled = 0;
  std::array<float, 2> g{};
  std::uint16_t d = 0;
};

struct PowerQualityRecord {
  std::uint8_t enabled = 0;          // byte 0 of word 1
  ScaledReading p0;                  // byte 1 of word 1, unit 20
  std::uint16_t n = 0;               // bits 16-31 of word 1
  ScaledReading i0, i1, i2;          // 16-bit halves of words 2 and 3, unit 19
  std::array<ScaledReading, 9> f{};  // raw / 100, unit 11; F2 is the reference voltage
  std::uint8_t second_enabled = 0;
  std::array<ScaledReading, 2> g{};  // raw / 100, unit 11
  ScaledReading d;                   // unit 19
};

PowerQualityRecord make_power_quality_record(const PowerQualityRaw& raw);

// F5, F6, F7, F8, F0, F1, F3, F4 as whole percentages of F2 (unit 22,
// divisor 1). A reference that is not positive, or a reading that would give
// a negative or unbounded percentage, is the unit's bad value
// (DlmsParserInternalError): never a division by zero.
std::array<ScaledReading, 8> make_power_quality_percentages(const PowerQualityRecord& record);

struct ConsumerUnitEntry {
  std::int32_t position = 0;  // phase in the triad; 4 for a unit without one
  std::uint8_t unit = 0;
};

struct ConsumerUnitRecord {
  std::string serial;
  std::array<std::uint8_t, 16> identification{};
  std::uint8_t count = 0;  // n: the record lists n + 1 units
  std::uint8_t first_unit = 0;
  std::vector<ConsumerUnitEntry> units;
};

// Copies serial, identification and count, and lists units first_unit to
// first_unit + count with their positions (at most 256 entries).
ConsumerUnitRecord copy_consumer_unit(const ConsumerUnitRecord& source);

struct MeterListEntry {
  std::uint8_t tag = 0;
  std::string text;
  std::uint8_t flag = 0;
};

struct MeterListRecord {
  std::uint8_t count = 0;  // count or flag byte, as the unit sends it
  std::vector<MeterListEntry> meters;
};

// The count byte and every entry, in order.
inline MeterListRecord copy_meter_list(const MeterListRecord& source) { return source; }

}  // namespace tvx::selvanto_ng
