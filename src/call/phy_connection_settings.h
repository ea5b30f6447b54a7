#pragma once
// A request's PHY parameters, merged over the handler's serial defaults, as a
// settings record, and the factory that opens the transport it names.
#include <cstdint>
#include <memory>

#include "phy/phy.h"
#include "phy/phy_layer_messages.pb.h"
#include "phy/phy_serial_config.h"
#include "phy/phy_settings.h"

namespace tvx::phy {

using sdk::phy::PhyRemoteSettings;
using sdk::phy::PhySerialConfig;
using sdk::phy::PhyTcpSettings;
using sdk::phy::PhyUdpSettings;

// The local PHY service: loopback, so a serial line held on this machine is
// never reached over the network.
inline constexpr const char* local_phy_service_host = "127.0.0.1";
inline constexpr std::int32_t local_phy_service_port = 5775;
// TCP reads wait this long and take the first burst that arrived.
inline constexpr std::int32_t tcp_read_window_ms = 200;

// Only the part that belongs to `kind` is meaningful.
struct PhyConnectionSettings {
  PhyConnectionSettings() = default;
  // A serial record made directly from serial settings.
  explicit PhyConnectionSettings(const PhySerialConfig& serial_settings)
      : kind(sdk::phy::PHY_KIND_SERIAL), serial(serial_settings) {}

  std::int32_t kind = sdk::phy::PHY_KIND_SERIAL;
  PhySerialConfig serial;
  PhyTcpSettings tcp;
  PhyUdpSettings udp;
  PhyRemoteSettings remote;
};

// Raises PhyExceptionUnknownPhy when the parameters name no transport (a
// request without PHY parameters passes the empty default instance).
PhyConnectionSettings to_phy_connection_settings(const tvx::PhyLayerParams& params, const PhySerialConfig& defaults);

// Opens the transport of the record's kind, owned by the caller; raises
// PhyExceptionUnknownPhy for a kind outside 0 to 3 and passes the
// transports' own failures unchanged.
std::unique_ptr<sdk::phy::Phy> make_phy(const PhyConnectionSettings& settings,
                                        std::shared_ptr<sdk::phy::PhyListener> listener,
                                        std::shared_ptr<sdk::phy::PhyCallbacks> callbacks);

}  // namespace tvx::phy
