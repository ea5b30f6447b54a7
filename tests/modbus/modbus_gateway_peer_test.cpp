// The gateway operations end to end: TCP readings and writes against the
// libmodbus TCP slave; the RTU metering reading and remote controls over the
// same TCP connection, and the device's faults, against our simulator.
#include <gtest/gtest.h>

#include <cstring>

#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_meter.h"
#include "peers.h"
#include "phy/phy_exceptions.h"

using namespace sdk::modbus;
using namespace modbus_test;
using sdk::gateway::GatewayMeter;

namespace {

std::string floats_hex(std::initializer_list<float> values) {
  std::string out;
  for (float f : values) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    char text[9];
    std::snprintf(text, sizeof text, "%08X", bits);
    out += text;
  }
  return out;
}

float as_float(const ModbusValue& v) { return std::get<float>(v.value); }

template <std::size_t N>
std::vector<std::size_t> set_flags(const std::array<std::uint8_t, N>& flags) {
  std::vector<std::size_t> set;
  for (std::size_t i = 0; i < N; ++i) {
    if (flags[i]) set.push_back(i);
  }
  return set;
}

// 32 zero floats with some set: the recloser's register block.
std::string recloser_block(std::initializer_list<std::pair<std::size_t, float>> values) {
  std::vector<float> floats(32, 0.0f);
  for (const auto& v : values) floats[v.first] = v.second;
  std::string out;
  for (float f : floats) out += floats_hex({f});
  return out;
}

class GatewayLibmodbus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(peer->ready().empty());
    phy = tcp_to(*peer, 100);
  }

  std::unique_ptr<SimProcess> peer = libmodbus_peer({
      "--tcp",
      "--unit",
      "5",
      "--set",
      "input:0=0100000008000000",  // flag 7 and flag 32
      "--set",
      "input:192=0820000000000040",  // recloser 3: flags 0 and 43, bit 5 of b1 none
      "--set",
      "inreg:64=" + recloser_block({{0, 12.5f}, {3, 80.0f}, {10, 24.5f}, {12, 7.9f}, {21, 300.0f}, {23, 3.0f}}),
      "--set",
      "inreg:688=0002001100220000000000000000000000000000"
      "0ABC",
      "--set",
      "holding:0=" + floats_hex({100.0f, 10.5f, 20.0f, 30.0f, 40.0f, 7.0f, 0.0f, 14.0f, 2.5f}),
  });
  std::unique_ptr<sdk::phy::Phy> phy;
};

TEST_F(GatewayLibmodbus, InputFlagsTakeTheirBitsHighBitFirst) {
  ModbusSerializer serializer(5, *phy);
  GatewayMeter meter(serializer);
  EXPECT_EQ(set_flags(meter.get_gateway_input_status().flags), (std::vector<std::size_t>{7, 32}));
  EXPECT_EQ(set_flags(meter.get_recloser_input_status(2).flags), (std::vector<std::size_t>{0, 43}));
  // Recloser 3's block starts at input 192.
  EXPECT_TRUE(peer->saw("EVENT request 000100000006050200C00040"));
}

