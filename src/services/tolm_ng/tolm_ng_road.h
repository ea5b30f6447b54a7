#pragma once
// The Tolm NG part of the runner's road: the request envelope's PHY
// parameters and DLMS settings, the session that owns the DLMS stack of the
// call and the device service (opened with the mechanism 3 fallback), and
// the template that runs one RPC.
#include <grpcpp/support/sync_stream.h>

#include <cstdint>
#include <memory>

#include "call/dlms_data_listener_grpc.h"
#include "controller/tolm_ng/tolm_ng_service.h"
#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/link_layer.h"
#include "services/runner/rpc_runner.h"
#include "tolm_ng/utils_tolm_ng.pb.h"

namespace tvx::tolm_ng {

runner::Road tolm_ng_road(const StandardRequest& info);
// 2 for TOLM_TM, 1 for anything else (absent included).
std::int32_t to_meter_type(const StandardRequest& info);
// Client address 3 for mechanism 1, 16 for mechanism 0, 1 otherwise.
sdk::dlms::HdlcParameters make_tolm_ng_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings);

// Session kind of the runner: builds nothing that talks; the device service
// is opened on first use and released (association closed) with the session.
class TolmNgSession {
 public:
  struct Options {
    const StandardRequest* info = nullptr;
    sdk::dlms::DlmsDataListenerSlot data_listener;
  };

  TolmNgSession(runner::CallEdge& edge, const Options& options);
  ~TolmNgSession();
  TolmNgSession(const TolmNgSession&) = delete;
  TolmNgSession& operator=(const TolmNgSession&) = delete;

  // Checks the settings, builds the stack, connects and reads the header;
  // a meter that refuses mechanism 5 is asked again with mechanism 3 when
  // the request allows it and the server has both fallback secrets.
  TolmNgService& service();
  // The link went silent or the call was cancelled: nothing is sent at the end.
  void mark_link_lost() { link_lost_ = true; }

 private:
  void build_client(const sdk::dlms::DlmsClientSettings& settings);
  void open(const sdk::dlms::DlmsClientSettings& settings);
  bool fallback_allowed(const std::exception& failure) const;
  void close_service() noexcept;

  runner::CallEdge& edge_;
  std::int32_t meter_type_;
  sdk::dlms::DlmsDataListenerSlot data_listener_;
  sdk::dlms::DlmsClientSettings settings_;
  bool link_lost_ = false;
  // Built in this order and destroyed backwards: the service before the
  // client, the client before its parameters, these before the link layer.
  sdk::dlms::HdlcParameters hdlc_;
  std::unique_ptr<sdk::dlms::link_layer::LinkLayer> link_layer_;
  std::unique_ptr<sdk::dlms::DlmsClientParams> client_params_;
  std::unique_ptr<sdk::dlms::DlmsClient> client_;
  std::unique_ptr<TolmNgService> service_;
};

template <typename Reply>
sdk::dlms::DlmsDataListenerSlot tolm_ng_data_listener(grpc::ServerWriterInterface<Reply>& writer,
                                                      const StandardRequest& info) {
  if (!info.dlms_settings().advanced_log()) return std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
  return std::make_shared<tvx::services::dlms::DlmsDataListenerGrpc<Reply>>(writer);
}

// Runs the failure through the session's bookkeeping: a silent link or a
// cancelled call is not asked to close its association.
void note_link_loss(TolmNgSession& session, std::exception_ptr failure);

// One Tolm NG RPC: `body` takes the opened device service and returns the
// result reply, which is written; the association is closed after it.
template <typename Reply, typename Body>
grpc::Status run_tolm_ng_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                             const StandardRequest& info, Body&& body) {
  TolmNgSession::Options options;
  options.info = &info;
  options.data_listener = tolm_ng_data_listener(writer, info);
  return runner::run_rpc<TolmNgSession>(context, writer, tolm_ng_road(info), options, [&](TolmNgSession& session) {
    try {
      writer.Write(body(session.service()));
    } catch (...) {
      note_link_loss(session, std::current_exception());
      throw;
    }
  });
}

}  // namespace tvx::tolm_ng
