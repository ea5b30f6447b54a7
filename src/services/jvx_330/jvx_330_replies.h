#pragma once
// The Jvx 330 readings and results as reply messages.
#include "controller/jvx_330/jvx_330_service.h"
#include "jvx_330/commands/energy_summary_records.pb.h"
#include "jvx_330/commands/get_date_close_billing.pb.h"
#include "jvx_330/commands/get_date_time.pb.h"
#include "jvx_330/commands/get_demand_interval.pb.h"
#include "jvx_330/commands/get_energy_registers.pb.h"
#include "jvx_330/commands/get_installation_code.pb.h"
#include "jvx_330/commands/get_password_expiration.pb.h"
#include "jvx_330/commands/get_pre_billing_parameters.pb.h"
#include "jvx_330/commands/get_relay_status.pb.h"
#include "jvx_330/commands/relay_control_parameters.pb.h"
#include "jvx_330/commands/set_cmds_default_response.pb.h"

namespace tvx::jvx_330 {

void fill_jvx330_header(const Jvx330MeterHeader& header, Jvx330HeaderProto* out);

// The header and CMD_EXECUTION_SUCCESSFUL.
Jvx330SetCommandsDefaultReply make_set_commands_default_reply(const Jvx330MeterHeader& header);
// The clock bytes as they come ("{:02d}", year "{:04d}"); gmt the time zone
// in whole hours, truncated toward zero.
Jvx330GetDateTimeReply make_get_date_time_reply(const Jvx330MeterHeader& header, const DateTimeGmt& reading);
// Each half of the date-time as digits when valid, else its placeholders.
Jvx330GetDateCloseBillingReply make_get_date_close_billing_reply(const Jvx330MeterHeader& header,
                                                                 const DateTime& reading);
Jvx330GetDemandIntervalReply make_get_demand_interval_reply(const Jvx330MeterHeader& header, const ValueUnity& reading);
// Flag 1 ENABLED, 0 DISABLED.
Jvx330GetInstallationCodeReply make_get_installation_code_reply(const Jvx330MeterHeader& header,
                                                                const InstallationCode& reading);

// The meter's bytes as they come, no placeholders.
Jvx330GetPasswordExpirationReply make_get_password_expiration_reply(const Jvx330MeterHeader& header,
                                                                    const DateTime& reading);
// Control state 0 or 2 (held open): OPENED_RELAY, or POST_RELAY_VOLTAGE when
// the output still reads connected; any other control state CLOSED_RELAY.
RelayStatusConditionProto relay_status_of(const RelayState& state);
Jvx330GetRelayStatusReply make_get_relay_status_reply(const Jvx330MeterHeader& header, const RelayState& reading);

// "{:1d}" of the value (signed for a signed register); the unit through the device-layer unit table of the
// family's own enum (24 WH, 14 VARH, 29 VAH ...), UNKNOWN_UNITY outside 0-38.
void fill_jvx330_value_unity_u32(const UnitValue& reading, ValueUnityProto* out);
// Each register with its number, the number passed on as it is.
GetEnergyRegistersReply make_get_energy_registers_reply(const Jvx330MeterHeader& header,
                                                        const std::vector<Jvx330EnergyRegister>& registers);
// The six totals in the member `params`, units through the common table.
EnergyResumedRegistersReply make_get_energy_resumed_registers_reply(const Jvx330MeterHeader& header,
                                                                    const EnergyResumedRegisters& totals);

// The states and mode through their maps; the limits with their units
// (the two durations in minutes); the reconnection settings as texts. A
// reading without its magnitude, limits or reconnection block raises
// std::bad_optional_access rather than answering without them.
GetRelayControlParametersReply make_get_relay_control_parameters_reply(const Jvx330MeterHeader& header,
                                                                       const Jvx330RelayControlParameters& reading);

// The ten credits' texts, every one with KWH_UNITY whatever unit it carries.
PreBillingParametersReply make_get_pre_billing_parameters_reply(const Jvx330MeterHeader& header,
                                                                const PreBillingParameters& reading);

}  // namespace tvx::jvx_330