TEST_F(GatewayLibmodbus, RecloserMeteringAndDeviceList) {
  ModbusSerializer serializer(5, *phy);
  GatewayMeter meter(serializer);
  const auto m = meter.get_recloser_metering_status(0);
  EXPECT_FLOAT_EQ(as_float(m.metering_current), 12.5f);
  EXPECT_EQ(m.metering_current.unit, kUnitAmpere);
  EXPECT_FLOAT_EQ(as_float(m.remaining_contact_wear), 80.0f);
  EXPECT_EQ(m.remaining_contact_wear.unit, kUnitPercent);
  EXPECT_FLOAT_EQ(as_float(m.battery_voltage), 24.5f);
  EXPECT_EQ(m.battery_voltage.unit, kUnitVolt);
  EXPECT_FLOAT_EQ(as_float(m.fault_tripping_current), 300.0f);
  EXPECT_EQ(m.recloser_opening_times, 7);  // 7.9 truncated
  EXPECT_EQ(m.experiment_target_times, 3);
  EXPECT_EQ(m.recloser_closing_times, 0);
  // A counter no 16-bit count can hold is a bad reply, never a wrapped value.
  peer->ask("SET inreg:88=" + floats_hex({-5.0f}), "OK");
  EXPECT_THROW(meter.get_recloser_metering_status(0), ModbusInvalidReplyException);

  const auto list = meter.get_device_info();
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.devices, (std::vector<std::uint16_t>{0x0011, 0x0022}));
  EXPECT_EQ(list.last_word, 0x0ABC);  // register 698

  // A count the registers cannot hold is a bad reply, not a read past them.
  peer->ask("SET inreg:688=000B", "OK");
  EXPECT_THROW(meter.get_device_info(), ModbusInvalidReplyException);
}

TEST_F(GatewayLibmodbus, BatterySettingsReadWriteAndReset) {
  ModbusSerializer serializer(5, *phy);
  GatewayMeter meter(serializer);
  const auto s = meter.get_battery_setting();
  EXPECT_FLOAT_EQ(as_float(s.capacity), 100.0f);
  EXPECT_EQ(s.capacity.unit, kUnitAmpereHour);
  EXPECT_FLOAT_EQ(as_float(s.cut_off_voltage), 10.5f);
  EXPECT_FLOAT_EQ(as_float(s.alarm_threshold), 20.0f);
  EXPECT_FLOAT_EQ(as_float(s.battery_margin), 30.0f);
  EXPECT_FLOAT_EQ(as_float(s.health_threshold), 40.0f);
  EXPECT_EQ(s.health_threshold.unit, kUnitPercent);
  EXPECT_FLOAT_EQ(as_float(s.activation_cycle), 7.0f);
  EXPECT_EQ(s.activation_cycle.unit, kUnitDays);
  EXPECT_EQ(s.auto_activation, 0);  // the device holds 0.0: not set
  EXPECT_FLOAT_EQ(as_float(s.charging_interval), 14.0f);
  EXPECT_FLOAT_EQ(as_float(s.tail_current_interval), 2.5f);
  EXPECT_EQ(s.tail_current_interval.unit, kUnitHour);

  sdk::gateway::BatterySettings w;
  w.capacity.value = 1.0f;
  w.cut_off_voltage.value = 2.0f;
  w.alarm_threshold.value = 3.0f;
  w.battery_margin.value = 4.0f;
  w.health_threshold.value = 5.0f;
  w.activation_cycle.value = 6.0f;
  w.auto_activation = 1;
  w.charging_interval.value = 8.0f;
  w.tail_current_interval.value = 9.0f;
  EXPECT_EQ(meter.set_battery_setting(w), 1);  // the echoed transaction identifier
  EXPECT_EQ(peer->ask("GET holding:0:18", "VALUE"),
            "VALUE " + floats_hex({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 1.0f, 8.0f, 9.0f}));
  // One encoding both ways: the flag written as 1.0 reads back as set, and a
  // value that is neither 0.0 nor 1.0 as neither.
  EXPECT_EQ(meter.get_battery_setting().auto_activation, 1);
  peer->ask("SET holding:12=40000000", "OK");
  EXPECT_EQ(meter.get_battery_setting().auto_activation, 2);
  EXPECT_EQ(meter.exec_reset_battery_setting(), 1);
  EXPECT_EQ(peer->ask("GET holding:18:2", "VALUE"), "VALUE 3F800000");
}

