#pragma once
// UDP placeholder: no request selects it. Rather than pretend a datagram went
// out or came back, its write and read raise "not supported".
#include <memory>

#include "phy/phy.h"
#include "phy/phy_settings.h"

namespace sdk::phy {

class PhyUdp : public Phy {
 public:
  PhyUdp(std::shared_ptr<PhyListener> listener, std::shared_ptr<PhyCallbacks> callbacks);

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  void configure(const PhySerialConfig&) override {}

 private:
  std::shared_ptr<PhyListener> listener_;
  std::shared_ptr<PhyCallbacks> callbacks_;
};

std::unique_ptr<Phy> make_phy_udp(const PhyUdpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks);

}  // namespace sdk::phy
