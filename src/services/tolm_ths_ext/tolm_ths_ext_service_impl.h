#pragma once
// tvx.ext.TolmTHSExt. The generated base registers all 73 methods; a method
// not yet built answers UNIMPLEMENTED.
#include "tolm_ths_ext/tolm_ths_ext_service.grpc.pb.h"

namespace tvx::tolm_ths {

class TolmTHSExtServiceImpl final : public tvx::ext::TolmTHSExt::Service {
 public:
  grpc::Status GetAlarmsLog(grpc::ServerContext* context, const tvx::ext::TolmThsExtAlarmsLogRequest* request,
                            grpc::ServerWriter<tvx::ext::TolmThsExtAlarmsLogReply>* writer) override;
  grpc::Status GetAnalysisLog(grpc::ServerContext* context, const tvx::ext::TolmThsExtAnalysisLogRequest* request,
                              grpc::ServerWriter<tvx::ext::TolmThsExtAnalysisLogReply>* writer) override;
  grpc::Status GetDisplayLog(grpc::ServerContext* context, const tvx::ext::TolmThsExtDisplayLogRequest* request,
                             grpc::ServerWriter<tvx::ext::TolmThsExtDisplayLogReply>* writer) override;
  grpc::Status GetErrorLog(grpc::ServerContext* context, const tvx::ext::TolmThsExtErrorLogRequest* request,
                           grpc::ServerWriter<tvx::ext::TolmThsExtErrorLogReply>* writer) override;
  grpc::Status GetFirmwareUpdateStatus(
      grpc::ServerContext* context, const tvx::ext::TolmThsExtFirmwareUpdateStatusRequest* request,
      grpc::ServerWriter<tvx::ext::TolmThsExtFirmwareUpdateStatusReply>* writer) override;
  grpc::Status GetGlobalResetLogRead(grpc::ServerContext* context,
                                     const tvx::ext::TolmThsExtGlobalResetLogReadRequest* request,
                                     grpc::ServerWriter<tvx::ext::TolmThsExtGlobalResetLogReadReply>* writer) override;
  grpc::Status GetInmetroLog(grpc::ServerContext* context, const tvx::ext::TolmThsExtInmetroLogRequest* request,
                             grpc::ServerWriter<tvx::ext::TolmThsExtInmetroLogReply>* writer) override;
};

}  // namespace tvx::tolm_ths