TEST_F(GatewayLibmodbus, BatteryCoilsAreSwitchedOn) {
  ModbusSerializer serializer(5, *phy);
  GatewayMeter meter(serializer);
  struct Coil {
    std::uint16_t (GatewayMeter::*command)();
    int coil;
  };
  const Coil coils[] = {
      {&GatewayMeter::set_stop_battery_activation, 10},
      {&GatewayMeter::reset_stop_battery_activation, 11},
      {&GatewayMeter::set_stop_battery_discharge, 12},
      {&GatewayMeter::reset_stop_battery_discharge, 13},
      {&GatewayMeter::set_battery_activation, 14},
      {&GatewayMeter::reset_battery_activation, 15},
      {&GatewayMeter::set_battery_life, 8},
      {&GatewayMeter::reset_battery_life, 9},
  };
  for (const auto& c : coils) {
    const std::string where = "GET coil:" + std::to_string(c.coil) + ":1";
    EXPECT_EQ(peer->ask(where, "VALUE"), "VALUE 00") << c.coil;
    EXPECT_EQ((meter.*c.command)(), kCoilOn) << c.coil;
    EXPECT_EQ(peer->ask(where, "VALUE"), "VALUE 01") << c.coil;
  }
}

// ---- RTU framing over TCP and the device's faults: our simulator ----

class GatewaySim : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(sim->ready().empty());
    phy = tcp_to(*sim, 100);
  }

  std::unique_ptr<SimProcess> sim = modbus_sim({
      "--tcp", "--unit", "9",
      // minute 30, hour 12; battery 12.5 V, capacitor 3.25 V; longitude,
      // latitude; discharge durations 7300 s and 61 s.
      "--set", "inreg:0=1E0C" + floats_hex({12.5f, 3.25f}) + "123456781C84003D", "--set",
      "input:128=0800000000000000",  // recloser 2: flag 0
  });
  std::unique_ptr<sdk::phy::Phy> phy;
};

TEST_F(GatewaySim, MeteringStatusAsksForTheRegistersItDecodes) {
  ModbusSerializer serializer(9, *phy);
  GatewayMeter meter(serializer);
  const auto m = meter.get_gateway_metering_status();
  EXPECT_EQ(m.minute, 30);
  EXPECT_EQ(m.hour, 12);
  EXPECT_FLOAT_EQ(as_float(m.battery_voltage), 12.5f);
  EXPECT_EQ(m.battery_voltage.unit, kUnitVolt);
  EXPECT_FLOAT_EQ(as_float(m.capacitor_voltage), 3.25f);
  EXPECT_EQ(m.longitude, 0x1234);
  EXPECT_EQ(m.latitude, 0x5678);
  EXPECT_EQ(m.maximum_discharge_duration.value, ModbusNumber{std::uint16_t{2}});
  EXPECT_EQ(m.maximum_discharge_duration.unit, kUnitHour);
  EXPECT_EQ(m.current_discharge_duration.value, ModbusNumber{std::uint16_t{1}});
  EXPECT_EQ(m.current_discharge_duration.unit, kUnitMinute);
  EXPECT_TRUE(sim->saw("EVENT request framing=rtu hex=090400000009"));
}

TEST_F(GatewaySim, RemoteControlsSwitchTheirCoilThenReadTheRecloser) {
  ModbusSerializer serializer(9, *phy);
  GatewayMeter meter(serializer);
  using Command = sdk::gateway::RecloserInputFlags (GatewayMeter::*)(std::uint16_t);
  struct Control {
    Command command;
    int coil;
  };
  const Control controls[] = {
      {&GatewayMeter::exec_recloser_reclosing_opening, 67},
      {&GatewayMeter::exec_recloser_reclosing_close, 66},
      {&GatewayMeter::exec_recloser_control_on, 69},
      {&GatewayMeter::exec_recloser_control_off, 68},
      {&GatewayMeter::exec_recloser_signal_reset_alarms_on, 71},
      {&GatewayMeter::exec_recloser_signal_reset_alarms_off, 70},
      {&GatewayMeter::exec_recloser_battery_charging_activate, 79},
      {&GatewayMeter::exec_recloser_battery_charging_deactivate, 78},
      {&GatewayMeter::exec_recloser_control_module_reboot_on, 75},
      {&GatewayMeter::exec_recloser_control_module_reboot_off, 74},
  };
  for (const auto& c : controls) {
    const auto flags = (meter.*c.command)(1);
    EXPECT_EQ(set_flags(flags.flags), std::vector<std::size_t>{0}) << c.coil;
    EXPECT_EQ(sim->ask("GET coil:" + std::to_string(c.coil) + ":1", "VALUE"), "VALUE 01") << c.coil;
  }
}

