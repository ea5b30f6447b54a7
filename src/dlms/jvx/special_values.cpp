#include "dlms/jvx/special_values.h"

#include "dlms/tables/element_count.h"
#include "dlms/tables/event_names.h"
#include "dlms/tables/property_rows.h"

namespace sdk::jvx {

using dlms::ValueIn;
using dlms::ValueOut;
namespace {

using dlms::DlmsParser;
using dlms::DlmsSerializer;
using dlms::classes::CaptureObject;

std::vector<MeasureMagnitudeDescriptor> make_descriptors() {
  return {
      {kMeasureMagnitudeImportActivePower, CaptureObject(3, "1.0.1.7.0.255", 2, 0)},
      {kMeasureMagnitudeExportActivePower, CaptureObject(3, "1.0.2.7.0.255", 2, 0)},
      {kMeasureMagnitudeAbsoluteActivePower, CaptureObject(3, "1.0.15.7.0.255", 2, 0)},
      {kMeasureMagnitude129226, CaptureObject(3, "1.0.129.226.0.255", 2, 0)},
      {kMeasureMagnitude128226, CaptureObject(3, "1.0.128.226.0.255", 2, 0)},
  };
}

// Attribute indexes travel as A-XDR integers; the address keeps the byte's unsigned value.
uint16_t attribute_of(int8_t integer) { return static_cast<uint8_t>(integer); }

}  // namespace

bool RelayConnectionParameters::operator==(const RelayConnectionParameters& o) const {
  return number_of_consecutive_reclosures_normal == o.number_of_consecutive_reclosures_normal &&
         intermediate_waiting_time_for_reclosure_normal == o.intermediate_waiting_time_for_reclosure_normal &&
         final_relay_state_normal == o.final_relay_state_normal &&
         number_of_consecutive_reclosures_emergency == o.number_of_consecutive_reclosures_emergency &&
         intermediate_waiting_time_for_reclosure_emergency == o.intermediate_waiting_time_for_reclosure_emergency &&
         final_relay_state_emergency == o.final_relay_state_emergency &&
         final_waiting_time_for_reclosure == o.final_waiting_time_for_reclosure;
}

const std::vector<MeasureMagnitudeDescriptor>& measure_magnitude_descriptors() {
  static const std::vector<MeasureMagnitudeDescriptor> descriptors = make_descriptors();
  return descriptors;
}

void parse_relay_connection_parameters(DlmsParser& parser, dlms::DlmsCommonDataTypes, ValueOut out,
                                       dlms::DlmsDataStringFormat) {
  auto& p = out.as<RelayConnectionParameters>();
  parser.expect_structure(7);
  p.number_of_consecutive_reclosures_normal = parser.read_unsigned();
  p.intermediate_waiting_time_for_reclosure_normal = parser.read_long_unsigned();
  p.final_relay_state_normal = parser.read_enum();
  p.number_of_consecutive_reclosures_emergency = parser.read_unsigned();
  p.intermediate_waiting_time_for_reclosure_emergency = parser.read_long_unsigned();
  p.final_relay_state_emergency = parser.read_enum();
  p.final_waiting_time_for_reclosure = parser.read_long_unsigned();
}

void serialize_relay_connection_parameters(DlmsSerializer& serializer, dlms::DlmsCommonDataTypes, ValueIn value) {
  const auto& p = value.as<RelayConnectionParameters>();
  serializer.write_structure([&p](DlmsSerializer& s) {
    s.write_unsigned(p.number_of_consecutive_reclosures_normal);
    s.write_long_unsigned(p.intermediate_waiting_time_for_reclosure_normal);
    s.write_enum(p.final_relay_state_normal);
    s.write_unsigned(p.number_of_consecutive_reclosures_emergency);
    s.write_long_unsigned(p.intermediate_waiting_time_for_reclosure_emergency);
    s.write_enum(p.final_relay_state_emergency);
    s.write_long_unsigned(p.final_waiting_time_for_reclosure);
  });
}

void parse_dlms_measure_magnitude(DlmsParser& parser, dlms::DlmsCommonDataTypes, ValueOut out,
                                  dlms::DlmsDataStringFormat) {
  parser.expect_structure(3);
  const uint16_t class_id = parser.read_long_unsigned();
  const std::string logical_name = parser.read_obis_text();
  const uint16_t attribute = attribute_of(parser.read_integer());
  const CaptureObject object(class_id, logical_name, attribute, 0);
  for (const auto& row : measure_magnitude_descriptors()) {
    if (row.object == object) {
      out.as<MeasureMagnitude>() = row.code;
      return;
    }
  }
  throw MeasureMagnitudeUnknownException();
}

void serialize_dlms_measure_magnitude(DlmsSerializer& serializer, dlms::DlmsCommonDataTypes, ValueIn value) {
  const MeasureMagnitude code = value.as<MeasureMagnitude>();
  for (const auto& row : measure_magnitude_descriptors()) {
    if (row.code != code) continue;
    serializer.write_structure([&row](DlmsSerializer& s) {
      s.write_long_unsigned(row.object.class_id());
      s.write_obis(row.object.logical_name());
      s.write_integer(static_cast<int8_t>(row.object.attribute_index()));
    });
    return;
  }
  // No row: refused before anything is written.
  throw MeasureMagnitudeUnknownException();
}

void parse_standard_events_capture_objects(DlmsParser& parser, dlms::DlmsCommonDataTypes, ValueOut out,
                                           dlms::DlmsDataStringFormat) {
  auto& positions = out.as<std::vector<int32_t>>();
  // A column is a structure of 4: at least 18 bytes.
  const uint32_t n = dlms::tables::checked_element_count(parser, parser.read_array_header(), 18);
  positions.resize(n, 0);
  for (uint32_t i = 0; i < n; ++i) {
    parser.expect_structure(4);
    dlms::cosem::LnDescriptorCtx address;
    address.class_id = parser.read_long_unsigned();
    address.logical_name = parser.read_obis_text();
    address.index = attribute_of(parser.read_integer());
    parser.read_long_unsigned();  // data index, not used
    positions[i] = standard_events_co_position(command_id_of(address));
  }
}

}  // namespace sdk::jvx
