#include "controller/tolm/tolm_values.h"

#include <array>

namespace tvx::tolm {

namespace {

using Row = DrpDrcMeasurementRow;

bool bit(std::uint16_t word, unsigned n) { return ((word >> n) & 1U) != 0; }

std::int32_t classification(std::uint16_t status, unsigned critical_bit, unsigned precarious_bit) {
  if (bit(status, critical_bit)) return Row::kCritical;
  if (bit(status, precarious_bit)) return Row::kPrecarious;
  return Row::kAdequate;
}

// The seven yes/no fields in the order of their status bits.
std::array<std::int32_t*, 7> yes_no_fields(Row& row) {
  return {&row.shutdown,
          &row.interruption_long_duration,
          &row.voltage_elevation_short_duration,
          &row.sinking_voltage_short_duration,
          &row.alteration_date_time,
          &row.alteration_parameters_qee,
          &row.clean_indicators_qee};
}

}  // namespace

std::string validity_text(std::uint8_t status) { return status == 0 ? "VALID" : "INVALID"; }

void decode_drp_drc_status(DrpDrcMeasurementRow& row, std::uint16_t status) {
  unsigned n = 0;
  for (std::int32_t* field : yes_no_fields(row)) *field = bit(status, n++) ? Row::kYes : Row::kNo;
  row.voltage_a_classification = classification(status, 7, 10);
  row.voltage_b_classification = classification(status, 8, 11);
  row.voltage_c_classification = classification(status, 9, 12);
}

void set_drp_drc_purge(DrpDrcMeasurementRow& row) {
  row.purge = Row::kNotPurge;
  for (std::int32_t* field : yes_no_fields(row)) {
    if (*field == Row::kYes) row.purge = Row::kPurge;
  }
}

}  // namespace tvx::tolm
