#include "dlms/link_layer/link_layer.h"

#include <algorithm>

#include "dlms/dlms_exception.h"
#include "phy/phy_exceptions.h"

namespace sdk::dlms::link_layer {

namespace {

constexpr std::uint16_t kDefaultRetries = 3;

// Codes after which the opening loop closes the link and connects again:
// a stale or foreign reply, a malformed AARE. A rejection, an exception
// response or a refused pass 3 is the meter's answer and ends the opening.
bool needs_reconnect(int32_t code) { return code == kInvalidCommandId || code == kMalformedAare; }

}  // namespace

void CancellableSleeper::sleep_for(std::chrono::milliseconds duration) {
  while (duration.count() > 0) {
    if (callbacks_ != nullptr) callbacks_->check_cancelled();
    const std::chrono::milliseconds slice = std::min(duration, kSlice);
    slices_.sleep_for(slice);
    duration -= slice;
  }
  if (callbacks_ != nullptr) callbacks_->check_cancelled();
}

LinkLayer::LinkLayer(const DlmsClientSettings& settings)
    : retries_(settings.number_of_retries() == 0 ? kDefaultRetries : settings.number_of_retries()),
      gateway_enabled_(settings.gateway() && settings.meter_serial_number().has_value()),
      gateway_address_(settings.meter_serial_number().value_or(std::vector<std::uint8_t>{})),
      communication_mode_(static_cast<int>(settings.communication_mode())) {}

void LinkLayer::set_cancellation(std::shared_ptr<sdk::phy::PhyCallbacks> callbacks) {
  auto cancellable = std::make_unique<CancellableSleeper>(std::move(callbacks), *sleeper_);
  sleeper_ = cancellable.get();
  cancellable_sleeper_ = std::move(cancellable);
}

void LinkLayer::enable_gateway(const std::string& address) {
  gateway_enabled_ = true;
  gateway_address_.assign(address.begin(), address.end());
}

void LinkLayer::open(AssociationDriver& association) {
  association.reset_association();
  connect(communication_mode_);
  int recoveries = 0;
  for (;;) {
    try {
      const std::vector<std::uint8_t> reply =
          exchange_built([&association] { return association.make_association_request(); }, gateway_enabled_);
      if (check_association_reply(association, reply)) return;
    } catch (const DlmsException& e) {
      if (recoveries >= kMaxOpeningRecoveries || !needs_reconnect(e.code())) throw;
      ++recoveries;
      reconnect(association);
    }
  }
}

void LinkLayer::reconnect(AssociationDriver& association) {
  disconnect();
  sleeper().sleep_for(kReconnectWait);
  association.reset_association();
  connect(communication_mode_);
}

// A reply refused as stale or foreign (6) may be followed by the one we
// wait for: one more frame is read before giving up.
bool LinkLayer::check_association_reply(AssociationDriver& association, const std::vector<std::uint8_t>& reply) {
  try {
    return association.check_association_response(reply);
  } catch (const DlmsException& first) {
    if (first.code() != kInvalidCommandId) throw;
    try {
      return association.check_association_response(read_information_frame());
    } catch (...) {
      raise_first_unless_ending(first);
    }
  }
}

std::vector<std::uint8_t> LinkLayer::exchange_acting(const std::uint8_t* data, std::uint16_t length, bool unnumbered) {
  if (repeats_are_recognised(unnumbered)) return exchange(data, length, unnumbered);
  prepare_information_frame(data, length, unnumbered);
  log_.info("Writing information frame, attempt {}", 1);
  send_information_frame();
  log_.info("Reading information frame, attempt {}", 1);
  return read_information_frame();
}

std::vector<std::uint8_t> LinkLayer::exchange(const std::uint8_t* data, std::uint16_t length, bool unnumbered) {
  prepare_information_frame(data, length, unnumbered);
  return send_and_read({});
}

void LinkLayer::prepare_built(const RequestBuilder& build, bool unnumbered) {
  const std::vector<std::uint8_t> request = build();
  if (request.size() > UINT16_MAX) throw DlmsException(kInternalError);
  prepare_information_frame(request.data(), static_cast<std::uint16_t>(request.size()), unnumbered);
}

std::vector<std::uint8_t> LinkLayer::exchange_built(const RequestBuilder& build, bool unnumbered) {
  prepare_built(build, unnumbered);
  if (repeats_are_recognised(unnumbered)) return send_and_read({});
  return send_and_read([&] { prepare_built(build, unnumbered); });
}

std::vector<std::uint8_t> LinkLayer::send_and_read(const std::function<void()>& prepare_again) {
  std::uint16_t failures = 0;
  for (int attempt = 1;; ++attempt) {
    const bool last_attempt = attempt >= kMaxExchangeAttempts;
    try {
      if (attempt > 1 && prepare_again) prepare_again();
      log_.info("Writing information frame, attempt {}", attempt);
      send_information_frame();
      log_.info("Reading information frame, attempt {}", attempt);
      return read_information_frame();
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      log_.info("Timeout while reading information frame, attempt {}", attempt);
      if (failures == retries_) {
        log_.info("Maximum number of retries reached, throwing exception");
        throw;
      }
      if (last_attempt) throw;
    } catch (const sdk::phy::PhyExceptionOpenError&) {
      if (last_attempt) throw;
      sleeper().sleep_for(kTransportRetryWait);
    } catch (const sdk::phy::PhyTcpExceptionSocketIsClosed&) {
      if (last_attempt) throw;
      sleeper().sleep_for(kTransportRetryWait);
    }
    ++failures;
  }
}

}  // namespace sdk::dlms::link_layer
