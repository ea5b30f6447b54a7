#pragma once
// Device results to Tolm NG replies.
#include "controller/tolm_ng/tolm_ng_service.h"
#include "tolm_ng/commands/get_configuration_parameters.pb.h"
#include "tolm_ng/commands/get_date_time.pb.h"
#include "tolm_ng/commands/get_general_parameters.pb.h"
#include "tolm_ng/commands/get_multiplication_constants.pb.h"
#include "tolm_ng/utils_tolm_ng.pb.h"

namespace tvx::tolm_ng {

// A unit code of the device layer to the reply enum: 0 to 20 by name (19,
// STATUS, has none: UNKNOWN_UNITY), anything else UNKNOWN_UNITY.
UnityProto to_tolm_ng_unity_proto(std::int32_t code);

// The unit, then the value text.
void fill_tolm_ng_value_unity(ValueUnityProto& out, const ValueUnity& reading);

void fill_header(TolmNGHeaderProto& out, const TolmNgHeader& header);

// Day, month, hour, minute, second "{:02d}", year "{:04d}", as the clock
// gave them; gmt in whole hours.
TolmNGGetDateTimeReply make_date_time_reply(const TolmNgHeader& header, const TolmNgDateTime& reading);

// The exhibition-type byte: 1 PRIMARY, 0 SECUNDARY, else unknown.
TolmNGExhibitionTypeDisplayProto to_exhibition_type(std::uint8_t value);

// Each ratio "{:01d}"; the exhibition type only when it was read.
TolmNGGetMultiplicationConstantsReply make_multiplication_constants_reply(
    const TolmNgHeader& header, const TolmNgMultiplicationConstants& constants);

// Port baud code c (0 to 9) to enum value c + 1, anything else unknown.
TolmNgBaudrateProto to_baudrate(std::uint8_t code);

// The firmware version only for a Tolm NG (meter type 1); the CRC only when
// it was read.
TolmNGGetConfigurationParametersReply make_configuration_parameters_reply(
    const TolmNgHeader& header, const TolmNgConfigurationParameters& parameters, std::int32_t meter_type);

// The Tolm NG-only groups (password expiration, ratios, user-output type,
// exhibition type) only for meter type 1.
TolmNGGetGeneralParametersReply make_general_parameters_reply(const TolmNgHeader& header,
                                                              const TolmNgGeneralParameters& parameters,
                                                              std::int32_t meter_type);

}  // namespace tvx::tolm_ng
