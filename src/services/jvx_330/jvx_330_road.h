#pragma once
// The Jvx 330 part of the runner's road: the request envelope's PHY
// parameters and DLMS settings, the family's HDLC choices (client 16 for a
// public association, 1 otherwise; 522-byte fields), the settings check,
// the device service opened and its header read once per call, and the
// association released after the reply.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "call/dlms_data_listener_grpc.h"
#include "controller/jvx_330/jvx_330_service.h"
#include "dlms/managers/dlms_device_manager.h"
#include "jvx_330/utils_jvx_330.pb.h"
#include "phy/phy_exceptions.h"
#include "services/runner/dlms_association.h"
#include "services/runner/rpc_runner.h"

namespace tvx::jvx_330 {

runner::Road jvx330_road(const StandardRequest& info);
runner::DlmsAssociation::Options jvx330_association(const StandardRequest& info);

// Opens the device service on the session (settings check, association,
// identification, variant), runs `body` on it and returns its result. The
// association is released before the result goes out, so the result is the
// stream's last message; after a failure it is released too, unless the
// link itself failed (a silent or cancelled link is not kept waiting).
template <typename Body>
auto with_jvx330_service(runner::DlmsAssociation& session, Body&& body) {
  sdk::dlms::managers::check_dlms_settings(session.settings());
  std::unique_ptr<Jvx330Service> service = make_jvx330_service(session.client());
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&, Jvx330Service&>>) {
      body(*service);
      service->disconnect();
    } else {
      auto result = body(*service);
      service->disconnect();
      return result;
    }
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    throw;
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;
  } catch (...) {
    service->disconnect();
    throw;
  }
}

// The failure of a request that is refused before any link is opened.
std::exception_ptr jvx330_refusal_failure(std::string text);

// A call that ends with `failure` before any link is opened: one reply
// with its reason, status OK.
template <typename Reply>
grpc::Status fail_jvx330_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                             std::exception_ptr failure) {
  runner::Road road = jvx330_road(StandardRequest::default_instance());
  road.phy = nullptr;
  return runner::run_rpc<runner::NoDevice>(context, writer, road, {},
                                           [&](runner::NoDevice&) { std::rethrow_exception(failure); });
}

// A request the family refuses: ERROR_METER_UNAVAILABLE_COMMAND and `text`.
template <typename Reply>
grpc::Status refuse_jvx330_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                               std::string text) {
  return fail_jvx330_rpc(context, writer, jvx330_refusal_failure(std::move(text)));
}

// One Jvx 330 call over a session: `on_session` takes the DLMS association.
template <typename Reply, typename OnSession>
grpc::Status run_jvx330_session(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                const StandardRequest& info, OnSession&& on_session) {
  runner::DlmsAssociation::Options options;
  try {
    options = jvx330_association(info);  // a time-out that does not fit the settings is refused
  } catch (...) {
    return fail_jvx330_rpc(context, writer, std::current_exception());
  }
  if (info.dlms_settings().advanced_log()) {
    options.data_listener = std::make_shared<tvx::services::dlms::DlmsDataListenerGrpc<Reply>>(writer);
  }
  return runner::run_rpc<runner::DlmsAssociation>(context, writer, jvx330_road(info), options, on_session);
}

// One Jvx 330 RPC: `body` takes the device service and returns the reply.
template <typename Reply, typename Body>
grpc::Status run_jvx330_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                            const StandardRequest& info, Body&& body) {
  return run_jvx330_session(context, writer, info, [&](runner::DlmsAssociation& session) {
    writer.Write(with_jvx330_service(session, body));
  });
}

// One Jvx 330 RPC whose body writes its own replies as the reading goes.
template <typename Reply, typename Body>
grpc::Status stream_jvx330_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                               const StandardRequest& info, Body&& body) {
  return run_jvx330_session(context, writer, info,
                            [&](runner::DlmsAssociation& session) { with_jvx330_service(session, body); });
}

}  // namespace tvx::jvx_330
