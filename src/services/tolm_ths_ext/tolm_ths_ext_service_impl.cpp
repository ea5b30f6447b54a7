#include "services/tolm_ths_ext/tolm_ths_ext_service_impl.h"

#include "controller/tolm_ths_ext/ext_log_readings.h"
#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"
#include "services/tolm_ths_ext/ext_log_replies.h"
#include "services/tolm_ths_ext/ext_log_requests.h"
#include "services/tolm_ths_ext/tolm_ths_ext_road.h"

namespace tvx::tolm_ths {

using Client = sdk::abnt::AbntClient;
using Header = abnt_kit::AbntAnswerHeaderInfo;
namespace pb = tvx::ext;

grpc::Status TolmTHSExtServiceImpl::GetAlarmsLog(grpc::ServerContext* context,
                                                 const pb::TolmThsExtAlarmsLogRequest* request,
                                                 grpc::ServerWriter<pb::TolmThsExtAlarmsLogReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_alarms_log_reply(h, ext::ext_alarms_log(c));
  });
}

grpc::Status TolmTHSExtServiceImpl::GetAnalysisLog(grpc::ServerContext* context,
                                                   const pb::TolmThsExtAnalysisLogRequest* request,
                                                   grpc::ServerWriter<pb::TolmThsExtAnalysisLogReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_analysis_log_reply(h, ext::ext_analysis_log(c));
  });
}

grpc::Status TolmTHSExtServiceImpl::GetDisplayLog(grpc::ServerContext* context,
                                                  const pb::TolmThsExtDisplayLogRequest* request,
                                                  grpc::ServerWriter<pb::TolmThsExtDisplayLogReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_display_log_reply(h, ext::ext_display_log(c));
  });
}

grpc::Status TolmTHSExtServiceImpl::GetErrorLog(grpc::ServerContext* context,
                                                const pb::TolmThsExtErrorLogRequest* request,
                                                grpc::ServerWriter<pb::TolmThsExtErrorLogReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_error_log_reply(h, ext::ext_error_log(c));
  });
}

grpc::Status TolmTHSExtServiceImpl::GetFirmwareUpdateStatus(
    grpc::ServerContext* context, const pb::TolmThsExtFirmwareUpdateStatusRequest* request,
    grpc::ServerWriter<pb::TolmThsExtFirmwareUpdateStatusReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_firmware_update_status_reply(h, ext::ext_firmware_update_status(c));
  });
}

grpc::Status TolmTHSExtServiceImpl::GetGlobalResetLogRead(
    grpc::ServerContext* context, const pb::TolmThsExtGlobalResetLogReadRequest* request,
    grpc::ServerWriter<pb::TolmThsExtGlobalResetLogReadReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [](Client& c, const Header& h) {
    return ext::make_ext_global_reset_log_read_reply(h, ext::ext_global_reset_log_read(c));
  });
}

// The parameters are checked after the header read and before the Inmetro
// command: a missing or unknown entry never reaches the meter.
grpc::Status TolmTHSExtServiceImpl::GetInmetroLog(grpc::ServerContext* context,
                                                  const pb::TolmThsExtInmetroLogRequest* request,
                                                  grpc::ServerWriter<pb::TolmThsExtInmetroLogReply>* writer) {
  return run_tolm_ths_ext_reading(*context, *writer, request->info(), [request](Client& c, const Header& h) {
    if (!request->has_inmetro_log_params()) throw ext::TolmThsExtErrorMissingInmetroLogParams();
    const GetInmetroLogCtx entry = ext::convert_inmetro_log_params(request->inmetro_log_params());
    return ext::make_ext_inmetro_log_reply(h, ext::ext_inmetro_log(c, entry));
  });
}

}  // namespace tvx::tolm_ths
