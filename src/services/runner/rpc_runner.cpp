#include "services/runner/rpc_runner.h"

#include <fmt/core.h>

#include "call/phy_callback_grpc.h"
#include "call/phy_connection_settings.h"
#include "server/log/logger.h"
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

// A serial line reads in slices so that cancellation ends a wait at once.
std::unique_ptr<sdk::phy::Phy> open_transport(tvx::phy::PhyConnectionSettings settings,
                                              const std::shared_ptr<sdk::phy::PhyListener>& listener,
                                              const std::shared_ptr<sdk::phy::PhyCallbacks>& callbacks) {
  if (settings.kind != sdk::phy::PHY_KIND_SERIAL) return tvx::phy::make_phy(settings, listener, callbacks);
  const sdk::phy::PhySerialConfig line = settings.serial;
  settings.serial = sliced(line);
  return std::make_unique<SlicedReads>(tvx::phy::make_phy(settings, listener, callbacks), line);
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
        edge.phy = open_transport(tvx::phy::to_phy_connection_settings(*road.phy, road.serial_defaults), edge.listener,
                                  edge.callbacks);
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
  return grpc::Status::OK;
}

}  // namespace tvx::runner
