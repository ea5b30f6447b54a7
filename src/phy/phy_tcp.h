#pragma once
// Transport over a TCP client connection. The socket library stays inside the
// transport's source: includers see only the factory.
#include <memory>

#include "phy/phy.h"
#include "phy/phy_settings.h"

namespace sdk::phy {

// Resolves the host (bounded by the connection time-out) and connects; the
// transport's failures are the PhyTcpException classes of phy_exceptions.h.
std::unique_ptr<Phy> make_phy_tcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks);

}  // namespace sdk::phy
