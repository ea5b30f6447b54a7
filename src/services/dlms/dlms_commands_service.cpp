#include "services/dlms/dlms_commands_service.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "call/dlms_data_listener_grpc.h"
#include "call/phy_listener_grpc.h"
#include "server/log/logger.h"
#include "services/runner/rpc_runner.h"

namespace tvx::dlms {

namespace {

constexpr const char* kProtocolName = "DLMS/COSEM";
constexpr const char* kPhyField = "std.phy_exception.result";

// The key of a request's endpoint; empty when the request names none (the
// transport then fails to open with the reason it deserves).
std::string key_of(const tvx::PhyLayerParams& phy) {
  try {
    return make_client_key(tvx::phy::to_phy_connection_settings(phy, runner::default_serial()));
  } catch (const std::exception&) {
    return {};
  }
}

// The password and keys the request carries, for the frame log to hide.
std::vector<std::vector<std::uint8_t>> secrets_of(const DlmsParamsProto& params) {
  try {
    return make_client_settings(params).secret_runs();
  } catch (const std::exception&) {
    return {};  // settings that do not convert never reach a frame
  }
}

std::shared_ptr<sdk::phy::PhyListener> make_phy_log_listener(grpc::ServerWriter<DlmsClientReply>& writer,
                                                             bool send_callbacks, const std::string& key,
                                                             std::vector<std::vector<std::uint8_t>> secrets) {
  if (send_callbacks) {
    return std::make_shared<tvx::phy::PhyListenerLogGrpc<DlmsClientReply>>(writer, kProtocolName, key,
                                                                           tvx::Logger::instance(), std::move(secrets));
  }
  return std::make_shared<sdk::phy::PhyListenerLogEmpty>(key, tvx::Logger::instance(), std::move(secrets));
}

sdk::dlms::DlmsDataListenerSlot make_dlms_data_listener(grpc::ServerWriter<DlmsClientReply>& writer,
                                                        bool advanced_log) {
  if (advanced_log) return std::make_shared<tvx::services::dlms::DlmsDataListenerGrpc<DlmsClientReply>>(writer);
  return std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
}

// Logs a reply with a reason code (or a failed batch command), then writes it.
void write_reply_logged(grpc::ServerWriter<DlmsClientReply>& writer, const DlmsClientReply& reply) {
  try {
    const std::string text = json_text(reply);
    if (!text.empty()) tvx::Logger::instance().log(tvx::LogLevel::Error, "[REPLY] {}", text);
  } catch (const std::exception&) {
    // The reply goes out even when it cannot be logged.
  }
  writer.Write(reply);
}

void write_value(grpc::ServerWriter<DlmsClientReply>& writer, const std::string& value) {
  DlmsClientReply reply;
  reply.mutable_data()->set_value(value);
  writer.Write(reply);
}

}  // namespace

DlmsCommandsImpl::DlmsCommandsImpl() : DlmsCommandsImpl(DlmsServiceSettings{}) {}

DlmsCommandsImpl::DlmsCommandsImpl(DlmsServiceSettings settings, runner::KeptDlmsClients::Limits limits)
    : settings_(std::move(settings)), clients_(limits) {}

template <typename Request, typename Action>
grpc::Status DlmsCommandsImpl::run_with_client(grpc::ServerContext& context, const Request& request,
                                               grpc::ServerWriter<DlmsClientReply>& writer, Kind kind,
                                               Action&& action) {
  const std::string key = key_of(request.phy_params());
  if (kind == Kind::with_client && !key.empty()) {
    tvx::Logger::instance().log(tvx::LogLevel::Info, "[{}] {}", key, request_log_text(request));
  }
  const runner::Road road{&request.phy_params(), runner::default_serial(), kProtocolName,
                          kind == Kind::disconnect ? classify_dlms_disconnect : classify_dlms_command};
  runner::KeptDlmsClient::Options options;
  options.table = &clients_;
  options.key = key;
  options.data_listener = make_dlms_data_listener(writer, request.dlms_params().advanced_log());
  options.settings = [&request] { return make_client_settings(request.dlms_params()); };
  options.hdlc = build_hdlc_parameters;
  options.default_lls_password = lls_password_bytes(settings_.default_lls_password);

  return runner::run_call(
      context, road,
      make_phy_log_listener(writer, request.phy_params().send_callbacks(), key, secrets_of(request.dlms_params())),
      [&](runner::CallEdge& edge) {
        runner::KeptDlmsClient session(edge, options);
        action(session);
      },
      [&writer](const runner::Outcome& outcome) {
        DlmsClientReply reply;
        runner::fill_failure(reply, outcome);
        // Transport failures go out as they are; every other reason is logged.
        if (std::string(outcome.code_field) == kPhyField) {
          writer.Write(reply);
        } else {
          write_reply_logged(writer, reply);
        }
      });
}

grpc::Status DlmsCommandsImpl::DlmsClientConnect(grpc::ServerContext* context, const DlmsClientRequest* request,
                                                 grpc::ServerWriter<DlmsClientReply>* writer) {
  return run_with_client(*context, *request, *writer, Kind::with_client, [](runner::KeptDlmsClient& session) {
    if (!session.entry().has_client()) throw std::runtime_error("Client not initialized");
    session.client().connect();
  });
}

grpc::Status DlmsCommandsImpl::DlmsClientDisconnect(grpc::ServerContext* context, const DlmsClientRequest* request,
                                                    grpc::ServerWriter<DlmsClientReply>* writer) {
  return run_with_client(*context, *request, *writer, Kind::disconnect, [](runner::KeptDlmsClient& session) {
    if (session.entry().has_client()) {
      session.client().disconnect();
      session.entry().drop_client();
    }
    session.forget();
  });
}

grpc::Status DlmsCommandsImpl::DlmsClientCommand(grpc::ServerContext* context, const DlmsClientRequest* request,
                                                 grpc::ServerWriter<DlmsClientReply>* writer) {
  std::optional<std::string> value;
  const grpc::Status status = run_with_client(
      *context, *request, *writer, Kind::with_client,
      [&](runner::KeptDlmsClient& session) { value = run_client_command(session.client(), request->cmd_params()); });
  // The answer goes out once the transport is closed.
  if (value) write_value(*writer, *value);
  return status;
}

grpc::Status DlmsCommandsImpl::DlmsBatchCommand(grpc::ServerContext* context, const DlmsBatchRequest* request,
                                                grpc::ServerWriter<DlmsClientReply>* writer) {
  return run_with_client(*context, *request, *writer, Kind::with_client, [&](runner::KeptDlmsClient& session) {
    exec_batch(
        session.client(), request->batch().commands(), [&](const std::string& value) { write_value(*writer, value); },
        [&](const std::string& failure) {
          DlmsClientReply reply;
          reply.mutable_data()->set_value(failure);
          write_reply_logged(*writer, reply);
        });
  });
}

}  // namespace tvx::dlms
