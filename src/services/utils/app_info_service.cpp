#include "services/utils/app_info_service.h"

#include "server/app_identity.h"

namespace tvx::services {

grpc::Status AppInfoServiceImpl::GetAppVersion(grpc::ServerContext*, const GetAppVersionRequest*,
                                               grpc::ServerWriter<GetAppVersionReply>* writer) {
  GetAppVersionReply reply;
  reply.set_app_version(get_app_version());
  writer->Write(reply);  // a client gone away is not an error of ours
  return grpc::Status::OK;
}

grpc::Status AppInfoServiceImpl::GetAppName(grpc::ServerContext*, const GetAppNameRequest*,
                                            grpc::ServerWriter<GetAppNameReply>* writer) {
  GetAppNameReply reply;
  reply.set_app_name(get_app_name());
  writer->Write(reply);
  return grpc::Status::OK;
}

}  // namespace tvx::services
