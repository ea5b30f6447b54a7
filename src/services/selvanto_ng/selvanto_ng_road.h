#pragma once
// The Selvanto NG part of the runner's road: the request's chosen form
// (info when present, else config or its defaults), the transport defaults
// of the addressed unit, the DLMS settings of either form, the HHU switch,
// and the per-request manager as the call's session.
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "call/dlms_data_listener_grpc.h"
#include "controller/selvanto_ng/selvanto_ng_manager.h"
#include "selvanto_ng/utils_selvanto_ng.pb.h"
#include "services/runner/rpc_runner.h"
#include "services/selvanto_ng/selvanto_ng_failures.h"

namespace tvx::selvanto_ng {

// One of the two request forms; the other pointer is null.
struct SelvantoNgForm {
  const SelvantoNgStdRequest* info = nullptr;
  const SelvantoNgRequest* config = nullptr;

  const tvx::PhyLayerParams& phy() const { return info ? info->phy() : config->phy(); }
  bool advanced_log() const {
    return info ? info->dlms_settings().advanced_log() : config->protocol_params().advanced_log();
  }
  const HhuConfigurationProto& hhu() const { return info ? info->hhu_settings() : config->hhu_settings(); }
};

// `info` when its presence bit is set (even empty); otherwise `config`,
// whose absence reads as its default instance.
template <typename Request>
SelvantoNgForm chosen_form(const Request& request) {
  if (request.has_info()) return {&request.info(), nullptr};
  return {nullptr, &request.config()};
}

// 9600 baud (4800 for the DR), 8N1, 1000 ms read and write constants.
sdk::phy::PhySerialConfig selvanto_ng_serial_defaults(SelvantoNgTargetKind kind);

// The config form's settings: mechanism and key format from the request
// (anything else refused with their settings errors), the keys or the LLS
// password as given (an empty key is refused by its setter), the addressing
// of the unit's kind, broadcast off. A time-out or retry count that does not
// fit its byte is refused (DLMSErrorInvalidArgumentException), never cut.
sdk::dlms::DlmsClientSettings make_dlms_client_settings_from_protocol_params(
    const SelvantoNgRequest::ProtocolParams& params, SelvantoNgTargetKind kind, const tvx::PhyLayerParams& phy);
// Either form's settings; in the info form the CPU is never reached through
// the gateway, whatever the request says.
sdk::dlms::DlmsClientSettings selvanto_ng_dlms_settings(const SelvantoNgForm& form, SelvantoNgTargetKind kind);
HhuSettings selvanto_ng_hhu_settings(const SelvantoNgForm& form);

runner::Road selvanto_ng_road(const SelvantoNgForm& form, SelvantoNgTargetKind kind);

// The session kind: the manager over the call's transport.
class SelvantoNgSession {
 public:
  struct Options {
    SelvantoNgForm form;
    SelvantoNgTargetKind kind = SelvantoNgTargetKind::cpu;
    sdk::dlms::DlmsDataListenerSlot data_listener;
  };
  SelvantoNgSession(runner::CallEdge& edge, const Options& options);
  SelvantoNgManager& manager() { return *manager_; }

 private:
  std::unique_ptr<SelvantoNgManager> manager_;
};

// Streams the one failure reply of a call.
template <typename Reply>
runner::FailureWriter failure_writer(grpc::ServerWriterInterface<Reply>& writer) {
  return [&writer](const runner::Outcome& outcome) {
    Reply reply;
    fill_selvanto_ng_failure(reply, outcome);
    writer.Write(reply);
  };
}

// One Selvanto NG RPC: `body` takes the manager and returns the result
// reply. On success the association is released before the reply is
// written, so the result is the stream's last message; a failure of the
// command is answered while the association is open, and the session's end
// releases it after the failure reply.
template <typename Request, typename Reply, typename Body>
grpc::Status run_selvanto_ng_rpc(grpc::ServerContextBase& context, const Request& request,
                                 grpc::ServerWriterInterface<Reply>& writer, SelvantoNgTargetKind kind, Body&& body) {
  SelvantoNgSession::Options options;
  options.form = chosen_form(request);
  options.kind = kind;
  if (options.form.advanced_log()) {
    options.data_listener = std::make_shared<tvx::services::dlms::DlmsDataListenerGrpc<Reply>>(writer);
  }
  const runner::Road road = selvanto_ng_road(options.form, kind);
  return runner::run_call(
      context, road, tvx::phy::make_phy_listener(writer, road.phy->send_callbacks(), road.protocol),
      [&](runner::CallEdge& edge) {
        SelvantoNgSession session(edge, options);
        runner::run_command(edge, [&] {
          Reply reply = body(session.manager());
          session.manager().release();
          writer.Write(reply);
        });
      },
      failure_writer(writer));
}

// A call refused before any transport is opened: one reply with the
// failure's reason, status OK.
template <typename Reply>
grpc::Status fail_selvanto_ng_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                  std::exception_ptr failure) {
  const runner::Road road{nullptr, runner::default_serial(), "DLMS/COSEM", classify_selvanto_ng};
  return runner::run_call(
      context, road, tvx::phy::make_phy_listener(writer, false, road.protocol),
      [&](runner::CallEdge&) { std::rethrow_exception(failure); }, failure_writer(writer));
}

// An RPC whose request is converted first: `convert` runs before anything
// is opened (a refused request leaves the unit untouched), `body` takes the
// manager and the converted value.
template <typename Request, typename Reply, typename Convert, typename Body>
grpc::Status run_selvanto_ng_command(grpc::ServerContextBase& context, const Request& request,
                                     grpc::ServerWriterInterface<Reply>& writer, SelvantoNgTargetKind kind,
                                     Convert&& convert, Body&& body) {
  std::optional<decltype(convert())> value;
  try {
    value.emplace(convert());
  } catch (...) {
    return fail_selvanto_ng_rpc(context, writer, std::current_exception());
  }
  return run_selvanto_ng_rpc(context, request, writer, kind,
                             [&](SelvantoNgManager& manager) { return body(manager, *value); });
}

}  // namespace tvx::selvanto_ng
