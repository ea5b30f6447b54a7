// The Modbus meter end to end over real transports: the water-meter and
// gateway operations against the libmodbus slave (RTU on a pseudo-terminal,
// TCP on loopback) with the values the test set in the slave, and the
// meter's own write function, RTU framing over TCP and the device's faults
// against our simulator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_meter.h"
#include "peers.h"
#include "phy/phy_exceptions.h"

using namespace sdk::modbus;
using namespace modbus_test;

namespace {

float as_float(const ModbusValue& v) { return std::get<float>(v.value); }

// ---- water meter over RTU: the libmodbus slave on a pseudo-terminal ----

TEST(ModbusWaterMeterLibmodbus, EveryReadingDecodesTheSlavesRegisters) {
  auto peer = libmodbus_peer({"--rtu",
                              "--unit",
                              "7",
                              "--set",
                              "holding:0=0000000C0000C350",  // forward flow 03h: 12 + 0.5
                              "--set",
                              "holding:4=0000000200003A98",  // reverse flow 03h: 2 + 0.15
                              "--set",
                              "holding:8=000004D2",  // instantaneous flow 03h
                              "--set",
                              "holding:10=5BA0",  // voltage 03h: 234.56
                              "--set",
                              "holding:11=0123",  // pressure 03h
                              "--set",
                              "holding:17=00003039",  // coefficient: 1.2345
                              "--set",
                              "inreg:0=0007",  // type: any other code
                              "--set",
                              "inreg:1=0000001234ABCDEF",  // meter number
                              "--set",
                              "inreg:5=0000006400002710",  // forward flow: 100 + 0.1
                              "--set",
                              "inreg:9=0000000300000000",  // reverse flow
                              "--set",
                              "inreg:13=00000929",  // flow l/h
                              "--set",
                              "inreg:15=2301",  // voltage, BCD: 23.01
                              "--set",
                              "inreg:16=DEADBEEF",  // input u32
                              "--set",
                              "inreg:18=0456",  // pressure 04h
                              "--set",
                              "inreg:19=1980",  // temperature: high byte
                              "--set",
                              "inreg:20=00000D80"});  // flow dl/h
  ASSERT_FALSE(peer->ready().empty());
  auto phy = serial_to(*peer, 1000);
  ModbusSerializer serializer(7, *phy);
  sdk::bulk::BulkMeter meter(serializer);

  EXPECT_FLOAT_EQ(meter.get_coefficient(), 1.2345f);
  struct Reading {
    const char* name;
    std::function<ModbusValue()> read;
    ModbusNumber value;
    std::int32_t unit;
  };
  const Reading readings[] = {
      {"forward flow 03h", [&] { return meter.get_forward_flow_03h(); }, 12.5f, kUnitCubicMetre},
      {"forward flow", [&] { return meter.get_forward_flow(); }, 100.1f, kUnitCubicMetre},
      {"reverse flow 03h", [&] { return meter.get_reverse_flow_03h(); }, 2.15f, kUnitCubicMetre},
      {"reverse flow", [&] { return meter.get_reverse_flow(); }, 3.0f, kUnitCubicMetre},
      {"instantaneous 03h", [&] { return meter.get_instantaneous_flow_03h(); }, 1234u, kUnitLitrePerHour},
      {"instantaneous l/h", [&] { return meter.get_instantaneous_flow_lh(); }, 2345u, kUnitLitrePerHour},
      {"instantaneous dl/h", [&] { return meter.get_instantaneous_flow_dlh(); }, 3456u, kUnitDecilitrePerHour},
      {"voltage 03h", [&] { return meter.get_water_meter_voltage_03h(); }, 234.56f, kUnitVolt},
      {"voltage", [&] { return meter.get_water_meter_voltage(); }, 23.01f, kUnitVolt},
      {"pressure 03h", [&] { return meter.get_water_pressure_03h(); }, std::uint16_t{0x0123}, kUnitKilopascal},
      {"pressure 04h", [&] { return meter.get_water_pressure_04h(); }, std::uint16_t{0x0456}, kUnitKilopascal},
      {"temperature", [&] { return meter.get_water_temperature(); }, std::uint8_t{25}, kUnitCelsius},
  };
  for (const auto& r : readings) {
    const ModbusValue got = r.read();
    EXPECT_EQ(got.unit, r.unit) << r.name;
    EXPECT_EQ(got.scale, 1) << r.name;
    ASSERT_EQ(got.value.index(), r.value.index()) << r.name;
    if (std::holds_alternative<float>(r.value)) {
      EXPECT_NEAR(as_float(got), std::get<float>(r.value), 1e-4) << r.name;
    } else {
      EXPECT_EQ(got.value, r.value) << r.name;
    }
  }
  EXPECT_EQ(meter.get_meter_number(), "1234ABCDEF");
  EXPECT_EQ(meter.get_input_u32_16(), 0xDEADBEEFu);
  EXPECT_EQ(meter.get_water_meter_type(), 2);
  peer->send("SET inreg:0=0001");
  peer->ask("GET inreg:0:1", "VALUE");
  EXPECT_EQ(meter.get_water_meter_type(), 1);
}

TEST(ModbusWaterMeterLibmodbus, AnExceptionReplyIsAnErrorNotAValue) {
  // Registers beyond the slave's table: libmodbus answers exception 2.
  auto peer = libmodbus_peer({"--rtu"});
  ASSERT_FALSE(peer->ready().empty());
  auto phy = serial_to(*peer, 1000);
  ModbusSerializer serializer(1, *phy);
  try {
    serializer.read_rtu_at(kReadInputRegisters, 2040, 20);
    FAIL() << "no exception";
  } catch (const ModbusExceptionReply& e) {
    EXPECT_EQ(e.code(), 2);
  }
}

// ---- the meter's own write function: our simulator on a pseudo-terminal ----

TEST(ModbusWaterMeterSim, SettingsAreWrittenAndJudgedByTheEcho) {
  auto sim = modbus_sim({"--pty", "--unit", "3"});
  ASSERT_FALSE(sim->ready().empty());
  auto phy = serial_to(*sim, 500);
  ModbusSerializer serializer(3, *phy);
  ModbusMeter meter(serializer);

  // Each returns the confirmation's address and function code.
  EXPECT_EQ(meter.set_coefficient(2000.0f), 0x030A);
  EXPECT_EQ(sim->ask("GET holding:17:2", "VALUE"), "VALUE 01312D00");  // 20,000,000
  EXPECT_EQ(meter.set_auto_zero(50), 0x030A);
  EXPECT_EQ(sim->ask("GET holding:19:1", "VALUE"), "VALUE 0032");
  meter.set_factory_mode_word(0xA55A);
  EXPECT_EQ(meter.set_enter_factory_mode(0x11223344, 0x55667788), 0x030A);
  EXPECT_EQ(sim->ask("GET holding:22:5", "VALUE"), "VALUE 11223344A55A55667788");

  // Refused before anything is sent.
  const std::size_t before = requests_seen(*sim);
  EXPECT_THROW(meter.set_coefficient(2000.5f), ModbusErrorOutOfRangeCoefficientException);
  EXPECT_THROW(meter.set_coefficient(-0.1f), ModbusErrorOutOfRangeCoefficientException);
  EXPECT_THROW(meter.set_coefficient(std::nanf("")), ModbusErrorOutOfRangeCoefficientException);
  EXPECT_THROW(meter.set_auto_zero(51), ModbusErrorOutOfRangeAutoZeroException);
  EXPECT_THROW(meter.set_auto_zero(-1), ModbusErrorOutOfRangeAutoZeroException);
  EXPECT_EQ(requests_seen(*sim), before);

  // A confirmation that does not echo the write is no success.
  sim->ask("FAULT refuse:on=10,count=1", "OK");
  EXPECT_THROW(meter.set_auto_zero(5), ModbusErrorWriteNotConfirmedException);
}

}  // namespace
