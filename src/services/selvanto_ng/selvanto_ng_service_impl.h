#pragma once
// tvx.selvanto_ng.SelvantoNG. The generated base registers every method; a
// method not yet built answers UNIMPLEMENTED (ExecFirmwareUpdate always).
#include "selvanto_ng/selvanto_ng_service.grpc.pb.h"

namespace tvx::selvanto_ng {

class SelvantoNgServiceImpl final : public SelvantoNG::Service {
 public:
  grpc::Status ExecClockTest(grpc::ServerContext* context, const SelvantoNGExecClockTestRequest* request,
                             grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status ExecClearLoadProfileMemory(grpc::ServerContext* context, const ExecClearLoadProfileRequest* request,
                                          grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status ExecCloseBilling(grpc::ServerContext* context, const ExecCloseBillingRequest* request,
                                grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status ExecIndividualRelayReset(grpc::ServerContext* context, const IndividualRelayResetRequest* request,
                                        grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status ExecResetPowerQualityIndicators(grpc::ServerContext* context,
                                               const ExecResetPowerQualityIndicatorsRequest* request,
                                               grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status ExecResetRegisters(grpc::ServerContext* context, const ExecResetRegistersRequest* request,
                                  grpc::ServerWriter<SelvantoNgSetCommandsDefaultReply>* writer) override;
  grpc::Status GetDateTime(grpc::ServerContext* context, const GetDateTimeRequest* request,
                           grpc::ServerWriter<GetDateTimeReply>* writer) override;
};

}  // namespace tvx::selvanto_ng
