#pragma once
// Transport over a TCP client connection.
//
// Each transport owns its I/O context and runs it only inside its own
// operations, on the calling thread, so transports of concurrent calls never
// run, restart or cut short each other's work.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "phy/phy.h"
#include "phy/phy_settings.h"

namespace sdk::phy {

// Resolves host and port (decimal text) to endpoints, setting error on
// failure; it may block as long as the system's resolver does.
using HostResolver = std::function<std::vector<boost::asio::ip::tcp::endpoint>(
    const std::string& host, const std::string& port, boost::system::error_code& error)>;
HostResolver system_host_resolver();

class PhyTcp : public Phy {
 public:
  PhyTcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener, std::shared_ptr<PhyCallbacks> callbacks,
         HostResolver resolver = system_host_resolver());
  ~PhyTcp() override;

  // Resolves and connects within the settings' connection time-out: a name
  // resolution that hangs counts against it too.
  void connect();

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  // Waits up to the read window for the first bytes and returns as soon as
  // some arrived, with what the socket holds then (at most count bytes);
  // nothing within the window is a time-out.
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  void configure(const PhySerialConfig&) override {}

 private:
  boost::system::error_code try_connect(std::chrono::milliseconds deadline, boost::system::error_code& resolve_error);
  void reconnect();
  // Raises the mapped exception; returns when the error only needs a
  // reconnection (done here) or is not one of the mapped conditions.
  void handle_read_error(const boost::system::error_code& error);
  std::size_t write_all(const std::uint8_t* bytes, std::size_t length, boost::system::error_code& error);

  std::shared_ptr<PhyListener> listener_;
  std::shared_ptr<PhyCallbacks> callbacks_;
  std::int32_t port_;
  std::string host_;
  std::chrono::milliseconds read_window_;
  std::chrono::milliseconds connect_timeout_;  // also bounds each write
  HostResolver resolver_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
};

std::unique_ptr<Phy> make_phy_tcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks,
                                  HostResolver resolver = system_host_resolver());

}  // namespace sdk::phy
