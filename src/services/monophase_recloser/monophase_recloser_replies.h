#pragma once
// Request converters and reply builders of the recloser's clock and
// connection RPCs.
#include "controller/monophase_recloser/monophase_recloser_service.h"
#include "monophase_recloser/set_device_time.pb.h"
#include "monophase_recloser/utils_monophase_recloser.pb.h"
#include "utils/calendar.h"

namespace tvx::monophase_recloser {

// Texts and model of the call's header; kind 0 is the single-phase
// recloser, 1 the three-phase one, anything else unknown.
void fill_response_header(MonophaseRecloserResponseHeader& out, const MonophaseRecloserHeaderInfo& header);

// "DD", "MM", "20YY", "hh", "mm", "ss", "mmm"; no weekday.
void fill_device_time(MprDateTimeProto& out, const MonophaseRecloserCp56Time2a& time);

// The clock record to write, from the request or from `now`.  The flags must
// be DISABLED_STATE or ENABLED_STATE (41), a date goes with a disabled
// system date only (256), a time with a disabled system time only (257);
// parts are decimal texts of one byte, the year one from 2000 to 2099 (258).
MonophaseRecloserCp56Time2a to_cp56_time2a(const MprSetDeviceTimeParams& params, const sdk::utils::SdkDateTime& now);

// 1, 2, 3 of the synchronisation; anything else the unknown status.
SynchronizeDateTimeStatusReplyProto to_synchronize_status(int result);

}  // namespace tvx::monophase_recloser
