// libFuzzer target: the Modbus reply framers and checks on arbitrary bytes,
// the serializer's exchanges and the meter's decoders over a transport that
// delivers the input in chunks. A reply either raises or yields a reader over
// exactly the data the request asked for; no decoder reads past it.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "modbus/modbus_frame.h"
#include "modbus/modbus_meter.h"
#include "modbus/modbus_serializer.h"
#include "phy/phy_exceptions.h"

using namespace sdk::modbus;

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

class FuzzClock : public sdk::utils::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_; }
  void advance(std::chrono::milliseconds d) { now_ += d; }

 private:
  std::chrono::steady_clock::time_point now_{};
};

class FuzzSleeper : public sdk::utils::Sleeper {
 public:
  explicit FuzzSleeper(FuzzClock& clock) : clock_(clock) {}
  void sleep_for(std::chrono::milliseconds d) override { clock_.advance(d); }

 private:
  FuzzClock& clock_;
};

// Hands out the input `chunk` bytes per read; times out once it is spent.
class FuzzPhy : public sdk::phy::Phy {
 public:
  FuzzPhy(const std::uint8_t* data, std::size_t size, std::size_t chunk, FuzzClock& clock)
      : Phy(sdk::phy::PHY_KIND_TCP, "fuzz"), data_(data), size_(size), chunk_(chunk), clock_(clock) {}
  std::uint32_t write(const std::uint8_t*, std::uint32_t length) override { return length; }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (at_ == size_) {
      clock_.advance(std::chrono::milliseconds(1000));
      throw sdk::phy::PhyExceptionTimeout();
    }
    const std::size_t n = std::min({std::size_t{count}, chunk_, size_ - at_});
    std::copy(data_ + at_, data_ + at_ + n, buffer);
    at_ += n;
    return static_cast<std::uint32_t>(n);
  }
  void configure(const sdk::phy::PhySerialConfig&) override {}

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t chunk_;
  std::size_t at_ = 0;
  FuzzClock& clock_;
};

void scan_and_check(const std::uint8_t* data, std::size_t size, const ModbusFraming& framing) {
  const ModbusFrameScan scan = framing.scan(data, size);
  require(scan.wanted >= 1 && scan.consumed <= size);
  if (scan.status != ModbusScanStatus::frame) return;
  require(scan.start + scan.size <= size && scan.size <= kModbusAreaBytes);
  // An exact copy, so that a read past the frame is caught.
  auto frame = std::make_unique<std::uint8_t[]>(scan.size);
  std::copy(data + scan.start, data + scan.start + scan.size, frame.get());
  for (std::uint8_t function : {kReadDiscreteInputs, kReadHoldingRegisters, kWriteSingleCoil, kWriteMeterRegisters}) {
    const ModbusExpectation expected{1, function, read_reply_data_bytes(function, 2)};
    framing.check(frame.get(), scan.size, expected);
  }
}

void exchange(const std::uint8_t* data, std::size_t size, std::uint8_t control) {
  FuzzClock clock;
  FuzzSleeper sleeper(clock);
  FuzzPhy phy(data, size, 1 + (control >> 2 & 7), clock);
  ModbusSerializer serializer(1, phy, clock, sleeper);
  try {
    switch (control & 3) {
      case 0:
        require(serializer.read_rtu_at(kReadInputRegisters, 0, 9).remaining() == 18);
        break;
      case 1:
        require(serializer.read_tcp_at(kReadHoldingRegisters, 0, 20).remaining() == 49);
        break;
      case 2:
        require(serializer.read_tcp_at(kReadDiscreteInputs, 64, 64).remaining() == 17);
        break;
      default:
        require(serializer.write_rtu(kWriteSingleCoil, 67, [](ModbusSerializer& s) { s.put_u16_be(kCoilOn); })
                    .remaining() == 6);
        break;
    }
  } catch (const std::exception&) {
  }
}

// One meter operation, chosen by the control byte, decoding whatever reply
// the input makes.
void meter_operation(const std::uint8_t* data, std::size_t size, std::uint8_t control) {
  FuzzClock clock;
  FuzzSleeper sleeper(clock);
  FuzzPhy phy(data, size, 1 + (control & 7), clock);
  ModbusSerializer serializer(1, phy, clock, sleeper);
  ModbusMeter meter(serializer);
  try {
    switch (control >> 3 & 15) {
      case 0:
        meter.get_gateway_input_status();
        break;
      case 1:
        meter.get_recloser_input_status(8);
        break;
      case 2:
        meter.get_gateway_metering_status();
        break;
      case 3:
        meter.get_recloser_metering_status(0);
        break;
      case 4:
        meter.exec_recloser_reclosing_opening(1);
        break;
      case 5:
        meter.get_device_info();
        break;
      case 6:
        meter.get_battery_setting();
        break;
      case 7:
        meter.set_battery_setting({});
        break;
      case 8:
        meter.set_battery_life();
        break;
      case 9:
        meter.get_meter_number();
        break;
      case 10:
        meter.get_forward_flow();
        break;
      case 11:
        meter.get_water_meter_voltage();
        break;
      case 12:
        meter.set_coefficient(1.5f);
        break;
      default:
        meter.get_water_temperature();
        break;
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 2 * kModbusAreaBytes) return 0;
  scan_and_check(data + 1, size - 1, kRtuFraming);
  scan_and_check(data + 1, size - 1, kTcpFraming);
  exchange(data + 1, size - 1, data[0]);
  meter_operation(data + 1, size - 1, data[0]);
  return 0;
}
