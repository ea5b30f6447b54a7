#include "controller/selvanto_ng/selvanto_ng_connection.h"

#include <cmath>
#include <limits>

#include "controller/dlms_kit/failure_texts.h"
#include "dlms/tables/family_properties.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {

using sdk::selvanto_ng::SelvantoNgDlmsProperties;
using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

namespace {

// The arguments the family's exception carries for these two faults.
constexpr std::int32_t kTableFault = 3;
constexpr std::int32_t kOutOfLimits = 9;

// A row of the property table whose divisor cannot scale a reading.
const sdk::dlms::DlmsPropertyCtx& scaled_row(SimpleCmdId id) {
  const auto& row = SelvantoNgDlmsProperties::find_property(id);
  if (row.divisor <= 0) throw SelvantoNgExceptions(kTableFault, SelvantoNgExceptionReason::NOT_FOUND);
  return row;
}

// value x divisor truncated toward zero, refused outside [low, high].
template <typename Integer>
Integer scaled_integer(double value, std::int32_t divisor) {
  const double product = std::trunc(value * static_cast<double>(divisor));
  if (!std::isfinite(product) || product < static_cast<double>(std::numeric_limits<Integer>::min()) ||
      product > static_cast<double>(std::numeric_limits<Integer>::max())) {
    throw SelvantoNgExceptions(kOutOfLimits, SelvantoNgExceptionReason::INVALID_VALUE);
  }
  return static_cast<Integer>(product);
}

}  // namespace

void SelvantoNgConnection::connect() {
  if (connected_) return;
  client_.connect();
  connected_ = true;
}

void SelvantoNgConnection::disconnect() noexcept {
  if (!connected_) return;
  connected_ = false;
  client_.disconnect();  // never raises
}

void SelvantoNgConnection::read_command(SimpleCmdId id, sdk::dlms::ValueOut value) {
  SelvantoNgDlmsProperties property(&SelvantoNgDlmsProperties::find_property(id));
  property.read(client_, value);
}

void SelvantoNgConnection::write_command(SimpleCmdId id, sdk::dlms::ValueIn value) {
  SelvantoNgDlmsProperties property(&SelvantoNgDlmsProperties::find_property(id));
  property.write(client_, value);
}

void SelvantoNgConnection::exec_command(SimpleCmdId id, sdk::dlms::ValueIn parameters) {
  SelvantoNgDlmsProperties property(&SelvantoNgDlmsProperties::find_property(id));
  property.exec(client_, parameters);
}

bool SelvantoNgConnection::try_read_command(SimpleCmdId id, sdk::dlms::ValueOut value) {
  try {
    read_command(id, value);
    return true;
  } catch (const std::exception& failure) {
    if (dlms_kit::is_transport_failure(failure)) throw;
    return false;
  }
}

ScaledReading SelvantoNgConnection::read_scaled_command(SimpleCmdId id) {
  const auto& row = scaled_row(id);
  std::uint16_t raw = 0;
  read_command(id, &raw);
  return {static_cast<float>(raw) / static_cast<float>(row.divisor), row.unit, row.divisor};
}

ScaledReading SelvantoNgConnection::read_command_divided(SimpleCmdId id) {
  const auto& row = scaled_row(id);
  std::uint16_t raw = 0;
  read_command(id, &raw);
  return {static_cast<float>(raw / row.divisor), row.unit, row.divisor};
}

void SelvantoNgConnection::write_scaled_command(SimpleCmdId id, double value) {
  const auto& row = scaled_row(id);
  switch (static_cast<int>(row.type)) {
    case 6: {
      const auto raw = scaled_integer<std::uint32_t>(value, row.divisor);
      write_command(id, &raw);
      break;
    }
    case 16: {
      const auto raw = scaled_integer<std::int16_t>(value, row.divisor);
      write_command(id, &raw);
      break;
    }
    case 18: {
      const auto raw = scaled_integer<std::uint16_t>(value, row.divisor);
      write_command(id, &raw);
      break;
    }
    default:
      throw SelvantoNgExceptions(kTableFault, SelvantoNgExceptionReason::NOT_FOUND);
  }
}

}  // namespace tvx::selvanto_ng
