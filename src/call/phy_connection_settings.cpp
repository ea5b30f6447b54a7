#include "call/phy_connection_settings.h"

#include <algorithm>
#include <limits>
#include <string>

#include "call/phy_serial_params.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_grpc_client.h"
#include "phy/phy_serial.h"
#include "phy/phy_tcp.h"
#include "phy/phy_udp.h"

namespace tvx::phy {
namespace {

// Bare names such as com3 are upper-cased; a device path is the system's own
// name for the port and is kept as given.
std::string port_name_of(const std::string& requested) {
  if (!requested.empty() && requested.front() == '/') return requested;
  std::string name = requested;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  return name;
}

void apply_present_fields(const tvx::PhySerialParams& params, PhySerialConfig& serial) {
  if (params.has_baudrate()) serial.baudrate = sdk::phy::baudrate_from_proto(params.baudrate());
  if (params.has_bytesize()) {
    serial.bytesize = sdk::phy::bytesize_code_from_proto(params.bytesize());
  }
  if (params.has_parity()) serial.parity = sdk::phy::parity_code_from_proto(params.parity());
  if (params.has_stopbits()) serial.stopbits = sdk::phy::stopbits_code_from_proto(params.stopbits());
  if (params.has_flowcontrol()) {
    serial.flowcontrol = sdk::phy::flowcontrol_code_from_proto(params.flowcontrol());
  }
}

// The request's time-out bounds the connection attempt and each call to the
// local PHY service; 0 leaves the transports' own defaults.
std::int32_t request_timeout_ms(const tvx::PhyLayerParams& params) {
  if (!params.has_timeout_in_seconds() || params.timeout_in_seconds() <= 0) return 0;
  const std::int64_t ms = static_cast<std::int64_t>(params.timeout_in_seconds()) * 1000;
  return static_cast<std::int32_t>(std::min<std::int64_t>(ms, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PhyConnectionSettings to_phy_connection_settings(const tvx::PhyLayerParams& params, const PhySerialConfig& defaults) {
  PhyConnectionSettings settings;
  const std::int32_t timeout_ms = request_timeout_ms(params);
  switch (params.params_case()) {
    case tvx::PhyLayerParams::kSerial:
      settings.kind = sdk::phy::PHY_KIND_SERIAL;
      settings.serial = defaults;
      settings.serial.port_name = port_name_of(params.serial().portname());
      if (params.serial().has_params()) apply_present_fields(params.serial().params(), settings.serial);
      return settings;
    case tvx::PhyLayerParams::kTcp:
      settings.kind = sdk::phy::PHY_KIND_TCP;
      settings.tcp.host = params.tcp().ip();
      settings.tcp.port = params.tcp().portnumber();
      settings.tcp.read_window_ms = tcp_read_window_ms;
      if (timeout_ms > 0) settings.tcp.connect_timeout_ms = timeout_ms;
      return settings;
    case tvx::PhyLayerParams::kPhyGrpc:
      settings.kind = sdk::phy::PHY_KIND_GRPC;
      settings.serial = defaults;
      settings.remote.host = local_phy_service_host;
      settings.remote.port = local_phy_service_port;
      if (timeout_ms > 0) settings.remote.call_timeout_ms = timeout_ms;
      return settings;
    case tvx::PhyLayerParams::PARAMS_NOT_SET:
      break;
  }
  throw PhyExceptionUnknownPhy();
}

std::unique_ptr<sdk::phy::Phy> make_phy(const PhyConnectionSettings& settings,
                                        std::shared_ptr<sdk::phy::PhyListener> listener,
                                        std::shared_ptr<sdk::phy::PhyCallbacks> callbacks) {
  switch (static_cast<std::uint32_t>(settings.kind)) {
    case sdk::phy::PHY_KIND_SERIAL:
      return sdk::phy::make_phy_serial(settings.serial, std::move(listener), std::move(callbacks));
    case sdk::phy::PHY_KIND_TCP:
      return sdk::phy::make_phy_tcp(settings.tcp, std::move(listener), std::move(callbacks));
    case sdk::phy::PHY_KIND_UDP:
      return sdk::phy::make_phy_udp(settings.udp, std::move(listener), std::move(callbacks));
    case sdk::phy::PHY_KIND_GRPC:
      return make_phy_grpc_client(settings.remote, settings.serial, std::move(listener), std::move(callbacks));
    default:
      throw PhyExceptionUnknownPhy();
  }
}

}  // namespace tvx::phy
