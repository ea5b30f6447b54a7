#pragma once
// tvx.dr_ng.DrNg: display pairing and re-pairing of a DR NG unit, each on
// the one RPC runner.
#include "dr_ng/dr_ng_service.grpc.pb.h"

namespace tvx::dr_ng {

class DrNgServiceImpl final : public DrNg::Service {
 public:
  grpc::Status ExecPairingDisplay(grpc::ServerContext* context, const ExecDisplayPairingRequest* request,
                                  grpc::ServerWriter<ExecDisplayPairingReply>* writer) override;
  grpc::Status ExecRepairingDisplay(grpc::ServerContext* context, const ExecDisplayRepairingRequest* request,
                                    grpc::ServerWriter<ExecDisplayRepairingReply>* writer) override;
};

}  // namespace tvx::dr_ng
