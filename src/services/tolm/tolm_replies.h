#pragma once
// Device-service results as Tolm replies: the meter header in every result,
// numbers as decimal text (two digits, four for the year), units as the
// family's unit enum.
#include "controller/dlms_kit/value_unity.h"
#include "controller/tolm/tolm_service.h"
#include "tolm/get_billing_parameters.pb.h"
#include "tolm/get_date_close_billing.pb.h"
#include "tolm/get_date_time.pb.h"
#include "tolm/get_demand_interval.pb.h"
#include "tolm/get_demand_registers.pb.h"
#include "tolm/set_cmds_default_response.pb.h"

namespace tvx::tolm {

// The Tolm unit code's reply value; a code without one is UNKNOWN_UNITY.
UnityProto tolm_unity_to_proto(std::int32_t unit_code);
void tolm_fill_value_unity(const dlms_kit::ValueUnity& reading, ValueUnityProto* out);
// unity, value, then the capture time text.
void tolm_fill_value_unity_dt(const dlms_kit::ValueUnityDateTime& reading, ValueUnityDTProto* out);
// Day, month, hour, minute and second "{:02d}", year "{:04d}", never cut.
void tolm_fill_date_time(const DateTime& date_time, DateTimeProto* out);

TolmGetDateTimeReply tolm_get_date_time_to_grpc(const DateTime& clock, const TolmHeaderInfo& header);
TolmGetDateCloseBillingReply tolm_get_date_close_billing_to_grpc(const DateTime& close, const TolmHeaderInfo& header);
TolmGetDemandIntervalReply tolm_get_demand_interval_to_grpc(const dlms_kit::ValueUnity& interval,
                                                            const TolmHeaderInfo& header);
// Entry k of the result fills the reply's k-th field in field-number order
// (numbers 43, 45 ... 61 are not used by the message); every field is set.
TolmGetDemandRegistersReply tolm_get_demand_registers_to_grpc(const TolmGetDemandRegistersResult& result,
                                                              const TolmHeaderInfo& header);
// Day and hour of the monthly billing, hour and minute of the daily data,
// "{:02d}" each, never cut.
TolmGetBillingParametersReply tolm_get_billing_parameters_to_grpc(const TolmGetBillingParametersResult& result,
                                                                  const TolmHeaderInfo& header);
// The confirmation of every setting and execution command: the header read
// when the session opened and CMD_EXECUTION_SUCCESSFUL.
TolmSetCommandsDefaultReply make_tolm_set_default_reply(const TolmHeaderInfo& header);

}  // namespace tvx::tolm
