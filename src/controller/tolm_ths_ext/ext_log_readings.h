#pragma once
// The extended log and status readings of a Tolm THS meter: each sends one
// command 0x98 'R' with its sub-code and payload through the call's ABNT
// link (the client checks the echoed 'R' and sub-code, the CRC and the
// meter's occurrences) and decodes the answer. The header of the reply is
// the one the call's header read filled, not taken from this answer.
#include "abnt/abnt_client.h"
#include "controller/tolm_ths_ext/ext_log_records.h"

namespace tvx::tolm_ths::ext {

inline constexpr std::uint8_t kLogsSubCode = 0xAD;
inline constexpr std::uint8_t kGlobalResetLogSubCode = 0x95;
inline constexpr std::uint8_t kInmetroLogSubCode = 0xAB;

// Selectors of the 0xAD logs.
enum LogSelector : std::uint8_t {
  kAnalysisLog = 0x00,
  kErrorLog = 0x01,
  kAlarmsLog = 0x02,
  kDisplayLog = 0x03,
  kFirmwareUpdateStatus = 0x04,
};

Cmd98AD00 ext_analysis_log(sdk::abnt::AbntClient& client);
Cmd98AD01 ext_error_log(sdk::abnt::AbntClient& client);
Cmd98AD02 ext_alarms_log(sdk::abnt::AbntClient& client);
Cmd98AD03 ext_display_log(sdk::abnt::AbntClient& client);
Cmd98AD04 ext_firmware_update_status(sdk::abnt::AbntClient& client);
Cmd9895 ext_global_reset_log_read(sdk::abnt::AbntClient& client);
// The position and type become their payload bytes before anything is sent:
// an unknown one raises its enumeration's exception and the meter sees
// nothing.
Cmd98AB ext_inmetro_log(sdk::abnt::AbntClient& client, const GetInmetroLogCtx& entry);

}  // namespace tvx::tolm_ths::ext
