#include "controller/jvx_330/jvx_330_command_runner.h"

#include <array>
#include <exception>

#include "controller/dlms_kit/object_failures.h"

namespace tvx::jvx_330 {

using sdk::jvx::JvxDlmsProperties;

namespace {

constexpr std::uint16_t kScalerUnitAttribute = 3;

template <typename T>
std::uint32_t read_as_u32(JvxDlmsProperties& property, DlmsClient& client) {
  T value{};
  property.read(client, &value);
  return static_cast<std::uint32_t>(value);
}

}  // namespace

void Jvx330CommandRunner::exec_command(SimpleCmdID id, sdk::dlms::ValueIn argument) {
  JvxDlmsProperties property(&JvxDlmsProperties::find_property(id));
  property.exec(client_, argument);
}

void Jvx330CommandRunner::write_command(SimpleCmdID id, sdk::dlms::ValueIn value) {
  JvxDlmsProperties property(&JvxDlmsProperties::find_property(id));
  property.write(client_, value);
}

void Jvx330CommandRunner::read_command(SimpleCmdID id, sdk::dlms::ValueOut out) {
  read_entry(JvxDlmsProperties::find_property(id), out);
}

void Jvx330CommandRunner::read_entry(const DlmsPropertyCtx& entry, sdk::dlms::ValueOut out) {
  JvxDlmsProperties property(&entry);
  property.read(client_, out);
}

UnitValue Jvx330CommandRunner::read_with_unit(SimpleCmdID id) {
  const DlmsPropertyCtx& entry = JvxDlmsProperties::find_property(id);
  JvxDlmsProperties property(&entry);
  UnitValue result;
  switch (entry.type) {
    case sdk::dlms::DLMS_TYPE_DOUBLE_LONG_UNSIGNED:
      result.value = read_as_u32<std::uint32_t>(property, client_);
      break;
    case sdk::dlms::DLMS_TYPE_DOUBLE_LONG:
      result.value = read_as_u32<std::int32_t>(property, client_);
      result.is_signed = true;
      break;
    case sdk::dlms::DLMS_TYPE_LONG_UNSIGNED:
      result.value = read_as_u32<std::uint16_t>(property, client_);
      break;
    case sdk::dlms::DLMS_TYPE_LONG:
      result.value = read_as_u32<std::int16_t>(property, client_);
      result.is_signed = true;
      break;
    case sdk::dlms::DLMS_TYPE_UNSIGNED:
    case sdk::dlms::DLMS_TYPE_ENUM:
      result.value = read_as_u32<std::uint8_t>(property, client_);
      break;
    case sdk::dlms::DLMS_TYPE_INTEGER:
      result.value = read_as_u32<std::int8_t>(property, client_);
      result.is_signed = true;
      break;
    default:
      throw sdk::dlms::PropertyValueTypeMismatch();
  }
  result.unit = entry.unit;
  result.divisor = entry.divisor;
  return result;
}

std::uint32_t Jvx330CommandRunner::read_divisor(const DlmsPropertyCtx& entry) {
  DlmsPropertyCtx scaler_row = entry;
  scaler_row.ln.index = kScalerUnitAttribute;
  scaler_row.reader = sdk::dlms::scaler_reader;
  try {
    std::array<std::uint32_t, 2> divisor_and_unit{};
    JvxDlmsProperties scaler(&scaler_row);
    scaler.read(client_, &divisor_and_unit);
    return divisor_and_unit[0];
  } catch (const std::exception& failure) {
    // A register that does not give its scaler keeps the table's divisor;
    // a failure of the link ends the read.
    if (!dlms_kit::is_object_failure(failure)) throw;
    return static_cast<std::uint32_t>(entry.divisor);
  }
}

template <typename Raw>
ScaledValue Jvx330CommandRunner::read_scaled(const DlmsPropertyCtx& entry) {
  ScaledValue result;
  result.divisor = read_divisor(entry);
  Raw raw{};
  read_entry(entry, &raw);
  result.value = static_cast<float>(raw) / static_cast<float>(result.divisor);
  result.unit = entry.unit;
  return result;
}

template ScaledValue Jvx330CommandRunner::read_scaled<std::uint8_t>(const DlmsPropertyCtx&);
template ScaledValue Jvx330CommandRunner::read_scaled<std::int16_t>(const DlmsPropertyCtx&);
template ScaledValue Jvx330CommandRunner::read_scaled<std::uint16_t>(const DlmsPropertyCtx&);
template ScaledValue Jvx330CommandRunner::read_scaled<std::uint32_t>(const DlmsPropertyCtx&);

}  // namespace tvx::jvx_330
