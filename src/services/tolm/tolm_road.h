#pragma once
// The Tolm part of the runner's road: the request envelope's PHY parameters
// and DLMS settings, the family's HDLC addressing, the device service opened
// (association and identification) once per call and its association
// released on every path, after the failure reply of a failed command.
#include <memory>
#include <utility>

#include "controller/tolm/tolm_service.h"
#include "services/runner/dlms_association.h"
#include "services/runner/rpc_runner.h"
#include "tolm/utils_tolm.pb.h"

namespace tvx::tolm {

runner::Road tolm_road(const StandardRequest& info);
runner::DlmsAssociation::Options tolm_association(const StandardRequest& info);
// Client 3 with the low-level password, 16 without authentication, 1 for
// every other mechanism; 522-byte information fields both ways; time-out and
// server address from the settings.
sdk::dlms::HdlcParameters make_tolm_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings);

// The session kind: the DLMS association over the call's transport and the
// device service opened on it. The service's association is released when
// the session ends, after the call's failure reply if the command failed
// (the release itself never raises).
class TolmSession {
 public:
  using Options = runner::DlmsAssociation::Options;
  TolmSession(runner::CallEdge& edge, const Options& options) : association_(edge, options) {}
  ~TolmSession() {
    if (service_) service_->disconnect();
  }
  TolmSession(const TolmSession&) = delete;
  TolmSession& operator=(const TolmSession&) = delete;

  // Connects and reads the identification; once per call.
  TolmService& open() {
    service_ = std::make_unique<TolmService>(association_.client());
    open_tolm_session(service_);
    return *service_;
  }

 private:
  runner::DlmsAssociation association_;
  std::unique_ptr<TolmService> service_;
};

// One Tolm RPC whose request must be checked first: `check()` runs once the
// transport is open and before anything is sent, and its result goes to
// `command(service, checked)`, which runs on the opened session and writes
// the call's replies. A refused request thus leaves the meter untouched.
template <typename Reply, typename Check, typename Command>
grpc::Status run_tolm_checked_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                  const StandardRequest& info, Check&& check, Command&& command) {
  return runner::run_rpc<TolmSession>(context, writer, tolm_road(info), tolm_association(info),
                                      [&](TolmSession& session) {
                                        const auto checked = check();
                                        command(session.open(), checked);
                                      });
}

// One Tolm RPC without request values of its own.
template <typename Reply, typename Command>
grpc::Status run_tolm_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                          const StandardRequest& info, Command&& command) {
  return run_tolm_checked_rpc(
      context, writer, info, [] { return true; }, [&](TolmService& service, bool) { command(service); });
}

}  // namespace tvx::tolm
