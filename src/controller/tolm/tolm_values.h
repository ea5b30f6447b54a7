#pragma once
// Small value conversions of the Tolm device layer: the validity text of a
// status byte and the status word of a DRP/DRC measurement row.
#include <cstdint>
#include <string>

namespace tvx::tolm {

// "VALID" for 0, "INVALID" for any other value.
std::string validity_text(std::uint8_t status);

// The classification, yes/no and purge codes of one DRP/DRC measurement
// row, as the reply enums number them (0 where nothing was decoded).
struct DrpDrcMeasurementRow {
  static constexpr std::int32_t kAdequate = 1;
  static constexpr std::int32_t kPrecarious = 2;
  static constexpr std::int32_t kCritical = 3;
  static constexpr std::int32_t kYes = 1;
  static constexpr std::int32_t kNo = 2;
  static constexpr std::int32_t kPurge = 1;
  static constexpr std::int32_t kNotPurge = 2;

  std::int32_t voltage_a_classification = 0;
  std::int32_t voltage_b_classification = 0;
  std::int32_t voltage_c_classification = 0;
  // Status bits 0 to 6, in this order.
  std::int32_t shutdown = 0;
  std::int32_t interruption_long_duration = 0;
  std::int32_t voltage_elevation_short_duration = 0;
  std::int32_t sinking_voltage_short_duration = 0;
  std::int32_t alteration_date_time = 0;
  std::int32_t alteration_parameters_qee = 0;
  std::int32_t clean_indicators_qee = 0;
  std::int32_t purge = 0;
};

// Bits 0 to 6: the seven yes/no fields. Phase A critical on bit 7, else
// precarious on bit 10, else adequate; phase B bits 8 and 11; phase C bits
// 9 and 12. Bits 13 to 15 are not used.
void decode_drp_drc_status(DrpDrcMeasurementRow& row, std::uint16_t status);
// Purge when at least one of the seven yes/no fields is yes.
void set_drp_drc_purge(DrpDrcMeasurementRow& row);

}  // namespace tvx::tolm
