#pragma once
// Runs one command of the Jvx property table (by command id) over the
// device service's DLMS client: look the row up, bind a property to it and
// read, write or execute. An id outside the table raises
// Jvx330ErrorCommandNotFound before anything is sent.
#include <cstdint>

#include "dlms/property/cosem_property.h"
#include "dlms/tables/family_properties.h"

namespace tvx::jvx_330 {

using sdk::dlms::DlmsClient;
using sdk::dlms::DlmsPropertyCtx;
using sdk::jvx::SimpleCmdID;

// A register's raw value with the row's unit code and default divisor.
struct UnitValue {
  std::uint32_t value = 0;  // a signed row's value as its 32-bit pattern
  std::int32_t unit = 0;
  std::int32_t divisor = 1;
  bool is_signed = false;  // the row holds a signed integer
};

// A register value divided by the divisor its scaler gives.
struct ScaledValue {
  float value = 0.0F;
  std::int32_t unit = 0;  // the row's unit code; the meter's own unit is not used
  std::uint32_t divisor = 1;
};

class Jvx330CommandRunner {
 public:
  explicit Jvx330CommandRunner(DlmsClient& client) : client_(client) {}

  void exec_command(SimpleCmdID id, sdk::dlms::ValueIn argument);
  void write_command(SimpleCmdID id, sdk::dlms::ValueIn value);
  // The value type must be the one the row's reader fills.
  template <typename T>
  T read_command(SimpleCmdID id) {
    T value{};
    read_command(id, &value);
    return value;
  }
  void read_command(SimpleCmdID id, sdk::dlms::ValueOut out);
  void read_entry(const DlmsPropertyCtx& entry, sdk::dlms::ValueOut out);
  // The integer value of the row (unsigned, signed 8, 16 or 32 bits, kept as
  // its 32-bit pattern) with the row's unit code and divisor. A row of
  // another data type raises the stack's internal error.
  UnitValue read_with_unit(SimpleCmdID id);
  // The scaler (attribute 3) gives the divisor: -1 to -4 give 10 to 10000,
  // any other scaler 1; when the meter refuses it or it does not decode the
  // row's default divisor is taken (a failure of the link passes). Then the value itself is read; its failure passes.
  // `Raw` is the row's value type: std::uint8_t, std::int16_t, std::uint16_t or std::uint32_t.
  template <typename Raw>
  ScaledValue read_scaled(const DlmsPropertyCtx& entry);

 private:
  std::uint32_t read_divisor(const DlmsPropertyCtx& entry);

  DlmsClient& client_;
};

extern template ScaledValue Jvx330CommandRunner::read_scaled<std::uint8_t>(const DlmsPropertyCtx&);
extern template ScaledValue Jvx330CommandRunner::read_scaled<std::int16_t>(const DlmsPropertyCtx&);
extern template ScaledValue Jvx330CommandRunner::read_scaled<std::uint16_t>(const DlmsPropertyCtx&);
extern template ScaledValue Jvx330CommandRunner::read_scaled<std::uint32_t>(const DlmsPropertyCtx&);

}  // namespace tvx::jvx_330
