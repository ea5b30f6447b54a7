#pragma once
// The alarm and event names of the DLMS meters' four alarm groups, in the
// field order of their alarm messages, and the parameter-file keys of the
// actions on them: "register_" and "report_" for every event, "open_relay_"
// for every event outside the relay group, and the two keys of the
// open-relay voltage interval.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::dlms_kit {

inline constexpr std::array<std::string_view, 20> kGeneralEventNames = {
    "switch_dst",
    "older_value_date_time_change",
    "new_value_date_time_change",
    "replace_battery",
    "firmware_ready",
    "firmware_activated",
    "firmware_failure",
    "install_battery",
    "billing",
    "parameter_program",
    "tariff_change",
    "parameters_reset",
    "load_profile_reset",
    "clear_event",
    "communication_module_failure_start",
    "communication_module_failure_end",
    "overheating_at_start",
    "overheating_at_end",
    "brazil_tariff_program",
    "brazil_general_program",
};

inline constexpr std::array<std::string_view, 10> kFraudEventNames = {
    "open_block_cover_at_start",
    "open_block_cover_at_finish",
    "magnetic_field_detection_at_start",
    "magnetic_field_detection_at_finish",
    "open_main_cover_at_start",
    "open_main_cover_at_finish",
    "nic_cover_open",
    "nic_cover_close",
    "bypass_start",
    "bypass_end",
};

inline constexpr std::array<std::string_view, 4> kRelayEventNames = {
    "relay_remote_desconnection",
    "relay_remote_connection",
    "relay_local_desconnection",
    "relay_local_connection",
};

inline constexpr std::array<std::string_view, 66> kGridEventNames = {
    "phase_a_fault_at_start",
    "phase_a_fault_at_finish",
    "phase_b_fault_at_start",
    "phase_b_fault_at_finish",
    "phase_c_fault_at_start",
    "phase_c_fault_at_finish",
    "short_fault_at_shutdown",
    "short_fault_at_power_on",
    "voltage_fault_in_phase_a_at_start",
    "voltage_fault_in_phase_a_at_finish",
    "voltage_fault_in_phase_b_at_start",
    "voltage_fault_in_phase_b_at_finish",
    "voltage_fault_in_phase_c_at_start",
    "voltage_fault_in_phase_c_at_finish",
    "unbalanced_voltage_at_start",
    "unbalanced_voltage_at_finish",
    "sequence_phase_reversion_at_start",
    "sequence_phase_reversion_at_finish",
    "long_fault_at_shutdown",
    "long_fault_at_power_on",
    "reverse_current_in_phase_a_at_start",
    "reverse_current_in_phase_a_at_finish",
    "reverse_current_in_phase_b_at_start",
    "reverse_current_in_phase_b_at_finish",
    "reverse_current_in_phase_c_at_start",
    "reverse_current_in_phase_c_at_finish",
    "undervoltage_in_phase_a_at_start",
    "undervoltage_in_phase_a_at_finish",
    "undervoltage_in_phase_b_at_start",
    "undervoltage_in_phase_b_at_finish",
    "undervoltage_in_phase_c_at_start",
    "undervoltage_in_phase_c_at_finish",
    "overvoltage_in_phase_a_at_start",
    "overvoltage_in_phase_a_at_finish",
    "overvoltage_in_phase_b_at_start",
    "overvoltage_in_phase_b_at_finish",
    "overvoltage_in_phase_c_at_start",
    "overvoltage_in_phase_c_at_finish",
    "unbalanced_current_at_start",
    "unbalanced_current_at_finish",
    "undervoltage_between_a_and_b_at_start",
    "undervoltage_between_a_and_b_at_finish",
    "undervoltage_between_a_and_c_at_start",
    "undervoltage_between_a_and_c_at_finish",
    "undervoltage_between_b_and_c_at_start",
    "undervoltage_between_b_and_c_at_finish",
    "overcurrent_in_phase_a_at_start",
    "overcurrent_in_phase_a_at_finish",
    "overcurrent_in_phase_b_at_start",
    "overcurrent_in_phase_b_at_finish",
    "overcurrent_in_phase_c_at_start",
    "overcurrent_in_phase_c_at_finish",
    "overload_at_start",
    "overload_at_finish",
    "current_fault_in_phase_a_at_start",
    "current_fault_in_phase_a_at_finish",
    "current_fault_in_phase_b_at_start",
    "current_fault_in_phase_b_at_finish",
    "current_fault_in_phase_c_at_start",
    "current_fault_in_phase_c_at_finish",
    "overvoltage_between_a_and_b_at_start",
    "overvoltage_between_a_and_b_at_finish",
    "overvoltage_between_a_and_c_at_start",
    "overvoltage_between_a_and_c_at_finish",
    "overvoltage_between_b_and_c_at_start",
    "overvoltage_between_b_and_c_at_finish",
};

inline constexpr std::string_view kOpenRelayIntervalEnabledKey =
    "open_relay_but_load_site_with_voltage_interval_is_enabled_value";
inline constexpr std::string_view kOpenRelayIntervalValueKey = "open_relay_but_load_site_with_voltage_interval_value";

// The 298 keys, each prefix's run ordered by upper-cased text (so "_" sorts
// after every letter), runs in the order open_relay_, register_, report_.
const std::vector<std::string>& alarm_event_action_keys();

}  // namespace tvx::dlms_kit
