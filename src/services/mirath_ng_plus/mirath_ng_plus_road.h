#pragma once
// The Mirath NG Plus part of the runner's road: the request's PHY
// parameters, the frames' protocol name, the family's catch list, and a
// session kind that builds the ABNT settings, takes the channel group from
// the RPC's supplier and has the factory read the meter and pick its model.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "abnt/abnt_client_settings.h"
#include "controller/abnt_kit/abnt_session.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_dev_service.h"
#include "services/mirath_ng_plus/mirath_ng_plus_failures.h"
#include "services/runner/rpc_runner.h"

namespace tvx::mirath_ng_plus {

inline constexpr const char* kAbntProtocolName = "ABNT 14522";

class MirathNgPlusSession {
 public:
  struct Options {
    // Runs inside the call, after the transport is open; it also asks the
    // RPC's channel-group supplier.
    std::function<sdk::abnt::AbntClientSettings()> settings;
    ParametersMirathNgPlus parameters = kCurrentParameters;
  };

  MirathNgPlusSession(runner::CallEdge& edge, const Options& options);
  MirathNgPlusSession(const MirathNgPlusSession&) = delete;
  MirathNgPlusSession& operator=(const MirathNgPlusSession&) = delete;

  MirathNgPlusDevService& service() { return *service_; }

 private:
  // The service refers to the settings: built after them, destroyed before.
  sdk::abnt::AbntClientSettings settings_;
  std::unique_ptr<MirathNgPlusDevService> service_;
};

// The row of a read RPC's handler instance (mirath_ng_plus_instances.h):
// `channel_group(request)` and `kBlock`.
template <typename Reply>
struct ReadInstance;

// One read RPC: `body` takes the device service and returns the reply,
// which is written. The reply type's row tells the factory what to read.
template <typename Reply, typename Request, typename Body>
grpc::Status run_mirath_ng_plus_read(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                     const Request& request, Body&& body) {
  using Instance = ReadInstance<Reply>;
  // The transport, once open, stays open until a failure is answered.
  const runner::Road road{&request.info().phy(), runner::default_serial(), kAbntProtocolName, classify_mirath_ng_plus,
                          runner::FailureOrder::reply_then_close_transport};
  MirathNgPlusSession::Options options;
  options.settings = [&] {
    return abnt_kit::make_mirath_ng_plus_abnt_settings(request, [&] { return Instance::channel_group(request); });
  };
  options.parameters = Instance::kBlock;
  return runner::run_rpc<MirathNgPlusSession>(
      context, writer, road, options, [&](MirathNgPlusSession& session) { writer.Write(body(session.service())); });
}

}  // namespace tvx::mirath_ng_plus
