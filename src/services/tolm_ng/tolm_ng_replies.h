#pragma once
// Device results to Tolm NG replies.
#include "controller/tolm_ng/tolm_ng_service.h"
#include "tolm_ng/commands/get_date_time.pb.h"
#include "tolm_ng/utils_tolm_ng.pb.h"

namespace tvx::tolm_ng {

void fill_header(TolmNGHeaderProto& out, const TolmNgHeader& header);

// Day, month, hour, minute, second "{:02d}", year "{:04d}", as the clock
// gave them; gmt in whole hours.
TolmNGGetDateTimeReply make_date_time_reply(const TolmNgHeader& header, const TolmNgDateTime& reading);

}  // namespace tvx::tolm_ng
