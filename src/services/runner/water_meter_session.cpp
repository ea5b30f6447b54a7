#include "services/runner/water_meter_session.h"

#include <cstdint>

#include "utils/utils_exceptions.h"

namespace tvx::runner {

namespace {

// A request number that does not fit its setting is refused, never cut to
// its low bits.
std::uint8_t checked8(std::int32_t value) {
  if (value < 0 || value > 0xFF) throw sdk::utils::InvalidUInt8ArgumentException();
  return static_cast<std::uint8_t>(value);
}
std::uint16_t checked16(std::int32_t value) {
  if (value < 0 || value > 0xFFFF) throw sdk::utils::InvalidUInt16ArgumentException();
  return static_cast<std::uint16_t>(value);
}

}  // namespace

sdk::common::SecretText default_water_meter_hmac_key() {
  return sdk::common::SecretText(std::string(2 * sdk::vrk::kHmacPasswordBytes, '0'));
}

WaterMeterSession::WaterMeterSession(CallEdge& edge, const Options& options) : phy_(*edge.phy) {
  const tvx::JvgWaterMeterInfo& meter =
      options.meter != nullptr ? *options.meter : tvx::JvgWaterMeterInfo::default_instance();
  const tvx::PhyLayerParams& phy = options.phy != nullptr ? *options.phy : tvx::PhyLayerParams::default_instance();
  jvg_.set_meter_number(meter.meter_number());
  jvg_.set_password(meter.password());
  if (meter.has_number_of_retries()) jvg_.set_retries(checked8(meter.number_of_retries()));
  vrk_.set_meter_number(meter.meter_number());
  vrk_.set_password(meter.password());
  if (meter.has_number_of_retries()) vrk_.set_retries(checked8(meter.number_of_retries()));
  if (phy.has_timeout_in_seconds()) vrk_.set_timeout(checked16(phy.timeout_in_seconds()));
  vrk_.set_hmac_password(meter.has_hmac() ? meter.hmac() : options.default_hmac.reveal());
}

}  // namespace tvx::runner
