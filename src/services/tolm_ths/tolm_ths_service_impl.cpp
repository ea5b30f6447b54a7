#include "services/tolm_ths/tolm_ths_service_impl.h"

#include "services/tolm_ths/tolm_ths_replies.h"
#include "services/tolm_ths/tolm_ths_road.h"

namespace tvx::tolm_ths {

grpc::Status TolmTHSServiceImpl::GetCurrentParameters(grpc::ServerContext* context,
                                                      const tvx::TolmCurrentParametersRequest* request,
                                                      grpc::ServerWriter<tvx::TolmCurrentParametersReply>* writer) {
  return run_tolm_ths_reading(
      *context, *writer, request->info(), {kHeaderCurrentParameters, {}},
      [](TolmThsService& s) { return make_current_parameters_reply(s.response_header(), s.current_parameters()); });
}

grpc::Status TolmTHSServiceImpl::GetParametersWithMassMemory(
    grpc::ServerContext* context, const tvx::TolmParametersWithMassMemoryRequest* request,
    grpc::ServerWriter<tvx::TolmParametersWithMassMemoryReply>* writer) {
  return run_tolm_ths_reading(*context, *writer, request->info(), {kHeaderMassMemory, {}}, [](TolmThsService& s) {
    return make_parameters_with_mass_memory_reply(s.response_header(), s.parameters_with_mass_memory());
  });
}

grpc::Status TolmTHSServiceImpl::GetPreviousParameters(grpc::ServerContext* context,
                                                       const tvx::TolmPreviousParametersRequest* request,
                                                       grpc::ServerWriter<tvx::TolmPreviousParametersReply>* writer) {
  return run_tolm_ths_reading(
      *context, *writer, request->info(), {kHeaderPreviousParameters, {}},
      [](TolmThsService& s) { return make_previous_parameters_reply(s.response_header(), s.previous_parameters()); });
}

}  // namespace tvx::tolm_ths
