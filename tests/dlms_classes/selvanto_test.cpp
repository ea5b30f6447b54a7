// Energy-meter defaults and the Selvanto meter's requests and decoders.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "dlms/selvanto/selvanto_flags.h"
#include "dlms/selvanto/selvanto_meter.h"
#include "fake_client.h"

namespace {

using namespace sdk::selvanto;
using dlms_classes_test::FakeClient;
using dlms_classes_test::hex;
using dlms_classes_test::Request;

TEST(SelvantoMeter, UnservedOperationsRaiseAndSendNothing) {
  FakeClient client;
  SelvantoMeter meter(&client);
  sdk::EnergyMeter& model = meter;
  EXPECT_THROW(model.reserved_operation_1(), sdk::utils::FunctionNotImplemented);
  EXPECT_THROW(model.reserved_operation_2(), sdk::utils::FunctionNotImplemented);
  EXPECT_THROW(model.reserved_operation_3(), sdk::utils::FunctionNotImplemented);
  EXPECT_TRUE(client.requests.empty());
  client.responder = [](const Request&) {
    return sdk::dlms::ReplyBlocks{hex("09 0C 07 E8 05 06 01 07 08 09 00 80 00 00")};
  };
  EXPECT_EQ(model.get_date_time().date.year, 2024);
  model.set_date_time(model.get_date_time());
  EXPECT_EQ(client.requests.back().payload.size(), 14u);
  EXPECT_EQ(client.requests.back().class_id, 8);
  meter.connect();
  meter.connect();
  EXPECT_EQ(client.connects, 2);
  client.responder = [](const Request&) { return sdk::dlms::ReplyBlocks{hex("09 04 07 E8 05 06")}; };
  EXPECT_ANY_THROW(model.get_date_time());
}

TEST(SelvantoMeter, AlarmStringDecodingAndSize) {
  for (const auto& [bytes, ok] : std::vector<std::pair<std::string, bool>>{
           {"09 20 05 80" + std::string(30 * 3, ' '), true}, {"09 1F 05 80", false}, {"09 21 05 80", false}}) {
    std::string text = bytes;
    if (ok) {
      text = "09 20 05 80";
      for (int i = 0; i < 30; ++i) text += " 00";
    } else {
      for (int i = 0; i < 31; ++i) text += " 00";
    }
    auto data = hex(text);
    sdk::dlms::DlmsParser parser(data.data(), static_cast<uint32_t>(data.size()));
    if (!ok) {
      EXPECT_THROW(read_alarm_flags(parser), SelvantoErrorAlarmsInvalidSize);
      continue;
    }
    const AlarmFlags flags = read_alarm_flags(parser);
    for (int k = 0; k < AlarmFlags::kCount; ++k) EXPECT_EQ(flags.alarm[k], k == 0 || k == 2 || k == 15) << k;
  }
}

TEST(SelvantoMeter, RelayOperationAndAlarmClearRequests) {
  FakeClient client;
  SelvantoMeter meter(&client);
  meter.exec_relay_operation({ActionRelayDataType::BY_METER_NUMBER, {"A", "BC", "D"}, ActionRelayOperation::CLOSE});
  meter.exec_relay_operation({ActionRelayDataType::BY_POSITION, {}, ActionRelayOperation::OPEN});
  ASSERT_EQ(client.requests.size(), 2u);
  EXPECT_EQ(client.requests[0].payload, hex("02 03 11 01 01 03 0A 01 41 0A 02 42 43 0A 01 44 11 01"));
  EXPECT_EQ(client.requests[0].logical_name, "0.0.146.129.16.255");
  EXPECT_EQ(client.requests[0].class_id, 129);
  EXPECT_EQ(client.requests[1].payload, hex("02 03 11 00 01 00 11 00"));
  EXPECT_THROW(meter.exec_relay_operation({static_cast<ActionRelayDataType>(256), {}, ActionRelayOperation::OPEN}),
               sdk::dlms::DLMSErrorInvalidArgumentException);

  IAlamrsClearCtx bad{2, 0};
  EXPECT_THROW(meter.exec_alarm_clear(bad), SelvantoErrorAlarmClearFailed);
  IAlamrsClearCtx all{0, 9};
  meter.exec_alarm_clear(all);
  EXPECT_EQ(client.requests.back().payload, hex("02 02 11 00 11 00"));
  meter.exec_act_roll_back();
  EXPECT_TRUE(client.requests.back().payload.empty());
  EXPECT_EQ(client.requests.size(), 4u);
}

TEST(SelvantoMeter, FlagRulesDifferBetweenCpuAndRcReading) {
  auto cpu = hex("02 08 0A 01 41 0A 01 42 09 0C 07 E8 05 06 01 07 08 09 00 80 00 00 11 01 11 02 11 03 11 04 11 00");
  sdk::dlms::DlmsParser p1(cpu.data(), static_cast<uint32_t>(cpu.size()));
  const MassCpuInfo info = read_mass_cpu(p1);
  EXPECT_TRUE(info.error_flags.firmware_failure && info.error_flags.module_rf_failure &&
              info.error_flags.databus_failure && info.error_flags.dflash_failure && info.error_flags.meter_invalid);
  auto rc = hex("02 07 09 0C 07 E8 05 06 01 07 08 09 00 80 00 00 0A 01 53 11 00 11 01 11 00 11 01 01 00");
  sdk::dlms::DlmsParser p2(rc.data(), static_cast<uint32_t>(rc.size()));
  const RcReadingInfo reading = read_rc_reading(p2);
  EXPECT_FALSE(reading.cpu_flags.firmware_failure || reading.cpu_flags.meter_invalid);
  EXPECT_EQ(reading.external_sensor_state.sensor_state, 0);
  EXPECT_EQ(reading.external_sensor_state.sensor_state_changes, 1);
  EXPECT_TRUE(reading.meters.empty());
}

TEST(SelvantoFlags, BitsOfTheStatusBytes) {
  const FiveFlags five = five_flags(0x15);
  EXPECT_EQ((std::array<std::uint32_t, 5>{five.bit0, five.bit1, five.bit2, five.bit3, five.bit4}),
            (std::array<std::uint32_t, 5>{1, 0, 1, 0, 1}));
  const FiveFlags inverted = five_inverted_flags(0x15);
  EXPECT_EQ((std::array<std::uint32_t, 5>{inverted.bit0, inverted.bit1, inverted.bit2, inverted.bit3, inverted.bit4}),
            (std::array<std::uint32_t, 5>{0, 1, 0, 1, 0}));
  const ThreeFlags three = three_flags(0x15);
  EXPECT_EQ((std::array<std::uint32_t, 3>{three.bit0, three.bit1, three.bit2}),
            (std::array<std::uint32_t, 3>{1, 0, 1}));
  const InvertedFlagAndMarker marker = inverted_flag_and_marker(0x15);
  EXPECT_EQ(marker.bit0_clear, 0u);
  EXPECT_EQ(marker.marker, 1u);
}

}  // namespace
