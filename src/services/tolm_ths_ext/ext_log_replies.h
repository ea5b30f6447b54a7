#pragma once
// The replies of the seven extended log and status readings: the call's six
// header texts, then the record field by field. An enumeration value the
// reply does not know (0, or above its last value) goes out as 0.
#include "controller/abnt_kit/abnt_session.h"
#include "controller/tolm_ths_ext/ext_log_records.h"
#include "tolm_ths_ext/alarms_log.pb.h"
#include "tolm_ths_ext/analysis_log.pb.h"
#include "tolm_ths_ext/display_log.pb.h"
#include "tolm_ths_ext/error_log.pb.h"
#include "tolm_ths_ext/firmware_update_status.pb.h"
#include "tolm_ths_ext/global_reset_log_read.pb.h"
#include "tolm_ths_ext/inmetro_log.pb.h"

namespace tvx::tolm_ths::ext {

using Header = abnt_kit::AbntAnswerHeaderInfo;

tvx::ext::TolmThsExtAlarmsLogReply make_ext_alarms_log_reply(const Header& header, const Cmd98AD02& log);
tvx::ext::TolmThsExtAnalysisLogReply make_ext_analysis_log_reply(const Header& header, const Cmd98AD00& log);
tvx::ext::TolmThsExtDisplayLogReply make_ext_display_log_reply(const Header& header, const Cmd98AD03& log);
tvx::ext::TolmThsExtErrorLogReply make_ext_error_log_reply(const Header& header, const Cmd98AD01& log);
tvx::ext::TolmThsExtFirmwareUpdateStatusReply make_ext_firmware_update_status_reply(const Header& header,
                                                                                    const Cmd98AD04& status);
tvx::ext::TolmThsExtGlobalResetLogReadReply make_ext_global_reset_log_read_reply(const Header& header,
                                                                                 const Cmd9895& log);
tvx::ext::TolmThsExtInmetroLogReply make_ext_inmetro_log_reply(const Header& header, const Cmd98AB& entry);

}  // namespace tvx::tolm_ths::ext
