#include "services/runner/jvd_link.h"

#include <string>

namespace tvx::runner {

namespace {

constexpr std::int32_t kLowestDestination = 17;
constexpr std::int32_t kHighestDestination = 0xFFFE;
constexpr std::int32_t kByteMax = 0xFF;

std::uint8_t link_byte(std::int32_t value, const char* field, bool enforce_minimums) {
  if (value < 0 || value > kByteMax) throw JvdLinkValueOutOfRange(std::string(field) + " must be 0 to 255");
  if (enforce_minimums && value < kJvdMinimumRetriesAndTimeout) value = kJvdMinimumRetriesAndTimeout;
  return static_cast<std::uint8_t>(value);
}

}  // namespace

JvdClientSettings make_jvd_client_settings(const JvdRequestLink& link) {
  JvdClientSettings settings;
  settings.source_address = link.source_address;
  settings.timeout = kJvdDefaultTimeoutSeconds;
  if (link.destination_address < kLowestDestination || link.destination_address > kHighestDestination) {
    throw sdk::jvd::JvdErrorDestinationAddressOutOfRangeException();
  }
  settings.set_destination_address(static_cast<std::uint16_t>(link.destination_address));
  if (link.number_of_retries) {
    settings.number_of_retries = link_byte(*link.number_of_retries, "number_of_retries", link.enforce_minimums);
  }
  if (link.timeout_in_seconds != 0) {
    settings.timeout = link_byte(link.timeout_in_seconds, "timeout_in_seconds", link.enforce_minimums);
  }
  return settings;
}

JvdLink::JvdLink(CallEdge& edge, const Options& options)
    : phy_(*edge.phy), settings_(options.settings ? options.settings() : JvdClientSettings{}) {}

}  // namespace tvx::runner
