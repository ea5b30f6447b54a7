#pragma once
// Device-service results as Tolm replies: the meter header in every result,
// numbers as decimal text (two digits, four for the year), units as the
// family's unit enum.
#include "controller/dlms_kit/value_unity.h"
#include "controller/tolm/tolm_service.h"
#include "tolm/get_date_close_billing.pb.h"
#include "tolm/get_date_time.pb.h"
#include "tolm/get_demand_interval.pb.h"
#include "tolm/set_cmds_default_response.pb.h"

namespace tvx::tolm {

// The Tolm unit code's reply value; a code without one is UNKNOWN_UNITY.
UnityProto tolm_unity_to_proto(std::int32_t unit_code);
void tolm_fill_value_unity(const dlms_kit::ValueUnity& reading, ValueUnityProto* out);
// Day, month, hour, minute and second "{:02d}", year "{:04d}", never cut.
void tolm_fill_date_time(const DateTime& date_time, DateTimeProto* out);

TolmGetDateTimeReply tolm_get_date_time_to_grpc(const DateTime& clock, const TolmHeaderInfo& header);
TolmGetDateCloseBillingReply tolm_get_date_close_billing_to_grpc(const DateTime& close, const TolmHeaderInfo& header);
TolmGetDemandIntervalReply tolm_get_demand_interval_to_grpc(const dlms_kit::ValueUnity& interval,
                                                            const TolmHeaderInfo& header);
// The confirmation of every setting and execution command: the header read
// when the session opened and CMD_EXECUTION_SUCCESSFUL.
TolmSetCommandsDefaultReply make_tolm_set_default_reply(const TolmHeaderInfo& header);

}  // namespace tvx::tolm
