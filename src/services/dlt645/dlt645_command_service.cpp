#include "services/dlt645/dlt645_command_service.h"

#include <optional>
#include <string>

#include "services/dlt645/dlt645_command.h"
#include "services/runner/dlt645_link.h"
#include "services/runner/rpc_runner.h"

namespace tvx::dlt645 {

namespace {
constexpr const char* kProtocolName = "DLT645";
constexpr std::uint32_t kDlt645Baud = 4800;
}  // namespace

grpc::Status Dlt645CommandsImpl::Dlt645ClientCommand(grpc::ServerContext* context, const Dlt645ClientRequest* request,
                                                     grpc::ServerWriter<Dlt645ClientReply>* writer) {
  const runner::Road road{&request->phy(), runner::default_serial().set_baudrate(kDlt645Baud), kProtocolName,
                          classify_dlt645_command, runner::FailureOrder::release_then_reply};
  runner::Dlt645Link::Options options;
  options.settings = [&] { return make_settings(request->dlt645_settings()); };

  std::optional<std::string> value;
  const grpc::Status status = runner::run_rpc<runner::Dlt645Link>(
      *context, *writer, road, options,
      [&](runner::Dlt645Link& link) { value = execute_command(link.client(), make_request(request->cmd_params())); });
  // The answer goes out once the transport is closed, so a client that calls
  // again at once finds the port free.
  if (value) {
    Dlt645ClientReply reply;
    reply.mutable_data()->set_value(*value);
    writer->Write(reply);
  }
  return status;
}

}  // namespace tvx::dlt645
