#pragma once
// The static property tables of the Jvx 330 and Selvanto NG meters: one row
// per command id naming the COSEM attribute or method, its data type, text
// form, unit code and divisor, and which special reader, writer or converter
// it carries. Rows are constant data; the derived look-ups (command id ->
// row, command id -> address, address -> command id) are built once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "dlms/property/property_address.h"

namespace sdk::dlms::tables {

// Access codes of the rows.
inline constexpr uint8_t kAccessRead = 1;
inline constexpr uint8_t kAccessWrite = 2;
inline constexpr uint8_t kAccessReadWrite = 3;
inline constexpr uint8_t kAccessMethod = 4;

}  // namespace sdk::dlms::tables

namespace sdk::jvx {

using SimpleCmdID = int32_t;
inline constexpr int32_t kJvxCommandCount = 226;
inline constexpr SimpleCmdID kUnknownJvxCommandId = 228;

// The rows' own functions; kNone rows use the standard reader and writer and
// the identity converter.
enum class JvxSpecial : uint8_t {
  kNone,
  kStandardEventNames,
  kFraudEventNames,
  kRelayControlEventNames,
  kGridEventNames,
  kRelayConnectionParameters,
  kStandardEventsCaptureObjects,
  kMeasureMagnitude,
};

struct JvxPropertyRow {
  SimpleCmdID id;
  uint16_t class_id;
  const char* logical_name;
  uint16_t index;
  int32_t unit;
  uint8_t access;
  int32_t divisor;
  uint8_t type;
  int32_t format;
  JvxSpecial special;
};

// The 226 rows in command-id order.
const JvxPropertyRow* jvx_property_rows();
std::size_t jvx_property_row_count();

// Jvx330ErrorCommandNotFound for an id outside the table.
const JvxPropertyRow& find_property_row(SimpleCmdID id);
// kUnknownJvxCommandId when no row has the address (the last row walked wins).
SimpleCmdID command_id_of(const dlms::cosem::LnDescriptorCtx& address);
// The empty address when the id is not in the table.
dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdID id);
// The row's converter applied to a value text (identity for rows without one).
std::string convert_text(const JvxPropertyRow& row, const std::string& text);
// Builds the derived look-ups; they are also built on first use.
void build_lookup_tables();

}  // namespace sdk::jvx

namespace sdk::selvanto_ng {

using SimpleCmdId = int32_t;
inline constexpr int32_t kSelvantoNgCommandCount = 394;
inline constexpr SimpleCmdId kUnknownSelvantoNgCommandId = 395;

enum class SelvantoNgSpecial : uint8_t {
  kNone,
  kCodeList,
  kLoadControlDaily,
  kLoadControlMonthly,
  kReversionRelay,
  kCommunicationCs,
  kIndexedTexts,
  kStandardEventNames,
  kFraudEventNames,
  kRelayEventNames,
  kGridEventNames,
  kAsciiInfo,
  kStatus,
  kDrpDrc,
  kVoltageInterruption,
  kDiagnostics,
  kBillingCaptureObjects,
  kChannelCaptureObjects,
  kFraudCaptureObjects,
  kRelayCaptureObjects,
  kGridCaptureObjects,
  kStandardCaptureObjects,
  kVoltageInterruptionCaptureObjects,
  kVoltageInterruption212CaptureObjects,  // 0.0.99.98.212.255: its own column positions
  kEnergyProfile,
  kQualityProfile,
  kDurationProfile,
  kEventLog,
  kTwoTextLog,
  kDailyExecutionTime,
  kMonthlyExecutionTime,
  kControlState,
};

struct SelvantoNgPropertyRow {
  SimpleCmdId id;
  uint16_t class_id;
  const char* logical_name;
  uint16_t index;
  uint8_t tag;
  int32_t unit;
  int32_t divisor;
  uint8_t access;
  uint8_t type;
  int32_t format;
  SelvantoNgSpecial special;
};

// The 394 rows; record k holds command id k.
const SelvantoNgPropertyRow* selvanto_ng_property_rows();
std::size_t selvanto_ng_property_row_count();

// SelvantoNgErrorCommandNotFound for an id outside the table.
const SelvantoNgPropertyRow& find_property_row(SimpleCmdId id);
SimpleCmdId command_id_of(const dlms::cosem::LnDescriptorCtx& address);
dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdId id);
std::string convert_text(const SelvantoNgPropertyRow& row, const std::string& text);
void build_lookup_tables();

}  // namespace sdk::selvanto_ng
