#pragma once
// The command bodies of the Selvanto NG RPCs as rows: a service method names
// its unit, its request converter (if any), the device operation and the
// reply builder; the road, the session and the catch list are the runner's.
// A new RPC adds its row; its method stays UNIMPLEMENTED until then.
#include <utility>

#include "services/selvanto_ng/selvanto_ng_replies.h"
#include "services/selvanto_ng/selvanto_ng_road.h"

namespace tvx::selvanto_ng {

// Read bodies: the operation, then the header, then the builder.
template <typename Request, typename Reply, typename Result, typename Build>
grpc::Status read_row(grpc::ServerContextBase& context, const Request& request,
                      grpc::ServerWriterInterface<Reply>& writer, SelvantoNgTargetKind kind,
                      Result (SelvantoNgService::*read)(), Build build) {
  return run_selvanto_ng_rpc(context, request, writer, kind, [read, &build](SelvantoNgManager& manager) {
    const Result result = (manager.service().*read)();
    return build(manager.header(), result);
  });
}

// Set and exec bodies without parameters: the operation, then the default
// set-command reply.
template <typename Request>
grpc::Status exec_row(grpc::ServerContextBase& context, const Request& request,
                      grpc::ServerWriterInterface<SelvantoNgSetCommandsDefaultReply>& writer, SelvantoNgTargetKind kind,
                      void (SelvantoNgService::*operate)()) {
  return run_selvanto_ng_rpc(context, request, writer, kind, [operate](SelvantoNgManager& manager) {
    (manager.service().*operate)();
    return make_set_commands_default_reply(manager.header());
  });
}

// Set and exec bodies with a parameter: `convert` runs before anything is
// opened (a refused request leaves the unit untouched), then the operation
// with its value, then the default set-command reply.
template <typename Request, typename Convert, typename Value>
grpc::Status exec_row(grpc::ServerContextBase& context, const Request& request,
                      grpc::ServerWriterInterface<SelvantoNgSetCommandsDefaultReply>& writer, SelvantoNgTargetKind kind,
                      Convert&& convert, void (SelvantoNgService::*operate)(Value)) {
  return run_selvanto_ng_command(context, request, writer, kind, std::forward<Convert>(convert),
                                 [operate](SelvantoNgManager& manager, const auto& value) {
                                   (manager.service().*operate)(value);
                                   return make_set_commands_default_reply(manager.header());
                                 });
}

}  // namespace tvx::selvanto_ng