TEST_F(GatewaySim, ARefusedRemoteControlRaisesItsExceptionAndReadsNoStatus) {
  ModbusSerializer serializer(9, *phy);
  GatewayMeter meter(serializer);
  sim->ask("FAULT refuse:on=5,count=1", "OK");
  const std::size_t before = requests_seen(*sim);
  EXPECT_THROW(meter.exec_recloser_reclosing_opening(0), ModbusErrorRecloserCannotOpen);
  EXPECT_EQ(requests_seen(*sim), before + 1);
  sim->ask("FAULT refuse:on=5,count=1", "OK");
  EXPECT_THROW(meter.exec_recloser_battery_charging_deactivate(0), ModbusErrorRecloserCommandBatteryNotChargeFail);
  sim->ask("FAULT refuse:on=5,count=1", "OK");
  EXPECT_THROW(meter.set_battery_life(), ModbusErrorWriteNotConfirmedException);
}

TEST_F(GatewaySim, DeviceFaultsEndInTheirErrors) {
  ModbusSerializer serializer(9, *phy);
  GatewayMeter meter(serializer);
  struct Case {
    const char* fault;
    std::function<void()> expect;
  };
  auto metering = [&] { meter.get_gateway_metering_status(); };
  auto inputs = [&] { meter.get_recloser_input_status(1); };
  const Case cases[] = {
      {"exception:on=4,code=4,count=1", [&] { EXPECT_THROW(metering(), ModbusExceptionReply); }},
      {"exception:on=2,code=2,count=1", [&] { EXPECT_THROW(inputs(), ModbusInvalidFunctionCodeException); }},
      {"wrong_unit:count=1", [&] { EXPECT_THROW(metering(), ModbusInvalidAddressException); }},
      {"wrong_unit:count=1", [&] { EXPECT_THROW(inputs(), ModbusInvalidAddressException); }},
      {"bad_crc:count=1", [&] { EXPECT_THROW(metering(), ModbusInvalidCRCException); }},
      {"short:drop=2,count=1", [&] { EXPECT_THROW(metering(), sdk::phy::PhyExceptionTimeout); }},
      {"split:at=4,gap_ms=150,count=1", [&] { EXPECT_EQ(meter.get_gateway_metering_status().minute, 30); }},
      {"split:at=8,gap_ms=150,count=1",
       [&] { EXPECT_EQ(set_flags(meter.get_recloser_input_status(1).flags).size(), 1u); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_EQ(sim->ask(std::string("FAULT ") + c.fault, "OK"), "OK");
    c.expect();
    sim->ask("CLEAR", "OK");
  }
  // The link is still usable after every fault.
  EXPECT_EQ(meter.get_gateway_metering_status().hour, 12);
}

// Each look at the clock is a second later, so that a read window passes
// after a few reads of the real transport.
class SecondPerLook : public sdk::utils::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_ += std::chrono::seconds(1); }

 private:
  std::chrono::steady_clock::time_point now_{};
};

TEST_F(GatewaySim, ATcpReadLostToSilenceIsSentAgain) {
  SecondPerLook clock;
  ModbusSerializer serializer(9, *phy, clock);
  GatewayMeter meter(serializer);
  sim->ask("FAULT silence:on=2,count=1", "OK");
  EXPECT_EQ(set_flags(meter.get_recloser_input_status(1).flags), std::vector<std::size_t>{0});
  EXPECT_EQ(serializer.tries(), 2);
  EXPECT_EQ(requests_seen(*sim), 2u);
}

}  // namespace
