#pragma once
// The one road every device RPC takes, whatever its protocol:
//
//   request -> transport (serial, TCP or the local PHY service) with the
//   frame listener when `send_callbacks` asks -> the session kind the RPC
//   names (a DLMS association, later an ABNT link, Modbus, Jvd, ... or no
//   device) -> the command body, which builds and writes its reply -> on a
//   failure, the family's classifier decides: a failure reply (status OK) or
//   a status -> the session closes -> the transport closes -> the call ends.
//
// Where the failure reply falls among the closings is the road's
// `failure_order`: by default a failure of the command body is answered
// while the session is still open, so the frames of closing the meter
// session follow the failure reply; a failure while building the session
// releases what was built first.
//
// Only the thin template below knows the reply type; the order of the road,
// the catch-all and the teardown live once in rpc_runner.cpp.
//
// How a family adds an RPC (the lines it writes; the Selvanto family in
// services/selvanto is the worked example):
//
//   // once per family: its catch list, one non-template function in its own
//   // .cpp, rethrowing in one try and returning data (selvanto_failures.cpp)
//   runner::Outcome classify_selvanto(std::exception_ptr failure) {
//     try { std::rethrow_exception(failure); }
//     catch (const SelvantoErrorDateException&) { return runner::reply_code("std.selvanto_exception.result", 1); }
//     ...
//     catch (...) { return runner::unexpected_error(); }
//   }
//
//   // once per family: the road (where its requests keep the PHY parameters,
//   // the frames' protocol name, the classifier), the session options, and
//   // a small template that opens its device service (selvanto_road.h)
//   runner::Road selvanto_road(const SelvantoStdRequest& info) {
//     return {&info.phy(), runner::default_serial(), "DLMS/COSEM", classify_selvanto};
//   }
//   template <typename Reply, typename Body>
//   grpc::Status run_selvanto_rpc(context, writer, info, Body&& body) {
//     return runner::run_rpc<runner::DlmsAssociation>(context, writer, selvanto_road(info),
//         selvanto_association(info), [&](runner::DlmsAssociation& session) {
//           ... make the device service on session.client() ...; writer.Write(body(service));
//         });
//   }
//
//   // per RPC: the generated method's override, one call (selvanto_service_impl.cpp)
//   grpc::Status SelvantoServiceImpl::GetDateTime(grpc::ServerContext* context, const Simple* request,
//                                                 grpc::ServerWriter<SelvantoGetDateTimeReply>* writer) {
//     return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
//       return selvanto_date_time_to_grpc(s.get_date_time(), s.get_header());
//     });
//   }
//
// A method not overridden answers UNIMPLEMENTED (the generated default).
//
// A session kind is a class constructed as Session(CallEdge&, const
// Session::Options&); it owns what it builds over the transport (closing a
// meter session in its destructor, absorbing failures there) and is
// destroyed right after the body and its failure reply, before the
// transport.
#include <grpcpp/server_context.h>
#include <grpcpp/support/status.h>
#include <grpcpp/support/sync_stream.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "call/phy_listener_grpc.h"
#include "phy/phy.h"
#include "phy/phy_layer_messages.pb.h"
#include "phy/phy_serial_config.h"
#include "services/runner/outcome.h"

namespace tvx::runner {

class CallFailure;

// What every call has once its transport is open.
struct CallEdge {
  explicit CallEdge(grpc::ServerContextBase& call_context) : context(call_context) {}
  grpc::ServerContextBase& context;
  CallFailure* failure = nullptr;                     // the call's one failure answer; set by run_call
  std::shared_ptr<sdk::phy::PhyCallbacks> callbacks;  // reports the client's cancellation
  std::shared_ptr<sdk::phy::PhyListener> listener;    // streams frames, or nothing
  std::shared_ptr<void> port_claim;                   // a serial port marked ours until after phy is gone
  std::unique_ptr<sdk::phy::Phy> phy;                 // null for a call without a device
};

// When a call's failure reply is written, against the release of what the
// call built.
enum class FailureOrder {
  // A failure of the command body is answered while the session and the
  // transport are open; they close after the reply, so a client asking for
  // frames gets the frames of the closing after the failure reply.  A
  // failure while building the session releases what was built first.
  reply_then_close_session,
  // The transport stays open until the failure is answered, whatever failed
  // once it was open (families whose transport outlives the guarded steps).
  reply_then_close_transport,
  // Everything the call built is released first, then the failure is answered.
  release_then_reply,
};

// The family's part of the road of one call.
struct Road {
  const tvx::PhyLayerParams* phy = nullptr;   // null: the call reaches no device
  sdk::phy::PhySerialConfig serial_defaults;  // merged under the request's serial settings
  std::string protocol;                       // protocol name on streamed frames
  Classifier classify = nullptr;
  FailureOrder failure_order = FailureOrder::reply_then_close_session;
};

// 9600 baud, 8N1, no flow control, 1000 ms read and write constants, no
// inter-byte limit.
inline sdk::phy::PhySerialConfig default_serial() { return sdk::phy::PhySerialConfig(); }

// The call with no device at all: file-only and gateway-task RPCs.
class NoDevice {
 public:
  struct Options {};
  NoDevice(CallEdge&, const Options&) {}
};

using Body = std::function<void(CallEdge&)>;
using FailureWriter = std::function<void(const Outcome&)>;

// The road without the reply type: builds the edge (callbacks, listener,
// transport), runs `body`, and on any failure asks the road's classifier and
// hands a reply outcome to `write_failure`, once per call.  Returns the
// call's status.  The transport is released after the body's session, on
// every path.
grpc::Status run_call(grpc::ServerContextBase& context, const Road& road,
                      std::shared_ptr<sdk::phy::PhyListener> listener, const Body& body,
                      const FailureWriter& write_failure);

// Runs the command body of a session that `body` of run_call has built: a
// failure it raises is answered here, before the session goes (unless the
// road releases first).  A body of run_call that builds its own session
// calls this around its command.
void run_command(CallEdge& edge, const std::function<void()>& command);

// Runs one RPC on the road: Session is the session kind, `body` the command
// body taking Session&.  Writes to a client that has gone are not errors:
// their failures are ignored, and cancellation ends the call through the
// transport's callbacks.
template <typename Session, typename Reply, typename CommandBody>
grpc::Status run_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer, const Road& road,
                     const typename Session::Options& options, CommandBody&& body) {
  const bool frames = road.phy != nullptr && road.phy->send_callbacks();
  return run_call(
      context, road, tvx::phy::make_phy_listener(writer, frames, road.protocol),
      [&](CallEdge& edge) {
        Session session(edge, options);
        run_command(edge, [&] { body(session); });
      },
      [&writer](const Outcome& outcome) {
        Reply reply;
        fill_failure(reply, outcome);
        writer.Write(reply);
      });
}

}  // namespace tvx::runner
