#pragma once
// The transport interface every protocol layer talks to, with the listener
// that sees each block of traffic and the callbacks that report cancellation.
#include <cstdint>
#include <string>
#include <utility>

#include "phy/phy_serial_config.h"

namespace sdk::phy {

// Code of a transport kind; settings records keep it as a plain int32 so that
// an out-of-range value can be represented and refused.
enum PhyKind : std::int32_t {
  PHY_KIND_SERIAL = 0,
  PHY_KIND_TCP = 1,
  PHY_KIND_UDP = 2,
  PHY_KIND_GRPC = 3,
};

// Receives every block of bytes a transport sends or receives, raw.
// A count of 0 is possible (a write that sent nothing).
class PhyListener {
 public:
  virtual ~PhyListener() = default;
  virtual void on_rx(const std::uint8_t* bytes, std::uint32_t count) = 0;
  virtual void on_tx(const std::uint8_t* bytes, std::uint32_t count) = 0;
};

class PhyListenerEmpty : public PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t) override {}
  void on_tx(const std::uint8_t*, std::uint32_t) override {}
};

// Asked by transports before they wait on the link: returns false while the
// caller's work goes on, raises PhyExceptionCancelled once it was cancelled.
class PhyCallbacks {
 public:
  virtual ~PhyCallbacks() = default;
  virtual bool check_cancelled() = 0;
};

class Phy {
 public:
  Phy(std::int32_t kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  virtual ~Phy() = default;
  Phy(const Phy&) = delete;
  Phy& operator=(const Phy&) = delete;

  // Sends the bytes; returns how many went out (may be fewer than length).
  virtual std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) = 0;
  // Stores at most count bytes at the start of buffer; raises
  // PhyExceptionTimeout when nothing arrived in time.
  virtual std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) = 0;
  // Applies line settings to a serial line; other transports ignore them.
  virtual void configure(const PhySerialConfig& settings) = 0;

  std::int32_t kind() const { return kind_; }
  const std::string& name() const { return name_; }

 private:
  std::int32_t kind_;
  std::string name_;
};

}  // namespace sdk::phy
