#pragma once
// The residential water meter's part of the runner's road: the request's
// PHY parameters, frames named "VRK Protocol" whichever of the meter's two
// protocols sends them, the residential catch list, and the two command
// body forms: on the call's manager, or on a bare Vrk client.
#include <exception>

#include "controller/residential_water_meter/water_meter_manager.h"
#include "residential_water_meter/models/std_request.pb.h"
#include "services/residential_water_meter/residential_failures.h"
#include "services/runner/rpc_runner.h"
#include "services/runner/water_meter_session.h"

namespace tvx::residential_water_meter {

inline constexpr const char* kFrameProtocol = "VRK Protocol";

runner::Road residential_road(const ResidentialWaterMeterStdRequest& info);
runner::WaterMeterSession::Options residential_session(const ResidentialWaterMeterStdRequest& info);

// Manager form: `body` takes the call's manager and writes its own replies.
template <typename Reply, typename Body>
grpc::Status run_water_meter_command(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                     const ResidentialWaterMeterStdRequest& info, Body&& body) {
  return runner::run_rpc<runner::WaterMeterSession>(
      context, writer, residential_road(info), residential_session(info), [&](runner::WaterMeterSession& session) {
        ResidentialWaterMeterManager manager(session.phy(), session.vrk(), session.jvg());
        body(manager);
      });
}

// Vrk-client form (the general command): no manager, no header read.
template <typename Reply, typename Body>
grpc::Status run_vrk_client_command(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                    const ResidentialWaterMeterStdRequest& info, Body&& body) {
  // This form closes the link before a failure is answered.
  runner::Road road = residential_road(info);
  road.failure_order = runner::FailureOrder::release_then_reply;
  return runner::run_rpc<runner::WaterMeterSession>(context, writer, road, residential_session(info),
                                                    [&](runner::WaterMeterSession& session) {
                                                      sdk::vrk::VrkClient client(session.vrk(), session.phy());
                                                      body(client);
                                                    });
}

}  // namespace tvx::residential_water_meter
