#pragma once
// The association of one Selvanto NG session and its command runners: every
// meter object is named by its command id in the family's property table,
// which gives the COSEM address, the data type and the value codec.
#include <cstdint>

#include "dlms/client/dlms_client.h"
#include "dlms/property/value_ref.h"
#include "dlms/tables/property_rows.h"

namespace tvx::selvanto_ng {

using sdk::selvanto_ng::SimpleCmdId;

struct ScaledReading {
  float value = 0;
  std::int32_t unit = 0;
  std::int32_t divisor = 0;
};

class SelvantoNgConnection {
 public:
  explicit SelvantoNgConnection(sdk::dlms::DlmsClient& client) : client_(client) {}

  // Opens the association once; a failed opening leaves it closed, so the
  // next call tries again.
  void connect();
  // Releases an open association; never raises.
  void disconnect() noexcept;
  bool connected() const { return connected_; }

  // The value records have the type the row's data type names (texts as
  // std::string, 16-bit unsigned as std::uint16_t, date-time as
  // sdk::utils::SdkDateTime, ...); another type is refused before anything
  // is sent, as is an unknown id (SelvantoNgErrorCommandNotFound).
  void read_command(SimpleCmdId id, sdk::dlms::ValueOut value);
  void write_command(SimpleCmdId id, sdk::dlms::ValueIn value);
  void exec_command(SimpleCmdId id, sdk::dlms::ValueIn parameters);
  // read_command that answers false where the unit refused the object or its
  // value could not be decoded. A transport failure or a cancelled call is
  // no answer of the unit and still ends the call.
  bool try_read_command(SimpleCmdId id, sdk::dlms::ValueOut value);
  // An unsigned 16-bit reading divided by the row's divisor, with the row's
  // unit. A row whose divisor is not positive is a table fault, refused with
  // reason NOT_FOUND before anything is sent; never a division by zero nor
  // an undivided value passed on as divided.
  ScaledReading read_scaled_command(SimpleCmdId id);
  // The same reading divided as integers (1234 / 10 gives 123), the value
  // kept in `value`; a divisor that is not positive is the same table fault.
  ScaledReading read_command_divided(SimpleCmdId id);
  // Writes an engineering value as the unit's integer: value x divisor as
  // double-long-unsigned (type 6), long (16) or long-unsigned (18),
  // truncated toward zero. A product outside the type's range (or not a
  // number) is refused with INVALID_VALUE, never clamped; a row of another
  // type or with a divisor that is not positive is a table fault
  // (NOT_FOUND). Both are raised before anything is sent.
  void write_scaled_command(SimpleCmdId id, double value);

  sdk::dlms::DlmsClient& client() { return client_; }

 private:
  sdk::dlms::DlmsClient& client_;
  bool connected_ = false;
};

}  // namespace tvx::selvanto_ng
