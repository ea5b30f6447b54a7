#pragma once
// Readers and writers of the Jvx property rows whose values are structured:
// relay reconnection parameters, the limiter's measure magnitude and the
// capture objects of the standard event log. Signatures of the property
// table's reader and writer functions.
#include <cstdint>
#include <exception>
#include <vector>

#include "dlms/parser.h"
#include "dlms/property/cosem_property.h"
#include "dlms/serializer.h"

namespace sdk::jvx {

struct RelayConnectionParameters {
  uint8_t number_of_consecutive_reclosures_normal = 0;
  uint16_t intermediate_waiting_time_for_reclosure_normal = 0;
  uint8_t final_relay_state_normal = 0;
  uint8_t number_of_consecutive_reclosures_emergency = 0;
  uint16_t intermediate_waiting_time_for_reclosure_emergency = 0;
  uint8_t final_relay_state_emergency = 0;
  uint16_t final_waiting_time_for_reclosure = 0;

  bool operator==(const RelayConnectionParameters& o) const;
};

// Magnitudes the measure-magnitude object can select; code 6 names an object
// that is none of them.
enum MeasureMagnitude : int32_t {
  kMeasureMagnitudeImportActivePower = 0,
  kMeasureMagnitudeExportActivePower = 1,
  kMeasureMagnitudeAbsoluteActivePower = 2,
  kMeasureMagnitude128226 = 4,
  kMeasureMagnitude129226 = 3,
  kMeasureMagnitudeUnknown = 6,
};

// An object or a code that is none of the five magnitudes.
class MeasureMagnitudeUnknownException : public std::exception {
 public:
  MeasureMagnitude code() const { return kMeasureMagnitudeUnknown; }
  const char* what() const noexcept override { return "MeasureMagnitudeUnknownException"; }
};

struct MeasureMagnitudeDescriptor {
  MeasureMagnitude code;
  dlms::classes::CaptureObject object;
};

// The five magnitudes with their objects (data index 0), in code order.
const std::vector<MeasureMagnitudeDescriptor>& measure_magnitude_descriptors();

// out: RelayConnectionParameters*.
void parse_relay_connection_parameters(dlms::DlmsParser& parser, dlms::DlmsCommonDataTypes type, dlms::ValueOut out,
                                       dlms::DlmsDataStringFormat format);
// value: const RelayConnectionParameters*.
void serialize_relay_connection_parameters(dlms::DlmsSerializer& serializer, dlms::DlmsCommonDataTypes type,
                                           dlms::ValueIn value);
// out: MeasureMagnitude*; an object outside the table throws MeasureMagnitude 6
// and leaves *out as it was.
void parse_dlms_measure_magnitude(dlms::DlmsParser& parser, dlms::DlmsCommonDataTypes type, dlms::ValueOut out,
                                  dlms::DlmsDataStringFormat format);
// value: const MeasureMagnitude*; a code outside the table throws
// MeasureMagnitude 6 before anything is written.
void serialize_dlms_measure_magnitude(dlms::DlmsSerializer& serializer, dlms::DlmsCommonDataTypes type,
                                      dlms::ValueIn value);
// out: std::vector<int32_t>* of standard-event positions (0 clock, 1 event code, 3 other).
void parse_standard_events_capture_objects(dlms::DlmsParser& parser, dlms::DlmsCommonDataTypes type, dlms::ValueOut out,
                                           dlms::DlmsDataStringFormat format);

}  // namespace sdk::jvx
