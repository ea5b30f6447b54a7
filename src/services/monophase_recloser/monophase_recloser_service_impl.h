#pragma once
// tvx.MonophaseRecloser: the whole surface of 69 RPCs is registered; the
// connection test and the clock RPCs run over the shared runner, the others
// answer UNIMPLEMENTED until their bodies are built.
#include "monophase_recloser/monophase_recloser_service.grpc.pb.h"

namespace tvx::services {

class MonophaseRecloserServiceImpl final : public tvx::MonophaseRecloser::Service {
 public:
  grpc::Status ExecConnectTest(grpc::ServerContext* context,
                               const tvx::MonophaseRecloserExecConnectTestRequest* request,
                               grpc::ServerWriter<tvx::MonophaseRecloserExecConnectTestReply>* writer) override;
  grpc::Status ExecSynchronizeDateTime(
      grpc::ServerContext* context, const tvx::MonophaseRecloserSynchronizeDateTimeRequest* request,
      grpc::ServerWriter<tvx::MonophaseRecloserSynchronizeDateTimeReply>* writer) override;
  grpc::Status GetDeviceTime(grpc::ServerContext* context, const tvx::MprGetDeviceTimeRequest* request,
                             grpc::ServerWriter<tvx::MprGetDeviceTimeReply>* writer) override;
  grpc::Status SetDeviceTime(grpc::ServerContext* context, const tvx::MprSetDeviceTimeRequest* request,
                             grpc::ServerWriter<tvx::MprSetDeviceTimeReply>* writer) override;
};

}  // namespace tvx::services
