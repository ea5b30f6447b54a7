#pragma once
// Session kind of the runner: the ABNT NBR 14522 link of one call over its
// transport, for the generic ABNT service and every ABNT family.
#include <functional>
#include <memory>

#include "abnt/abnt_client.h"
#include "abnt/abnt_client_settings.h"
#include "services/runner/rpc_runner.h"

namespace tvx::runner {

class AbntLink {
 public:
  struct Options {
    // Builds the link settings from the request. It runs inside the call,
    // after the transport is open, so that a bad setting gets the family's
    // reason code like any other failure.
    std::function<sdk::abnt::AbntClientSettings()> settings;
  };

  AbntLink(CallEdge& edge, const Options& options);
  AbntLink(const AbntLink&) = delete;
  AbntLink& operator=(const AbntLink&) = delete;

  sdk::abnt::AbntClient& client() { return *client_; }
  const sdk::abnt::AbntClientSettings& settings() const { return settings_; }

 private:
  // The client refers to the settings: built after them, destroyed before.
  sdk::abnt::AbntClientSettings settings_;
  std::unique_ptr<sdk::abnt::AbntClient> client_;
};

}  // namespace tvx::runner
