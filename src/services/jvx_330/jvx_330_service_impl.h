#pragma once
// tvx.Jvx330 over the shared runner. The generated base registers every
// method; a method not yet built answers UNIMPLEMENTED.
#include "jvx_330/jvx_330_service.grpc.pb.h"

namespace tvx::services {

class Jvx330ServiceImpl final : public tvx::Jvx330::Service {
 public:
  template <typename Reply>
  using Writer = grpc::ServerWriter<Reply>;
  using DefaultReply = tvx::jvx_330::Jvx330SetCommandsDefaultReply;

  grpc::Status ExecClockTest(grpc::ServerContext* context, const tvx::jvx_330::Jvx330ClockTestRequest* request,
                             Writer<DefaultReply>* writer) override;
  grpc::Status ExecCloseBilling(grpc::ServerContext* context,
                                const tvx::jvx_330::Jvx330ExecCloseBillingRequest* request,
                                Writer<DefaultReply>* writer) override;
  grpc::Status ExecDeleteEventsLog(grpc::ServerContext* context,
                                   const tvx::jvx_330::Jvx330ExecDeleteEventsLogRequest* request,
                                   Writer<DefaultReply>* writer) override;
  grpc::Status ExecDeleteMassMemoryLog(grpc::ServerContext* context,
                                       const tvx::jvx_330::Jvx330ExecDeleteMassMemoryLogRequest* request,
                                       Writer<DefaultReply>* writer) override;
  grpc::Status ExecOpenedOrClosedRelay(grpc::ServerContext* context,
                                       const tvx::jvx_330::Jvx330ExecOpenedOrClosedRelayRequest* request,
                                       Writer<DefaultReply>* writer) override;
  grpc::Status ExecResetPowerQualityReadings(grpc::ServerContext* context,
                                             const tvx::jvx_330::Jvx330ExecResetPowerQualityReadingsRequest* request,
                                             Writer<DefaultReply>* writer) override;
  grpc::Status GetBillingDailyData(grpc::ServerContext* context,
                                   const tvx::jvx_330::Jvx330GetBillingDailyDataRequest* request,
                                   Writer<tvx::jvx_330::Jvx330GetBillingDailyDataReply>* writer) override;
  grpc::Status GetDateCloseBilling(grpc::ServerContext* context,
                                   const tvx::jvx_330::Jvx330GetDateCloseBillingRequest* request,
                                   Writer<tvx::jvx_330::Jvx330GetDateCloseBillingReply>* writer) override;
  grpc::Status GetDateTime(grpc::ServerContext* context, const tvx::jvx_330::Jvx330GetDateTimeRequest* request,
                           Writer<tvx::jvx_330::Jvx330GetDateTimeReply>* writer) override;
  grpc::Status GetDemandInterval(grpc::ServerContext* context,
                                 const tvx::jvx_330::Jvx330GetDemandIntervalRequest* request,
                                 Writer<tvx::jvx_330::Jvx330GetDemandIntervalReply>* writer) override;
  grpc::Status GetDemandRegisters(grpc::ServerContext* context,
                                  const tvx::jvx_330::Jvx330GetDemandRegistersRequest* request,
                                  Writer<tvx::jvx_330::Jvx330GetDemandRegistersReply>* writer) override;
  grpc::Status GetEnergyRegisters(grpc::ServerContext* context, const tvx::jvx_330::GetEnergyRegistersRequest* request,
                                  Writer<tvx::jvx_330::GetEnergyRegistersReply>* writer) override;
  grpc::Status GetEnergyResumedRegisters(grpc::ServerContext* context,
                                         const tvx::jvx_330::EnergyResumedRegistersRequest* request,
                                         Writer<tvx::jvx_330::EnergyResumedRegistersReply>* writer) override;
  grpc::Status GetRegistersStandardEvents(grpc::ServerContext* context,
                                          const tvx::jvx_330::GetRegistersStandardRequest* request,
                                          Writer<tvx::jvx_330::RegistersStandardEventsReply>* writer) override;
  grpc::Status GetRegistersFraudEvents(grpc::ServerContext* context,
                                       const tvx::jvx_330::GetRegistersFraudEventsRequest* request,
                                       Writer<tvx::jvx_330::RegistersFraudEventsReply>* writer) override;
  grpc::Status GetRegistersGridEvents(grpc::ServerContext* context,
                                      const tvx::jvx_330::GetRegistersGridEventsRequest* request,
                                      Writer<tvx::jvx_330::RegistersGridEventsReply>* writer) override;
  grpc::Status GetRegistersControlRelayEvents(grpc::ServerContext* context,
                                              const tvx::jvx_330::GetRegistersControlRelayRequest* request,
                                              Writer<tvx::jvx_330::RegistersControlRelayReply>* writer) override;
  grpc::Status GetRelayControlParameters(grpc::ServerContext* context,
                                         const tvx::jvx_330::GetRelayControlParametersRequest* request,
                                         Writer<tvx::jvx_330::GetRelayControlParametersReply>* writer) override;
  grpc::Status GetPreBillingParameters(grpc::ServerContext* context,
                                       const tvx::jvx_330::PreBillingParametersRequest* request,
                                       Writer<tvx::jvx_330::PreBillingParametersReply>* writer) override;
  grpc::Status GetInstallationCode(grpc::ServerContext* context,
                                   const tvx::jvx_330::Jvx330GetInstallationCodeRequest* request,
                                   Writer<tvx::jvx_330::Jvx330GetInstallationCodeReply>* writer) override;
  grpc::Status GetPasswordExpiration(grpc::ServerContext* context,
                                     const tvx::jvx_330::Jvx330GetPasswordExpirationRequest* request,
                                     Writer<tvx::jvx_330::Jvx330GetPasswordExpirationReply>* writer) override;
  grpc::Status GetRelayStatus(grpc::ServerContext* context, const tvx::jvx_330::Jvx330GetRelayStatusRequest* request,
                              Writer<tvx::jvx_330::Jvx330GetRelayStatusReply>* writer) override;
  grpc::Status SetBillingParameters(grpc::ServerContext* context,
                                    const tvx::jvx_330::Jvx330SetBillingParametersRequest* request,
                                    Writer<DefaultReply>* writer) override;
  grpc::Status SetInstallationCode(grpc::ServerContext* context,
                                   const tvx::jvx_330::Jvx330SetInstallationCodeRequest* request,
                                   Writer<DefaultReply>* writer) override;
  grpc::Status SetUserOutputType(grpc::ServerContext* context,
                                 const tvx::jvx_330::Jvx330SetUserOutputTypeRequest* request,
                                 Writer<DefaultReply>* writer) override;
};

}  // namespace tvx::services
