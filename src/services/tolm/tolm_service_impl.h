#pragma once
// tvx.Tolm. The generated base registers all 74 methods; a method not
// overridden here answers UNIMPLEMENTED.
#include "tolm/tolm_service.grpc.pb.h"

namespace tvx::services {

class TolmServiceImpl final : public tvx::Tolm::Service {
 public:
  using SetReplyWriter = grpc::ServerWriter<tvx::tolm::TolmSetCommandsDefaultReply>;

  grpc::Status ExecClockTest(grpc::ServerContext* context, const tvx::tolm::TolmClockTestRequest* request,
                             SetReplyWriter* writer) override;
  grpc::Status ExecCloseBilling(grpc::ServerContext* context, const tvx::tolm::TolmExecCloseBillingRequest* request,
                                SetReplyWriter* writer) override;
  grpc::Status ExecDeleteEventsLog(grpc::ServerContext* context,
                                   const tvx::tolm::TolmExecDeleteEventsLogRequest* request,
                                   SetReplyWriter* writer) override;
  grpc::Status ExecDeleteMassMemoryLog(grpc::ServerContext* context,
                                       const tvx::tolm::TolmExecDeleteMassMemoryLogRequest* request,
                                       SetReplyWriter* writer) override;
  grpc::Status ExecOpenedOrClosedRelay(grpc::ServerContext* context,
                                       const tvx::tolm::TolmExecOpenedOrClosedRelayRequest* request,
                                       SetReplyWriter* writer) override;
  grpc::Status ExecResetPowerQualityReadings(grpc::ServerContext* context,
                                             const tvx::tolm::TolmExecResetPowerQualityReadingsRequest* request,
                                             SetReplyWriter* writer) override;
  grpc::Status GetDateCloseBilling(grpc::ServerContext* context,
                                   const tvx::tolm::TolmGetDateCloseBillingRequest* request,
                                   grpc::ServerWriter<tvx::tolm::TolmGetDateCloseBillingReply>* writer) override;
  grpc::Status GetDateTime(grpc::ServerContext* context, const tvx::tolm::TolmGetDateTimeRequest* request,
                           grpc::ServerWriter<tvx::tolm::TolmGetDateTimeReply>* writer) override;
  grpc::Status GetDemandInterval(grpc::ServerContext* context, const tvx::tolm::TolmGetDemandIntervalRequest* request,
                                 grpc::ServerWriter<tvx::tolm::TolmGetDemandIntervalReply>* writer) override;
  grpc::Status SetBillingParameters(grpc::ServerContext* context,
                                    const tvx::tolm::TolmSetBillingParametersRequest* request,
                                    SetReplyWriter* writer) override;
  grpc::Status SetDateTime(grpc::ServerContext* context, const tvx::tolm::TolmSetDateTimeRequest* request,
                           SetReplyWriter* writer) override;
  grpc::Status SetDemandInterval(grpc::ServerContext* context, const tvx::tolm::TolmSetDemandIntervalRequest* request,
                                 SetReplyWriter* writer) override;
};

}  // namespace tvx::services
