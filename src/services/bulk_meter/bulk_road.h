#pragma once
// The bulk water meter's part of the runner's road: the request's PHY
// parameters, frames named "MODBUS", the slave address of its Modbus
// settings, and one catch-all reason.
#include <exception>

#include "bulk_meter/utils_bulk_meter.pb.h"
#include "controller/bulk_meter/bulk_service.h"
#include "services/runner/modbus_session.h"
#include "services/runner/rpc_runner.h"

namespace tvx::bulk {

// Every failure is reason 0 in `std.bulk_meter_exception` with the
// failure's what() as its message (empty for a non-standard exception).
runner::Outcome classify_bulk(std::exception_ptr failure);
runner::Road bulk_road(const BulkMeterStdRequest& info);

// One bulk RPC: `body` takes the call's meter and returns the data reply,
// which is written.
template <typename Reply, typename Body>
grpc::Status run_bulk_command(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                              const BulkMeterStdRequest& info, Body&& body) {
  return runner::run_rpc<runner::ModbusSession>(context, writer, bulk_road(info), {&info.modbus()},
                                                [&](runner::ModbusSession& session) {
                                                  BulkService meter = make_bulk_meter(session.serializer());
                                                  writer.Write(body(meter));
                                                });
}

}  // namespace tvx::bulk
