#pragma once
// tvx.dlt645.Dlt645Command: one raw DL/T 645 command per call.
#include <grpcpp/grpcpp.h>

#include "protocols/dlt645_service.grpc.pb.h"

namespace tvx::dlt645 {

class Dlt645CommandsImpl final : public Dlt645Command::Service {
 public:
  grpc::Status Dlt645ClientCommand(grpc::ServerContext* context, const Dlt645ClientRequest* request,
                                   grpc::ServerWriter<Dlt645ClientReply>* writer) override;
};

}  // namespace tvx::dlt645
