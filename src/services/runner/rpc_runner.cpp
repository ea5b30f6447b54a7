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

// The one failure of a call: the first one taken is classified and answered
// once; later ones (a failure after the answer) change nothing.
class CallFailure {
 public:
  CallFailure(const Road& road, const FailureWriter& write) : road_(road), write_(write) {}

  FailureOrder order() const { return road_.failure_order; }

  void take(std::exception_ptr failure) {
    if (taken_) return;
    taken_ = true;
    outcome_ = classify(road_, std::move(failure));
  }

  // Logs, then writes the failure reply or keeps the status.
  void answer() {
    if (!taken_ || answered_) return;
    answered_ = true;
    if (outcome_.log) log_failure(outcome_);
    if (outcome_.kind == Outcome::Kind::status) {
      status_ = {outcome_.status_code, outcome_.status_message};
      return;
    }
    try {
      write_(outcome_);
    } catch (...) {
      // A failure reply the family's table cannot build.
      const Outcome fallback = unexpected_error();
      status_ = {fallback.status_code, fallback.status_message};
      return;
    }
    if (outcome_.print_after_reply) {
      fmt::print(stdout, "{}\n", outcome_.message);
      std::fflush(stdout);
    }
  }

  const grpc::Status& status() const { return status_; }

 private:
  const Road& road_;
  const FailureWriter& write_;
  bool taken_ = false;
  bool answered_ = false;
  Outcome outcome_;
  grpc::Status status_ = grpc::Status::OK;
};

void run_command(CallEdge& edge, const std::function<void()>& command) {
  if (edge.failure == nullptr || edge.failure->order() == FailureOrder::release_then_reply) {
    command();
    return;
  }
  try {
    command();
  } catch (...) {
    edge.failure->take(std::current_exception());
    edge.failure->answer();
  }
}

grpc::Status run_call(grpc::ServerContextBase& context, const Road& road,
                      std::shared_ptr<sdk::phy::PhyListener> listener, const Body& body,
                      const FailureWriter& write_failure) {
  CallFailure failure(road, write_failure);
  {
    CallEdge edge(context);
    edge.failure = &failure;
    try {
      edge.callbacks = std::make_shared<tvx::phy::PhyCallbackGrpc>(context);
      edge.listener = std::move(listener);
      if (road.phy != nullptr) {
        open_transport(edge, tvx::phy::to_phy_connection_settings(*road.phy, road.serial_defaults));
      }
      body(edge);
    } catch (...) {
      failure.take(std::current_exception());
      if (road.failure_order == FailureOrder::reply_then_close_transport) failure.answer();
    }
    // Otherwise the transport goes here, before a failure of building the
    // session is answered: a client that calls again as soon as it has the
    // reply finds the port free.
  }
  failure.answer();
  return failure.status();
}

}  // namespace tvx::runner
