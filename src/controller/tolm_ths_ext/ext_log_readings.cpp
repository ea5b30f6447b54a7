#include "controller/tolm_ths_ext/ext_log_readings.h"

#include "controller/tolm_ths_ext/ext_answer_codes.h"
#include "controller/tolm_ths_ext/ext_log_decoders.h"

namespace tvx::tolm_ths::ext {
namespace {

sdk::abnt::AbntPayload selector_payload(std::uint8_t selector) {
  return [selector](sdk::abnt::AbntSerializer& out) { out.put_u8(selector); };
}

void no_payload(sdk::abnt::AbntSerializer&) {}

// The reader the client hands back stands at frame byte 7; the decoder reads
// a copy of it.
sdk::ByteBuffer read_log(sdk::abnt::AbntClient& client, LogSelector selector) {
  return client.execute_extended_read(kLogsSubCode, selector_payload(selector));
}

}  // namespace

Cmd98AD00 ext_analysis_log(sdk::abnt::AbntClient& client) { return parse_cmd98ad00(read_log(client, kAnalysisLog)); }

Cmd98AD01 ext_error_log(sdk::abnt::AbntClient& client) { return parse_cmd98ad01(read_log(client, kErrorLog)); }

Cmd98AD02 ext_alarms_log(sdk::abnt::AbntClient& client) { return parse_cmd98ad02(read_log(client, kAlarmsLog)); }

Cmd98AD03 ext_display_log(sdk::abnt::AbntClient& client) { return parse_cmd98ad03(read_log(client, kDisplayLog)); }

Cmd98AD04 ext_firmware_update_status(sdk::abnt::AbntClient& client) {
  return parse_cmd98ad04(read_log(client, kFirmwareUpdateStatus));
}

Cmd9895 ext_global_reset_log_read(sdk::abnt::AbntClient& client) {
  return parse_cmd9895(client.execute_extended_read(kGlobalResetLogSubCode, no_payload));
}

Cmd98AB ext_inmetro_log(sdk::abnt::AbntClient& client, const GetInmetroLogCtx& entry) {
  const std::uint8_t position = inmetro_log_position_code(entry.position);
  const std::uint8_t type = inmetro_log_type_code(entry.type);
  return parse_cmd98ab(client.execute_extended_read(kInmetroLogSubCode, [=](sdk::abnt::AbntSerializer& out) {
    out.put_u8(position);
    out.put_u8(type);
  }));
}

}  // namespace tvx::tolm_ths::ext
