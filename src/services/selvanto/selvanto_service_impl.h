#pragma once
// tvx.selvanto.SelvantoProto: twelve RPCs over the shared runner.
#include "selvanto/selvanto_service.grpc.pb.h"

namespace tvx::services {

class SelvantoServiceImpl final : public tvx::selvanto::SelvantoProto::Service {
 public:
  using Simple = tvx::selvanto::SelvantoSimpleCommandRequest;
  using SetReply = tvx::selvanto::SelvantoSetCommandReply;

  grpc::Status ExecActRollBack(grpc::ServerContext* context, const Simple* request,
                               grpc::ServerWriter<SetReply>* writer) override;
  grpc::Status ExecRelayOperation(grpc::ServerContext* context,
                                  const tvx::selvanto::SelvantoExecRelayOperationRequest* request,
                                  grpc::ServerWriter<SetReply>* writer) override;
  grpc::Status GetConsumerUnits(grpc::ServerContext* context, const Simple* request,
                                grpc::ServerWriter<tvx::selvanto::SelvantoGetConsumerUnitsReply>* writer) override;
  grpc::Status GetDateTime(grpc::ServerContext* context, const Simple* request,
                           grpc::ServerWriter<tvx::selvanto::SelvantoGetDateTimeReply>* writer) override;
  grpc::Status GetMassCpu(grpc::ServerContext* context, const Simple* request,
                          grpc::ServerWriter<tvx::selvanto::SelvantoGetMassCpuReply>* writer) override;
  grpc::Status GetMassRc(grpc::ServerContext* context, const Simple* request,
                         grpc::ServerWriter<tvx::selvanto::SelvantoGetMassRcReply>* writer) override;
  grpc::Status GetRcReading(grpc::ServerContext* context, const Simple* request,
                            grpc::ServerWriter<tvx::selvanto::SelvantoGetRcReadingReply>* writer) override;
  grpc::Status GetWifiPassword(grpc::ServerContext* context, const Simple* request,
                               grpc::ServerWriter<tvx::selvanto::SelvantoGetWifiPasswordReply>* writer) override;
  grpc::Status GetWifiSSid(grpc::ServerContext* context, const Simple* request,
                           grpc::ServerWriter<tvx::selvanto::SelvantoGetWifiSSidReply>* writer) override;
  grpc::Status SetDateTime(grpc::ServerContext* context, const tvx::selvanto::SelvantoSetDateTimeRequest* request,
                           grpc::ServerWriter<SetReply>* writer) override;
  grpc::Status SetWifiPassword(grpc::ServerContext* context,
                               const tvx::selvanto::SelvantoSetWifiPasswordRequest* request,
                               grpc::ServerWriter<SetReply>* writer) override;
  grpc::Status SetWifiSSid(grpc::ServerContext* context, const tvx::selvanto::SelvantoSetWifiSSidRequest* request,
                           grpc::ServerWriter<SetReply>* writer) override;
};

}  // namespace tvx::services
