#pragma once
// The residential water meter's request converters and reply builders: the
// request's protobuf parameters become the device layer's records, the
// device results become complete replies.
#include "controller/residential_water_meter/water_meter_device.h"
#include "residential_water_meter/commands/exec_verify_mode.pb.h"
#include "residential_water_meter/commands/general_cmd.pb.h"
#include "residential_water_meter/commands/get_load_profile_parameters.pb.h"
#include "residential_water_meter/commands/get_load_profile_reading.pb.h"
#include "residential_water_meter/commands/get_pulse_informations.pb.h"
#include "residential_water_meter/commands/set_load_profile_parameters.pb.h"
#include "residential_water_meter/commands/set_pulse_informations.pb.h"
#include "residential_water_meter/models/header.pb.h"

namespace tvx::residential_water_meter {

void fill_residential_water_meter_header(const ResidentialWaterMeterHeader& header,
                                         ResidentialWaterMeterHeaderProto* out);

// DISABLED 0, ENABLED 1; anything else raises
// ResidentialWaterMeterErrorInvalidJvgWaterMeterEnabledDisabledOptionException.
JvgWaterMeterEnabledDisabled to_jvg_water_meter_enabled_disabled(int value);
// Off 0, low speed 1, high speed 2, anything else 3 (refused by the device).
std::uint8_t to_pulse_switch_code(int value);
PulseInformationsCtx to_pulse_informations_ctx(const SetPulseInformationsParams& params);
LoadProfileParametersData to_load_profile_parameters_data(const SetLoadProfileParametersParams& params);
// The groups a reading covers, in order: one, two, both (one then two), or
// none for a value that names no group.
std::vector<int> to_load_profile_selection(const LoadProfileParams& params);
VrkGeneralCmdCtx to_vrk_general_cmd_ctx(const GeneralCmdParams& params);

WritingCommandsStandardResponseProto to_writing_status(WritingCommandsStandardResponse outcome);

GetLoadProfileParametersReply make_get_load_profile_parameters_reply(const LoadProfileParametersData& data,
                                                                     const ResidentialWaterMeterHeader& header);
GetPulseInformationsReply make_get_pulse_informations_reply(const PulseInformations& data,
                                                            const ResidentialWaterMeterHeader& header);
SetLoadProfileParametersReply make_set_load_profile_parameters_reply(const WritingCommandsStandardResponse& outcome,
                                                                     const ResidentialWaterMeterHeader& header);
SetPulseInformationsReply make_set_pulse_informations_reply(const WritingCommandsStandardResponse& outcome,
                                                            const ResidentialWaterMeterHeader& header);

}  // namespace tvx::residential_water_meter
