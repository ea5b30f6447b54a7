#include "services/abnt/abnt_command_service.h"

#include <optional>
#include <string>

#include "services/runner/abnt_link.h"
#include "services/runner/rpc_runner.h"

namespace tvx::abnt {

namespace {
constexpr const char* kProtocolName = "ABNT 14522";
}  // namespace

grpc::Status AbntCommandsImpl::AbntClientCommand(grpc::ServerContext* context, const AbntClientRequest* request,
                                                 grpc::ServerWriter<AbntClientReply>* writer) {
  const runner::Road road{&request->phy(), runner::default_serial(), kProtocolName, classify_abnt_command,
                          runner::FailureOrder::release_then_reply};
  runner::AbntLink::Options options;
  options.settings = [&] { return make_settings(request->abnt_settings(), settings_.default_password); };
  const AbntCommandParams& command = request->cmd_params();

  std::optional<std::string> value;
  const grpc::Status status =
      runner::run_rpc<runner::AbntLink>(*context, *writer, road, options, [&](runner::AbntLink& link) {
        const std::vector<std::uint8_t> payload = payload_hex_to_bytes(command.payload());
        value = execute_command(link.client(), command_code(command.cmd_id()), command.type(), payload);
      });
  // The answer goes out once the link and the transport are closed, so a
  // client that calls again at once finds the port free.
  if (value) {
    AbntClientReply reply;
    reply.mutable_data()->set_value(*value);
    writer->Write(reply);
  }
  return status;
}

}  // namespace tvx::abnt
