#pragma once
// The DR NG part of the runner's road: the request's PHY parameters at 4800
// baud unless it names a rate, frames named "DLT", the DR NG catch list, and
// the session kind that puts the unit's manager over the call's transport.
#include <exception>

#include "controller/dr_ng/dr_ng_manager.h"
#include "dr_ng/utils_dr_ng.pb.h"
#include "services/runner/rpc_runner.h"

namespace tvx::dr_ng {

// Transport failures with a PhyLayerException.Result go to
// `std.phy_exception.result` (a refused TCP connection excepted); any other
// standard failure is `std.dr_ng_exception` 0 with its what(), logged.
runner::Outcome classify_dr_ng(std::exception_ptr failure);
runner::Road dr_ng_road(const DrNgStdRequest& info);
DltSettings to_dlt_settings(const DrNgStdRequest& info);

class DrNgSession {
 public:
  struct Options {
    DltSettings settings;
  };
  DrNgSession(runner::CallEdge& edge, const Options& options) : manager_(*edge.phy, options.settings) {}

  DrNgManager& manager() { return manager_; }

 private:
  DrNgManager manager_;
};

// One DR NG RPC: `body` takes the unit's manager and returns the data reply,
// which is written.
template <typename Reply, typename Body>
grpc::Status run_dr_ng_command(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                               const DrNgStdRequest& info, Body&& body) {
  return runner::run_rpc<DrNgSession>(context, writer, dr_ng_road(info), {to_dlt_settings(info)},
                                      [&](DrNgSession& session) { writer.Write(body(session.manager())); });
}

}  // namespace tvx::dr_ng
