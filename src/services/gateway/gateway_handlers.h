#pragma once
// The gateway's two handler shapes over the shared runner:
//  - device: the request's transport, the Modbus serializer for its slave
//    address, the per-call gateway device object, frames named "MODBUS", and
//    the device catch list (what() of an unlisted failure on standard output);
//  - task: no transport, the task catch list (standard error).
// Failures become one reply of the RPC's reply type: `gateway_exception`, or
// `phy_exception.result` inside `std`; the call ends with status OK.
#include <chrono>
#include <exception>
#include <functional>

#include "controller/gateway/gateway_service.h"
#include "gateway/utils_gateway.pb.h"
#include "phy/phy_exceptions.h"
#include "services/runner/modbus_session.h"
#include "services/runner/rpc_runner.h"
#include "utils/waits.h"

namespace tvx::gateway {

runner::Outcome classify_gateway_device(std::exception_ptr failure);
runner::Outcome classify_gateway_task(std::exception_ptr failure);

// Reply-type independent reply outcomes (field paths of every gateway reply).
runner::Outcome gateway_exception_outcome(int code);

using DeviceBody = std::function<void(GatewayService&)>;
using TaskBody = std::function<void()>;

template <typename Reply>
grpc::Status run_device_command(grpc::ServerContextBase& context, const GatewayStdRequest& info,
                                grpc::ServerWriterInterface<Reply>& writer, const DeviceBody& body) {
  // The meter and the transport are closed before a failure is answered.
  const runner::Road road{&info.phy(), runner::default_serial(), "MODBUS", classify_gateway_device,
                          runner::FailureOrder::release_then_reply};
  return runner::run_rpc<runner::ModbusSession>(context, writer, road, {&info.modbus()},
                                                [&](runner::ModbusSession& session) {
                                                  GatewayService device = make_gateway_meter(session.serializer());
                                                  body(device);
                                                });
}

template <typename Reply>
grpc::Status run_gateway_task(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                              const TaskBody& body) {
  const runner::Road road{nullptr, runner::default_serial(), "", classify_gateway_task};
  return runner::run_rpc<runner::NoDevice>(context, writer, road, {}, [&](runner::NoDevice&) { body(); });
}

// The wait between two passes of a continuous reading.
struct PassWait {
  sdk::utils::Clock* clock = &sdk::utils::system_clock();
  sdk::utils::Sleeper* sleeper = &sdk::utils::system_sleeper();
  std::chrono::milliseconds period{1000};
};

// Sleeps until `period` after now, again for the remainder when woken early.
void wait_one_pass(const PassWait& wait);

// Repeats `pass` (one reading, its reply written) until the client cancels
// (the transport raises PhyExceptionCancelled) or a reply cannot be written;
// a failed pass writes one reply with `gateway_exception` = `failure_code(e)`
// and the reading goes on. Every pass, the last included, is followed by one
// wait.
template <typename Reply>
void continuous_reading_loop(grpc::ServerWriterInterface<Reply>& writer, const std::function<Reply()>& pass,
                             int (*failure_code)(const std::exception_ptr&), const PassWait& wait = {}) {
  bool running = true;
  while (running) {
    Reply reply;
    try {
      reply = pass();
    } catch (const sdk::phy::PhyExceptionCancelled&) {
      running = false;
    } catch (...) {
      reply.set_gateway_exception(static_cast<GatewayException>(failure_code(std::current_exception())));
    }
    if (running && !writer.Write(reply)) running = false;
    wait_one_pass(wait);
  }
}

// Failure codes of a continuous pass: 0 for anything; the recloser metering
// reading gives 30 for a transport time-out.
int any_failure_code(const std::exception_ptr& failure);
int timeout_failure_code(const std::exception_ptr& failure);

}  // namespace tvx::gateway
