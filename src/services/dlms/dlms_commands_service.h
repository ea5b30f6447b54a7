#pragma once
// tvx.dlms.DlmsCommands: DLMS/COSEM associations kept open between calls,
// one client per endpoint, each call bringing its own transport.
#include <grpcpp/grpcpp.h>

#include "protocols/dlms_service.grpc.pb.h"
#include "services/dlms/dlms_client_commands.h"
#include "services/runner/kept_dlms_clients.h"

namespace tvx::dlms {

class DlmsCommandsImpl final : public DlmsCommands::Service {
 public:
  DlmsCommandsImpl();
  explicit DlmsCommandsImpl(DlmsServiceSettings settings,
                            runner::KeptDlmsClients::Limits limits = runner::KeptDlmsClients::Limits{});

  grpc::Status DlmsClientConnect(grpc::ServerContext* context, const DlmsClientRequest* request,
                                 grpc::ServerWriter<DlmsClientReply>* writer) override;
  grpc::Status DlmsClientDisconnect(grpc::ServerContext* context, const DlmsClientRequest* request,
                                    grpc::ServerWriter<DlmsClientReply>* writer) override;
  grpc::Status DlmsClientCommand(grpc::ServerContext* context, const DlmsClientRequest* request,
                                 grpc::ServerWriter<DlmsClientReply>* writer) override;
  grpc::Status DlmsBatchCommand(grpc::ServerContext* context, const DlmsBatchRequest* request,
                                grpc::ServerWriter<DlmsClientReply>* writer) override;

  runner::KeptDlmsClients& clients() { return clients_; }

 private:
  enum class Kind { with_client, disconnect };
  template <typename Request, typename Action>
  grpc::Status run_with_client(grpc::ServerContext& context, const Request& request,
                               grpc::ServerWriter<DlmsClientReply>& writer, Kind kind, Action&& action);

  const DlmsServiceSettings settings_;
  runner::KeptDlmsClients clients_;
};

}  // namespace tvx::dlms
