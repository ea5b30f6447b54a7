#pragma once
// tvx.abnt.AbntCommand: one raw ABNT NBR 14522 command per call.
#include <grpcpp/grpcpp.h>

#include "protocols/abnt_service.grpc.pb.h"
#include "services/abnt/abnt_command.h"

namespace tvx::abnt {

class AbntCommandsImpl final : public AbntCommand::Service {
 public:
  explicit AbntCommandsImpl(AbntServiceSettings settings = {}) : settings_(std::move(settings)) {}

  grpc::Status AbntClientCommand(grpc::ServerContext* context, const AbntClientRequest* request,
                                 grpc::ServerWriter<AbntClientReply>* writer) override;

 private:
  const AbntServiceSettings settings_;  // read only: calls run side by side
};

}  // namespace tvx::abnt
