#pragma once
// Session kind of the runner: the Jvd link settings of one call over its
// transport, for the recloser family (and any family on the Jvd protocol).
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

#include "jvd/jvd_serializer.h"
#include "services/runner/rpc_runner.h"

namespace tvx::runner {

// The Jvd link settings of one call.
using JvdClientSettings = sdk::jvd::JvdSettings;

// What a request says about the link, as the request carries it (32 bits).
struct JvdRequestLink {
  std::int32_t destination_address = 0;
  std::optional<std::int32_t> number_of_retries;  // absent: no retries
  std::int32_t timeout_in_seconds = 0;            // 0: the default
  bool enforce_minimums = false;                  // raise retries and time-out to at least 3
  std::uint16_t source_address = 0;
};

// Reply time-out when the request gives none, and the floor of
// `enforce_minimums` for retries and time-out.
inline constexpr std::uint8_t kJvdDefaultTimeoutSeconds = 3;
inline constexpr std::int32_t kJvdMinimumRetriesAndTimeout = 3;

// A retry count or time-out that does not fit the link's one byte.
class JvdLinkValueOutOfRange : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// A destination outside 17..65534 raises
// sdk::jvd::JvdErrorDestinationAddressOutOfRangeException; retries or time-out
// outside 0..255 raise JvdLinkValueOutOfRange naming the field.  Nothing is
// cut to fewer bits.
JvdClientSettings make_jvd_client_settings(const JvdRequestLink& link);

class JvdLink {
 public:
  struct Options {
    // Builds the settings inside the call, after the transport is open, so
    // that a bad value gets the family's reason code like any other failure.
    std::function<JvdClientSettings()> settings;
  };

  JvdLink(CallEdge& edge, const Options& options);
  JvdLink(const JvdLink&) = delete;
  JvdLink& operator=(const JvdLink&) = delete;

  sdk::phy::Phy& phy() { return phy_; }
  const JvdClientSettings& settings() const { return settings_; }

 private:
  sdk::phy::Phy& phy_;
  JvdClientSettings settings_;
};

}  // namespace tvx::runner
