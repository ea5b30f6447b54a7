#pragma once
// The recloser's part of the runner's road: serial defaults at 115200 baud,
// frames named "JVD 822", the Jvd link settings of the request, the call's
// header record and its device service (with the opening exchange when the
// RPC asks for it).
#include <string>
#include <utility>

#include "controller/monophase_recloser/monophase_recloser_service.h"
#include "monophase_recloser/utils_monophase_recloser.pb.h"
#include "services/monophase_recloser/monophase_recloser_failures.h"
#include "services/runner/jvd_link.h"
#include "services/runner/rpc_runner.h"

namespace tvx::monophase_recloser {

inline constexpr const char* kRecloserProtocolName = "JVD 822";
inline constexpr std::uint32_t kRecloserDefaultBaud = 115200;

// The two options each RPC's route fixes.
struct RouteOptions {
  bool initial_read = true;
  bool enforce_minimums = false;
};

runner::Road monophase_recloser_road(const MonophaseRecloserStdRequest& info);
runner::JvdLink::Options monophase_recloser_link(const MonophaseRecloserStdRequest& info, bool enforce_minimums);
// The request's full 32-bit destination address in decimal ("65553" stays so).
std::string address_text(const MonophaseRecloserStdRequest& info);

// One recloser RPC: `body` takes the device service, ready with
// relationship 1, and writes its replies itself.
template <typename Reply, typename Body>
grpc::Status run_monophase_recloser_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                        const MonophaseRecloserStdRequest& info, RouteOptions route, Body&& body) {
  return runner::run_rpc<runner::JvdLink>(
      context, writer, monophase_recloser_road(info), monophase_recloser_link(info, route.enforce_minimums),
      [&](runner::JvdLink& link) {
        MonophaseRecloserHeaderInfo header(address_text(info));
        MonophaseRecloserService service =
            make_monophase_recloser_service(link.settings(), &link.phy(), &header, route.initial_read);
        service.relationship_communication = 1;
        body(service);
      });
}

}  // namespace tvx::monophase_recloser
