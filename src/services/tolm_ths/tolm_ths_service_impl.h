#pragma once
// tvx.TolmTHS. The generated base registers every method; a method not yet
// built answers UNIMPLEMENTED.
#include "tolm_ths/tolm_ths_service.grpc.pb.h"

namespace tvx::tolm_ths {

class TolmTHSServiceImpl final : public tvx::TolmTHS::Service {
 public:
  grpc::Status GetCurrentParameters(grpc::ServerContext* context, const tvx::TolmCurrentParametersRequest* request,
                                    grpc::ServerWriter<tvx::TolmCurrentParametersReply>* writer) override;
  grpc::Status GetParametersWithMassMemory(grpc::ServerContext* context,
                                           const tvx::TolmParametersWithMassMemoryRequest* request,
                                           grpc::ServerWriter<tvx::TolmParametersWithMassMemoryReply>* writer) override;
  grpc::Status GetPreviousParameters(grpc::ServerContext* context, const tvx::TolmPreviousParametersRequest* request,
                                     grpc::ServerWriter<tvx::TolmPreviousParametersReply>* writer) override;
};

}  // namespace tvx::tolm_ths
