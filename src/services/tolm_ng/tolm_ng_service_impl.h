#pragma once
// tvx.TolmNG: the Tolm NG and Tolm TM meters over the shared runner.  The
// generated base registers every method; a method not yet built answers
// UNIMPLEMENTED.
#include "tolm_ng/tolm_ng_service.grpc.pb.h"

namespace tvx::tolm_ng {

class TolmNgServiceImpl final : public tvx::TolmNG::Service {
 public:
  grpc::Status GetConfigurationParameters(grpc::ServerContext* context,
                                          const TolmNGGetConfigurationParametersRequest* request,
                                          grpc::ServerWriter<TolmNGGetConfigurationParametersReply>* writer) override;
  grpc::Status GetGeneralParameters(grpc::ServerContext* context, const TolmNGGetGeneralParametersRequest* request,
                                    grpc::ServerWriter<TolmNGGetGeneralParametersReply>* writer) override;
  grpc::Status GetDateTime(grpc::ServerContext* context, const TolmNGGetDateTimeRequest* request,
                           grpc::ServerWriter<TolmNGGetDateTimeReply>* writer) override;
  grpc::Status GetMultiplicationConstants(grpc::ServerContext* context,
                                          const TolmNGGetMultiplicationConstantsRequest* request,
                                          grpc::ServerWriter<TolmNGGetMultiplicationConstantsReply>* writer) override;
};

}  // namespace tvx::tolm_ng
