#pragma once
// Session kind of the runner: the DL/T 645 client of one call over its
// transport, for the generic DL/T 645 service.
#include <functional>
#include <memory>

#include "dlt645/dlt645_client.h"
#include "services/runner/rpc_runner.h"

namespace tvx::runner {

class Dlt645Link {
 public:
  struct Options {
    // Builds the settings from the request inside the call, after the
    // transport is open, so a bad setting gets its reason like any failure.
    std::function<sdk::dlt645::Dlt645Settings()> settings;
  };

  Dlt645Link(CallEdge& edge, const Options& options);
  Dlt645Link(const Dlt645Link&) = delete;
  Dlt645Link& operator=(const Dlt645Link&) = delete;

  sdk::dlt645::Dlt645Client& client() { return *client_; }
  const sdk::dlt645::Dlt645Settings& settings() const { return settings_; }

 private:
  sdk::dlt645::Dlt645Settings settings_;
  std::unique_ptr<sdk::dlt645::Dlt645Client> client_;
};

}  // namespace tvx::runner
