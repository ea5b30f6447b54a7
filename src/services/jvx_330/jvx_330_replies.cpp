#include "services/jvx_330/jvx_330_replies.h"

#include <fmt/core.h>

#include <array>

#include "common/value_unity.h"
#include "controller/dlms_kit/code_maps.h"
#include "controller/dlms_kit/date_time_fillers_numeric.h"
#include "controller/dlms_kit/reply_fillers.h"
#include "services/jvx_330/jvx_330_code_maps.h"
#include "services/jvx_330/jvx_330_date_time.h"
#include "utils/commons.pb.h"

namespace tvx::jvx_330 {
namespace {

constexpr std::uint8_t kControlDisconnected = 0;
constexpr std::uint8_t kControlReadyForReconnection = 2;

// Day, month, hour, minute and second "{:02d}", the year "{:04d}"; the
// family's message has the common one's fields and numbers.
void fill_plain_date_time(const DateTime& value, DateTimeProto* out) {
  sdk::DateTimeProto common;
  dlms_kit::fill_numeric_date_time_proto(value, &common);
  out->MergeFromString(common.SerializeAsString());
}

// The device layer's unit codes 0 to 38 as the family's reply units.
constexpr std::array<UnityProto, 39> kDeviceUnits = {
    A,
    AH,
    DAY_UNITY,
    M3,
    L_PER_HOUR,
    dL_PER_HOUR,
    MILI_VOLT,
    KWH_UNITY,
    KPA,
    H,
    HZ,
    V,
    VA,
    VAR,
    VARH,
    CELSIUS,
    WITHOUT_UNITY,
    DATE_TIME_UNITY,
    W,
    SECOND_UNITY,
    MINUTE_UNITY,
    HOUR_UNITY,
    PERCENT,
    STATUS,
    WH,
    DEGREE,
    ML,
    MILLISECOND_UNITY,
    KVARH,
    VAH,
    L,
    M3_PER_HOUR,
    KQH,
    V2H,
    I2H,
    VH,
    IH,
    KVAH,
    CUSTOMIZED_UNIT,
};

}  // namespace

void fill_jvx330_header(const Jvx330MeterHeader& header, Jvx330HeaderProto* out) {
  dlms_kit::fill_header_proto(
      dlms_kit::MeterHeaderTexts{header.date, header.time, header.model, header.serial_number, header.version}, out);
}

Jvx330SetCommandsDefaultReply make_set_commands_default_reply(const Jvx330MeterHeader& header) {
  Jvx330SetCommandsDefaultReply reply;
  fill_jvx330_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(CMD_EXECUTION_SUCCESSFUL);
  return reply;
}

Jvx330GetDateTimeReply make_get_date_time_reply(const Jvx330MeterHeader& header, const DateTimeGmt& reading) {
  Jvx330GetDateTimeReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  fill_plain_date_time(reading.date_time, data->mutable_date_time());
  if (reading.gmt) data->set_gmt(*reading.gmt / 60);  // C++ division truncates toward zero
  return reply;
}

Jvx330GetDateCloseBillingReply make_get_date_close_billing_reply(const Jvx330MeterHeader& header,
                                                                 const DateTime& reading) {
  Jvx330GetDateCloseBillingReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  date_time_to_proto(reading, data->mutable_date_time());
  return reply;
}

Jvx330GetDemandIntervalReply make_get_demand_interval_reply(const Jvx330MeterHeader& header,
                                                            const ValueUnity& reading) {
  Jvx330GetDemandIntervalReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  auto* interval = data->mutable_infos()->mutable_interval();
  interval->set_value(reading.value);
  interval->set_unity(static_cast<UnityProto>(dlms_kit::jvx_unit_code_to_proto(reading.unit)));
  return reply;
}

Jvx330GetInstallationCodeReply make_get_installation_code_reply(const Jvx330MeterHeader& header,
                                                                const InstallationCode& reading) {
  Jvx330GetInstallationCodeReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  data->mutable_infos()->set_installation_code(reading.installation_code);
  data->mutable_infos()->set_installation_code_condition(
      static_cast<EnabledDisabledProto>(dlms_kit::flag_to_enabled_disabled_proto(reading.condition)));
  return reply;
}

Jvx330GetPasswordExpirationReply make_get_password_expiration_reply(const Jvx330MeterHeader& header,
                                                                    const DateTime& reading) {
  Jvx330GetPasswordExpirationReply reply;
  fill_jvx330_header(header, reply.mutable_data()->mutable_header());
  fill_plain_date_time(reading, reply.mutable_data()->mutable_date_time());
  return reply;
}

RelayStatusConditionProto relay_status_of(const RelayState& state) {
  const bool held_open =
      state.control_state == kControlDisconnected || state.control_state == kControlReadyForReconnection;
  if (!held_open) return CLOSED_RELAY;
  return state.output_state ? POST_RELAY_VOLTAGE : OPENED_RELAY;
}

Jvx330GetRelayStatusReply make_get_relay_status_reply(const Jvx330MeterHeader& header, const RelayState& reading) {
  Jvx330GetRelayStatusReply reply;
  fill_jvx330_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->mutable_infos()->set_status_relay(relay_status_of(reading));
  return reply;
}

void fill_jvx330_value_unity_u32(const UnitValue& reading, ValueUnityProto* out) {
  // A signed register (the net energy) keeps its sign.
  out->set_value(reading.is_signed ? fmt::format("{:1d}", static_cast<std::int32_t>(reading.value))
                                   : fmt::format("{:1d}", reading.value));
  const bool known = reading.unit >= 0 && reading.unit < static_cast<std::int32_t>(kDeviceUnits.size());
  out->set_unity(known ? kDeviceUnits[static_cast<std::size_t>(reading.unit)] : UNKNOWN_UNITY);
}

GetEnergyRegistersReply make_get_energy_registers_reply(const Jvx330MeterHeader& header,
                                                        const std::vector<Jvx330EnergyRegister>& registers) {
  GetEnergyRegistersReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  auto* list = data->mutable_infos()->mutable_registers();
  list->Reserve(static_cast<int>(registers.size()));
  for (const Jvx330EnergyRegister& entry : registers) {
    auto* item = list->Add();
    item->set_item(static_cast<EnergyItemProto>(entry.kind));
    fill_jvx330_value_unity_u32(entry.reading, item->mutable_data());
  }
  return reply;
}

EnergyResumedRegistersReply make_get_energy_resumed_registers_reply(const Jvx330MeterHeader& header,
                                                                    const EnergyResumedRegisters& totals) {
  EnergyResumedRegistersReply reply;
  auto* params = reply.mutable_params();
  fill_jvx330_header(header, params->mutable_header());
  sdk::ValueUnityProto* fields[] = {
      params->mutable_active_forward_energy_total(), params->mutable_active_reverse_energy_total(),
      params->mutable_reactive_energy_q1_total(),    params->mutable_reactive_energy_q2_total(),
      params->mutable_reactive_energy_q3_total(),    params->mutable_reactive_energy_q4_total(),
  };
  for (std::size_t i = 0; i < totals.size(); ++i) {
    sdk::common::fill_value_unity_string(totals[i].value, totals[i].unit, *fields[i]);
  }
  return reply;
}

namespace {

constexpr std::int32_t kMinutesUnit = 20;  // the device-layer unit code of minutes

void fill_limit(const UnitValue& reading, std::int32_t unit, sdk::ValueUnityProto* out) {
  sdk::common::fill_value_unity_string(reading.value, unit, *out);
}

}  // namespace

GetRelayControlParametersReply make_get_relay_control_parameters_reply(const Jvx330MeterHeader& header,
                                                                       const Jvx330RelayControlParameters& reading) {
  GetRelayControlParametersReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  auto* infos = data->mutable_infos();
  auto* relay = infos->mutable_relay_control_parameters();
  relay->set_relay_state(relay_state_from_device(reading.output_state));
  relay->set_control_relay_state(relay_control_state_from_device(reading.control_state));
  relay->set_control_relay_mode(relay_control_mode_from_device(reading.control_mode));

  auto* limits = infos->mutable_limit_charge_configuration();
  limits->set_measure_magnitude(measure_magnitude_from_device(reading.monitored_value.value()));
  const UnitValue& normal = reading.threshold_normal.value();
  fill_limit(normal, normal.unit, limits->mutable_power_limit_for_normal_mode());
  const UnitValue& emergency = reading.threshold_emergency.value();
  fill_limit(emergency, emergency.unit, limits->mutable_power_limit_for_emergency_credit());
  if (reading.min_over_threshold_duration) {
    fill_limit(*reading.min_over_threshold_duration, kMinutesUnit, limits->mutable_time_to_exceed_power_limit());
  }
  if (reading.min_under_threshold_duration) {
    fill_limit(*reading.min_under_threshold_duration, kMinutesUnit,
               limits->mutable_time_to_restore_below_power_limit());
  }

  const sdk::jvx::RelayConnectionParameters& block = reading.reconnection.value();
  auto* reconnection = infos->mutable_relay_reconnection_parameters();
  reconnection->set_number_of_consecutive_reclosures_normal(
      fmt::format("{:d}", block.number_of_consecutive_reclosures_normal));
  reconnection->set_intermediate_waiting_time_for_reclosure_normal(
      fmt::format("{:d}", block.intermediate_waiting_time_for_reclosure_normal));
  reconnection->set_final_relay_state_normal(final_state_from_device(block.final_relay_state_normal));
  reconnection->set_number_of_consecutive_reclosures_emergency(
      fmt::format("{:d}", block.number_of_consecutive_reclosures_emergency));
  reconnection->set_intermediate_waiting_time_for_reclosure_emergency(
      fmt::format("{:d}", block.intermediate_waiting_time_for_reclosure_emergency));
  reconnection->set_final_relay_state_emergency(final_state_from_device(block.final_relay_state_emergency));
  reconnection->set_final_waiting_time_for_reclosure(fmt::format("{:d}", block.final_waiting_time_for_reclosure));
  return reply;
}

PreBillingParametersReply make_get_pre_billing_parameters_reply(const Jvx330MeterHeader& header,
                                                                const PreBillingParameters& reading) {
  PreBillingParametersReply reply;
  auto* data = reply.mutable_data();
  fill_jvx330_header(header, data->mutable_header());
  auto* credits = data->mutable_pre_billing_parameters();
  ValueUnityProto* fields[] = {
      credits->mutable_meter_credit_balance(),
      credits->mutable_last_credit_recharge_amount(),
      credits->mutable_current_month_credit_recharge_amount(),
      credits->mutable_total_recharge_amount(),
      credits->mutable_total_credit_consumption_for_the_current_month(),
      credits->mutable_maximum_allowed_recharge_amount(),
      credits->mutable_credit_limit_for_alert_1(),
      credits->mutable_credit_limit_for_alert_2(),
      credits->mutable_credit_limit_for_alert_3(),
      credits->mutable_preset_credit_amount(),
  };
  for (std::size_t i = 0; i < reading.size(); ++i) {
    fields[i]->set_value(reading[i].value);
    fields[i]->set_unity(KWH_UNITY);
  }
  return reply;
}

}  // namespace tvx::jvx_330
