#pragma once
// The TCP transport with another name resolver than the system's (tests give
// one that hangs). Includes the socket library: only the transport's source
// and its tests include this header.
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "phy/phy_tcp.h"

namespace sdk::phy {

// Resolves host and port (decimal text) to endpoints, setting error on
// failure; it may block as long as the system's resolver does.
using HostResolver = std::function<std::vector<boost::asio::ip::tcp::endpoint>(
    const std::string& host, const std::string& port, boost::system::error_code& error)>;
HostResolver system_host_resolver();

std::unique_ptr<Phy> make_phy_tcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks, HostResolver resolver);

}  // namespace sdk::phy
