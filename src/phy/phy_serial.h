#pragma once
// Transport over a local serial port.
#include <memory>

#include "phy/phy.h"
#include "phy/serial_port.h"

namespace sdk::phy {

class PhySerial : public Phy {
 public:
  // Leaves the port closed; make_phy_serial opens it.
  PhySerial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
            std::shared_ptr<PhyCallbacks> callbacks, std::unique_ptr<SerialPort> port);
  ~PhySerial() override;

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  void configure(const PhySerialConfig& settings) override;

  // Opens (or re-opens) the port with settings; false when that failed.
  // Settings outside their tables raise their PhyExceptionInvalid* class.
  bool open(const PhySerialConfig& settings);

  // Settings a re-opening uses: those last applied to the line.
  const PhySerialConfig& stored_settings() const { return settings_; }

 private:
  // The settings' codes in the library's values.
  struct LineSettings {
    std::uint32_t baudrate;
    int bytesize, parity, stopbits, flowcontrol;
  };
  // Raises the PhyExceptionInvalid* class of the first setting outside its table.
  static LineSettings line_settings_of(const PhySerialConfig& settings);

  void reopen_if_needed();
  void apply_line_settings(const LineSettings& line);
  std::size_t write_piece(const std::uint8_t* bytes, std::size_t length);

  PhySerialConfig settings_;
  std::shared_ptr<PhyListener> listener_;
  std::shared_ptr<PhyCallbacks> callbacks_;
  std::unique_ptr<SerialPort> port_;
  bool reopen_needed_ = false;
};

// Opens the named port; raises PhyExceptionOpenError when it cannot.
std::unique_ptr<Phy> make_phy_serial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
                                     std::shared_ptr<PhyCallbacks> callbacks);
// The same over a port given by the caller.
std::unique_ptr<Phy> make_phy_serial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
                                     std::shared_ptr<PhyCallbacks> callbacks, std::unique_ptr<SerialPort> port);

// The time-out record as the port gets it: a read or write wait that the
// record leaves unlimited (both totals 0) is bounded, so that no call can
// hang on a silent or blocked line.
PhyTimeout bounded_timeout(const PhyTimeout& timeout, std::uint32_t baudrate);

// Library values for the settings' codes; a code outside its list raises the
// setting's PhyExceptionInvalid* class.
int library_bytesize(std::int32_t code);
int library_parity(std::int32_t code);
int library_stopbits(std::int32_t code);
int library_flowcontrol(std::int32_t code);

}  // namespace sdk::phy
