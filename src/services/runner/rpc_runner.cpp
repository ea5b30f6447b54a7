#include "services/runner/rpc_runner.h"

#include <fmt/core.h>

#include <cstdio>

#include "call/phy_callback_grpc.h"
#include "call/phy_connection_settings.h"
#include "phy/phy_exceptions.h"
#include "server/log/logger.h"
#include "services/runner/port_claims.h"
#include "services/runner/sliced_reads.h"

namespace tvx::runner {
namespace {

// A classifier that itself fails (a table naming a member the reply lacks)
// must not take the server down: the call ends as an unexpected error.
Outcome classify(const Road& road, std::exception_ptr failure) noexcept {
  if (road.classify == nullptr) return unexpected_error();
  try {
    return road.classify(std::move(failure));
  } catch (...) {
    return unexpected_error();
  }
}

// A serial line reads in slices so that cancellation ends a wait at once,
// and is claimed for the call; a port another of our calls is releasing is
// waited for briefly.
void open_transport(CallEdge& edge, tvx::phy::PhyConnectionSettings settings) {
  if (settings.kind != sdk::phy::PHY_KIND_SERIAL) {
    edge.phy = tvx::phy::make_phy(settings, edge.listener, edge.callbacks);
    return;
  }
  const sdk::phy::PhySerialConfig line = settings.serial;
  settings.serial = sliced(line);
  PortClaims& claims = PortClaims::of_this_server();
  std::unique_ptr<sdk::phy::Phy> port;
  try {
    port = tvx::phy::make_phy(settings, edge.listener, edge.callbacks);
  } catch (const sdk::phy::PhyExceptionOpenError&) {
    if (!claims.held(line.port_name) || !claims.wait_released(line.port_name, port_release_wait)) throw;
    port = tvx::phy::make_phy(settings, edge.listener, edge.callbacks);
  }
  edge.port_claim = claims.claim(line.port_name);
  edge.phy = std::make_unique<SlicedReads>(std::move(port), line);
}

void log_failure(const Outcome& outcome) {
  tvx::Logger::instance().log(tvx::LogLevel::Error, "{}", outcome.message);
  fmt::print(stderr, "{}\n", outcome.message);
}

}  // namespace

grpc::Status run_call(grpc::ServerContextBase& context, const Road& road,
                      std::shared_ptr<sdk::phy::PhyListener> listener, const Body& body,
                      const FailureWriter& write_failure) {
  Outcome outcome;
  {
    CallEdge edge(context);
    try {
      edge.callbacks = std::make_shared<tvx::phy::PhyCallbackGrpc>(context);
      edge.listener = std::move(listener);
      if (road.phy != nullptr) {
        open_transport(edge, tvx::phy::to_phy_connection_settings(*road.phy, road.serial_defaults));
      }
      body(edge);
      return grpc::Status::OK;
    } catch (...) {
      outcome = classify(road, std::current_exception());
    }
    // The transport goes here, before the failure is reported: a client that
    // calls again as soon as it has the reply finds the port free.
  }
  if (outcome.log) log_failure(outcome);
  if (outcome.kind == Outcome::Kind::status) return {outcome.status_code, outcome.status_message};
  try {
    write_failure(outcome);
  } catch (...) {
    // A failure reply the family's table cannot build.
    const Outcome fallback = unexpected_error();
    return {fallback.status_code, fallback.status_message};
  }
  if (outcome.print_after_reply) {
    fmt::print(stdout, "{}\n", outcome.message);
    std::fflush(stdout);
  }
  return grpc::Status::OK;
}

}  // namespace tvx::runner
