#pragma once
// Billing, display, channel and setting-status records to their replies,
// and the requests of the billing and display settings to records. Values
// without a row in their code map become the map's default, never an error.
#include "controller/mirath_ng_plus/mirath_ng_plus_records.h"
#include "controller/mirath_ng_plus/settings_records.h"
#include "mirath_ng_plus/billing_parameters.pb.h"
#include "mirath_ng_plus/display_parameters.pb.h"
#include "mirath_ng_plus/magnitudes_and_const_channels.pb.h"
#include "mirath_ng_plus/utils_mirath_ng_plus.pb.h"

namespace tvx::mirath_ng_plus {

GetBillingParametersReply convert_billing_parameters_reply(const MeterIdentificationStrings& texts,
                                                           const BillingParameters& billing);
GetDisplayParametersReply convert_display_parameters_v2_reply(const MeterIdentificationStrings& texts,
                                                              const DisplayParameters& display, const int& model);
MirathNgPlusMagnitudesAndConstChannelsReply convert_magnitudes_and_const_channels_reply(
    const MeterIdentificationStrings& texts, const MirathNgPlusMagnitudesAndConstChannels& channels);
SetDefaultResponseReply convert_set_default_response_reply(const MeterIdentificationStrings& texts,
                                                           const AbntCommandExecStatus& status);

// `params` or its default instance; day and hour keep their low 8 bits
// (the setting checks them when the state is enabled).
BillingParameters billing_parameters_from_request(const SetBillingParametersRequest& request);
DisplayParameters display_parameters_from_request(const DisplayParametersData& params);
// CURRENT_LOAD_PROFILE 0, PREVIOUS_LOAD_PROFILE 1, anything else 2 (total).
std::int32_t load_profile_type_from_proto(const std::int32_t& type);

}  // namespace tvx::mirath_ng_plus
