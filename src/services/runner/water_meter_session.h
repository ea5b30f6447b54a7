#pragma once
// Session kind of the runner: the residential water meter's Jvg and Vrk
// settings of one call, taken from the request after the transport is open,
// over which the family builds its device service or a bare Vrk client.
#include <string>

#include "common/gateway_ssh.h"
#include "jvg/jvg_client.h"
#include "phy/phy_layer_messages.pb.h"
#include "protocols/jvg_water_meter_messages.pb.h"
#include "services/runner/rpc_runner.h"
#include "vrk/vrk_client.h"

namespace tvx::runner {

// The key of authenticated commands when a request names none: 64 zero
// bytes, as 128 hexadecimal digits. Never logged.
sdk::common::SecretText default_water_meter_hmac_key();

class WaterMeterSession {
 public:
  struct Options {
    // The request's meter settings and PHY parameters; null reads as the
    // default instance.
    const tvx::JvgWaterMeterInfo* meter = nullptr;
    const tvx::PhyLayerParams* phy = nullptr;
    sdk::common::SecretText default_hmac = default_water_meter_hmac_key();
  };

  // Meter number, then password, of the Jvg settings first (so a wrong
  // length is a Jvg reason), then the Vrk settings with the retries, the
  // request's time-out and the HMAC key. Retries outside 0 to 255 raise
  // InvalidUInt8ArgumentException, a time-out outside 0 to 65535
  // InvalidUInt16ArgumentException.
  WaterMeterSession(CallEdge& edge, const Options& options);
  WaterMeterSession(const WaterMeterSession&) = delete;
  WaterMeterSession& operator=(const WaterMeterSession&) = delete;

  sdk::phy::Phy& phy() { return phy_; }
  const sdk::jvg_water_meter::JvgMeterSettings& jvg() const { return jvg_; }
  const sdk::vrk::VrkMeterSettings& vrk() const { return vrk_; }

 private:
  sdk::phy::Phy& phy_;
  sdk::jvg_water_meter::JvgMeterSettings jvg_;
  sdk::vrk::VrkMeterSettings vrk_;
};

}  // namespace tvx::runner
