#include "services/tolm_ng/tolm_ng_service_impl.h"

#include "services/tolm_ng/tolm_ng_replies.h"
#include "services/tolm_ng/tolm_ng_road.h"

namespace tvx::tolm_ng {

grpc::Status TolmNgServiceImpl::GetConfigurationParameters(
    grpc::ServerContext* context, const TolmNGGetConfigurationParametersRequest* request,
    grpc::ServerWriter<TolmNGGetConfigurationParametersReply>* writer) {
  return run_tolm_ng_rpc(*context, *writer, request->info(), [](TolmNgService& s) {
    const TolmNgConfigurationParameters parameters = s.get_configuration_parameters();
    return make_configuration_parameters_reply(s.get_header(), parameters, s.get_meter_type());
  });
}

grpc::Status TolmNgServiceImpl::GetGeneralParameters(grpc::ServerContext* context,
                                                     const TolmNGGetGeneralParametersRequest* request,
                                                     grpc::ServerWriter<TolmNGGetGeneralParametersReply>* writer) {
  return run_tolm_ng_rpc(*context, *writer, request->info(), [](TolmNgService& s) {
    const TolmNgGeneralParameters parameters = s.get_general_parameters();
    return make_general_parameters_reply(s.get_header(), parameters, s.get_meter_type());
  });
}

grpc::Status TolmNgServiceImpl::GetDateTime(grpc::ServerContext* context, const TolmNGGetDateTimeRequest* request,
                                            grpc::ServerWriter<TolmNGGetDateTimeReply>* writer) {
  return run_tolm_ng_rpc(*context, *writer, request->info(), [](TolmNgService& s) {
    const TolmNgDateTime reading = s.get_date_time();
    return make_date_time_reply(s.get_header(), reading);
  });
}

grpc::Status TolmNgServiceImpl::GetMultiplicationConstants(
    grpc::ServerContext* context, const TolmNGGetMultiplicationConstantsRequest* request,
    grpc::ServerWriter<TolmNGGetMultiplicationConstantsReply>* writer) {
  return run_tolm_ng_rpc(*context, *writer, request->info(), [](TolmNgService& s) {
    const TolmNgMultiplicationConstants constants = s.get_multiplication_constants();
    return make_multiplication_constants_reply(s.get_header(), constants);
  });
}

}  // namespace tvx::tolm_ng
