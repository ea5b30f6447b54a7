#include "dlms/tables/family_properties.h"

#include <map>
#include <vector>

#include "dlms/jvx/special_values.h"
#include "dlms/selvanto_ng/property_values.h"
#include "dlms/tables/jvx_exceptions.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace sdk::dlms::tables {
namespace {

cosem::LnDescriptorCtx to_ctx(const cosem::LnDescriptorCtx& address) {
  return {address.class_id, address.logical_name, address.index};
}

cosem::LnDescriptorCtx to_address(const cosem::LnDescriptorCtx& ctx) {
  return {ctx.class_id, ctx.logical_name, ctx.index};
}

struct Functions {
  PropertyReader reader = standard_reader;
  PropertyWriter writer = standard_writer;
  PropertyConverter converter;
};

}  // namespace
}  // namespace sdk::dlms::tables

namespace sdk::jvx {
namespace {

using dlms::DlmsPropertyCtx;
using dlms::tables::Functions;

Functions functions_of(const JvxPropertyRow& raw) {
  Functions f;
  f.converter = [&raw](const std::string& text) { return convert_text(raw, text); };
  switch (raw.special) {
    case JvxSpecial::kRelayConnectionParameters:
      f.reader = parse_relay_connection_parameters;
      f.writer = serialize_relay_connection_parameters;
      break;
    case JvxSpecial::kMeasureMagnitude:
      f.reader = parse_dlms_measure_magnitude;
      f.writer = serialize_dlms_measure_magnitude;
      break;
    case JvxSpecial::kStandardEventsCaptureObjects:
      f.reader = parse_standard_events_capture_objects;
      break;
    default:
      break;
  }
  return f;
}

std::map<SimpleCmdID, DlmsPropertyCtx> make_rows() {
  std::map<SimpleCmdID, DlmsPropertyCtx> rows;
  for (std::size_t i = 0; i < jvx_property_row_count(); ++i) {
    const JvxPropertyRow& raw = jvx_property_rows()[i];
    Functions f = functions_of(raw);
    rows.emplace(raw.id, DlmsPropertyCtx({raw.class_id, raw.logical_name, raw.index}, raw.unit, raw.access, raw.divisor,
                                         static_cast<dlms::DlmsCommonDataTypes>(raw.type),
                                         static_cast<dlms::DlmsDataStringFormat>(raw.format), std::move(f.reader),
                                         std::move(f.writer), std::move(f.converter)));
  }
  return rows;
}

const std::map<SimpleCmdID, DlmsPropertyCtx>& rows() {
  static const auto table = make_rows();
  return table;
}

}  // namespace

const DlmsPropertyCtx& JvxDlmsProperties::find_property(SimpleCmdID id) {
  const auto found = rows().find(id);
  if (found == rows().end()) throw Jvx330ErrorCommandNotFound();
  return found->second;
}

SimpleCmdID JvxDlmsProperties::command_id_of(const dlms::cosem::LnDescriptorCtx& address) {
  return jvx::command_id_of(dlms::tables::to_address(address));
}

dlms::cosem::LnDescriptorCtx JvxDlmsProperties::descriptor_of(SimpleCmdID id) {
  return dlms::tables::to_ctx(jvx::descriptor_of(id));
}

void JvxDlmsProperties::build_lookup_tables() {
  rows();
  jvx::build_lookup_tables();
}

}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
namespace {

using dlms::DlmsPropertyCtx;
using dlms::tables::Functions;

Functions functions_of(const SelvantoNgPropertyRow& raw) {
  Functions f;
  f.converter = [&raw](const std::string& text) { return convert_text(raw, text); };
  using S = SelvantoNgSpecial;
  auto set = [&f](dlms::PropertyReader reader, dlms::PropertyWriter writer) {
    f.reader = std::move(reader);
    if (writer) f.writer = std::move(writer);
  };
  switch (raw.special) {
    case S::kCodeList:
      set(read_code_list, serialize_code_list);
      break;
    case S::kLoadControlDaily:
      set(read_load_control_value, serialize_load_control_daily);
      break;
    case S::kLoadControlMonthly:
      set(read_load_control_value, serialize_load_control_monthly);
      break;
    case S::kReversionRelay:
      set(read_unsigned_pair, serialize_reversion_relay);
      break;
    case S::kCommunicationCs:
      set(read_unsigned_pair, serialize_communication_cs);
      break;
    case S::kIndexedTexts:
      set(read_indexed_texts, nullptr);
      break;
    case S::kAsciiInfo:
      set(read_ascii_info, nullptr);
      break;
    case S::kStatus:
      set(read_status_record, nullptr);
      break;
    case S::kDrpDrc:
      set(read_drp_drc_configuration, serialize_drp_drc_configuration);
      break;
    case S::kVoltageInterruption:
      set(read_voltage_interruption_configuration, serialize_voltage_interruption_configuration);
      break;
    case S::kDiagnostics:
      set(read_diagnostics_record, nullptr);
      break;
    case S::kBillingCaptureObjects:
      set(read_billing_capture_objects, serialize_billing_capture_objects);
      break;
    case S::kChannelCaptureObjects:
      set(read_channel_capture_objects, serialize_channel_capture_objects);
      break;
    case S::kFraudCaptureObjects:
      set(read_fraud_events_capture_objects, nullptr);
      break;
    case S::kRelayCaptureObjects:
      set(read_relay_events_capture_objects, nullptr);
      break;
    case S::kGridCaptureObjects:
      set(read_grid_events_capture_objects, nullptr);
      break;
    case S::kStandardCaptureObjects:
      set(read_standard_events_capture_objects, nullptr);
      break;
    case S::kVoltageInterruptionCaptureObjects:
      set(read_voltage_interruption_capture_objects, nullptr);
      break;
    case S::kVoltageInterruption212CaptureObjects:
      set(read_voltage_interruption_212_capture_objects, nullptr);
      break;
    case S::kEnergyProfile:
      set(read_energy_profile, nullptr);
      break;
    case S::kQualityProfile:
      set(read_quality_profile, nullptr);
      break;
    case S::kDurationProfile:
      set(read_duration_profile, nullptr);
      break;
    case S::kEventLog:
      set(read_event_log, nullptr);
      break;
    case S::kTwoTextLog:
      set(read_two_text_log, nullptr);
      break;
    case S::kDailyExecutionTime:
      set(read_daily_execution_time, serializer_daily_billing_parameters);
      break;
    case S::kMonthlyExecutionTime:
      set(read_monthly_execution_time, serializer_month_billing_parameters);
      break;
    case S::kControlState:
      set(read_control_state, serialize_control_state);
      break;
    default:
      break;
  }
  return f;
}

struct Rows {
  std::vector<DlmsPropertyCtx> array;
  std::map<SimpleCmdId, const DlmsPropertyCtx*> by_id;
};

Rows make_rows() {
  Rows rows;
  rows.array.reserve(selvanto_ng_property_row_count());
  for (std::size_t i = 0; i < selvanto_ng_property_row_count(); ++i) {
    const SelvantoNgPropertyRow& raw = selvanto_ng_property_rows()[i];
    Functions f = functions_of(raw);
    rows.array.emplace_back(dlms::cosem::LnDescriptorCtx{raw.class_id, raw.logical_name, raw.index}, raw.tag, raw.unit,
                            raw.divisor, raw.access, static_cast<dlms::DlmsCommonDataTypes>(raw.type),
                            static_cast<dlms::DlmsDataStringFormat>(raw.format), std::move(f.reader),
                            std::move(f.writer), std::move(f.converter));
  }
  for (std::size_t i = 0; i < rows.array.size(); ++i) {
    rows.by_id[selvanto_ng_property_rows()[i].id] = &rows.array[i];
  }
  return rows;
}

const Rows& rows() {
  static const Rows table = make_rows();
  return table;
}

}  // namespace

const DlmsPropertyCtx& SelvantoNgDlmsProperties::find_property(SimpleCmdId id) {
  const auto found = rows().by_id.find(id);
  if (found == rows().by_id.end()) throw SelvantoNgErrorCommandNotFound();
  return *found->second;
}

SimpleCmdId SelvantoNgDlmsProperties::command_id_of(const dlms::cosem::LnDescriptorCtx& address) {
  return selvanto_ng::command_id_of(dlms::tables::to_address(address));
}

dlms::cosem::LnDescriptorCtx SelvantoNgDlmsProperties::descriptor_of(SimpleCmdId id) {
  return dlms::tables::to_ctx(selvanto_ng::descriptor_of(id));
}

void SelvantoNgDlmsProperties::build_lookup_tables() {
  rows();
  selvanto_ng::build_lookup_tables();
}

}  // namespace sdk::selvanto_ng
