#pragma once
// Transport over a serial line held by the local PHY service, reached as a
// gRPC client: one unary call per write, read and change of settings.
#include <memory>
#include <string>

#include "phy/phy.h"
#include "phy/phy_settings.h"

namespace tvx::phy {

class PhyGrpcClient : public sdk::phy::Phy {
 public:
  // Creating the channel does not wait for the service.
  PhyGrpcClient(const sdk::phy::PhyRemoteSettings& settings, std::shared_ptr<sdk::phy::PhyListener> listener,
                std::shared_ptr<sdk::phy::PhyCallbacks> callbacks);
  ~PhyGrpcClient() override;

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  // Sends the line settings (not the time-outs) to the service.
  void configure(const sdk::phy::PhySerialConfig& settings) override;

 private:
  struct Channel;
  std::unique_ptr<Channel> channel_;
  std::shared_ptr<sdk::phy::PhyListener> listener_;
  std::shared_ptr<sdk::phy::PhyCallbacks> callbacks_;
};

// Creates the client and sends it the serial settings; raises the transport's
// open or time-out exception when the service does not take them.
std::unique_ptr<sdk::phy::Phy> make_phy_grpc_client(const sdk::phy::PhyRemoteSettings& remote,
                                                    const sdk::phy::PhySerialConfig& serial,
                                                    std::shared_ptr<sdk::phy::PhyListener> listener,
                                                    std::shared_ptr<sdk::phy::PhyCallbacks> callbacks);

}  // namespace tvx::phy
