#pragma once
#include "utils/app_info.grpc.pb.h"

namespace tvx::services {

// Answers the application's name and version, one reply each.
class AppInfoServiceImpl final : public tvx::AppInfo::Service {
 public:
  grpc::Status GetAppVersion(grpc::ServerContext* context, const GetAppVersionRequest* request,
                             grpc::ServerWriter<GetAppVersionReply>* writer) override;
  grpc::Status GetAppName(grpc::ServerContext* context, const GetAppNameRequest* request,
                          grpc::ServerWriter<GetAppNameReply>* writer) override;
};

}  // namespace tvx::services
