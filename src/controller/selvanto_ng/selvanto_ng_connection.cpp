#include "controller/selvanto_ng/selvanto_ng_connection.h"

#include "dlms/tables/family_properties.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {

using sdk::selvanto_ng::SelvantoNgDlmsProperties;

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

ScaledReading SelvantoNgConnection::read_scaled_command(SimpleCmdId id) {
  const auto& row = SelvantoNgDlmsProperties::find_property(id);
  if (row.divisor <= 0) {
    throw sdk::selvanto_ng::SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind,
                                                 sdk::selvanto_ng::SelvantoNgExceptionReason::NOT_FOUND);
  }
  std::uint16_t raw = 0;
  read_command(id, &raw);
  return {static_cast<float>(raw) / static_cast<float>(row.divisor), row.unit, row.divisor};
}

}  // namespace tvx::selvanto_ng
