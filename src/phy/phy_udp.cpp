#include "phy/phy_udp.h"

#include "phy/phy_exceptions.h"

namespace sdk::phy {

PhyUdp::PhyUdp(std::shared_ptr<PhyListener> listener, std::shared_ptr<PhyCallbacks> callbacks)
    : Phy(PHY_KIND_UDP, ""), listener_(std::move(listener)), callbacks_(std::move(callbacks)) {}

std::uint32_t PhyUdp::write(const std::uint8_t*, std::uint32_t) {
  throw PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket();
}

std::uint32_t PhyUdp::read(std::uint8_t*, std::uint32_t) {
  throw PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket();
}

std::unique_ptr<Phy> make_phy_udp(const PhyUdpSettings&, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks) {
  return std::make_unique<PhyUdp>(std::move(listener), std::move(callbacks));
}

}  // namespace sdk::phy
