// Selvanto NG alarm table operations: look-ups, status bytes <-> flags, decoders.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dlms/tables/selvanto_ng_alarms.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace {

using namespace sdk::selvanto_ng;

int reason_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const SelvantoNgExceptions& e) {
    return static_cast<int>(e.reason());
  }
  return -1;
}

TEST(AlarmLookUps, ByEventCodeIdAndName) {
  const SelvantoNgAlarm by91 = find_alarm_by_event_code(91);
  EXPECT_EQ(by91.name, "METER_COMMUNICATION_FAIL_START");
  EXPECT_EQ(by91.group(), 0);
  EXPECT_EQ(by91.index(), 16);
  EXPECT_EQ(by91.status_byte, 12);
  EXPECT_EQ(by91.bit, 5);
  // Group 1 rows come first; RC_AUTH_FAIL (index 34) is the last of them.
  EXPECT_EQ(dlms_event_descriptions()[34].name, "RC_AUTH_FAIL");
  EXPECT_EQ(dlms_event_descriptions()[34].id, 290);
  EXPECT_EQ(dlms_event_descriptions()[35].id, 0);
  EXPECT_TRUE(find_alarm_by_event_code(74).groups.empty());
  EXPECT_EQ(find_alarm_by_event_code(1).groups, std::vector<int32_t>{1});

  EXPECT_EQ(alarm_id_of_name("RC_AUTH_FAIL"), 290);
  EXPECT_EQ(alarm_id_of_name("PHASE_A_MISSING_START"), 0);
  EXPECT_EQ(alarm_name_of_id(257), "OPENED_DOOR");
  EXPECT_EQ(alarm_name_of_id(17), "METER_COMMUNICATION_FAIL_END");

  EXPECT_EQ(reason_of([] { find_alarm_by_event_code(2); }), 90);
  EXPECT_EQ(reason_of([] { alarm_id_of_name("rc_auth_fail"); }), 93);
  EXPECT_EQ(reason_of([] { alarm_name_of_id(0x0200); }), 93);
  EXPECT_EQ(reason_of([] { alarm_name_of_id(0x0123); }), 93);  // group 1 has indices 0 to 34
}

TEST(AlarmStatusBytes, DecodeSingleByte) {
  SelvantoNgAlarmFlags flags;
  alarm_flags_from_status_bytes(flags, {0x81});
  EXPECT_EQ(flags.group1[0], std::optional<bool>(true));  // CHANGE_METER_POSITION, bit 7
  EXPECT_EQ(flags.group1[1], std::optional<bool>(true));  // OPENED_DOOR, bit 0
  int present = 0;
  for (const auto& f : flags.group0) present += f.has_value();
  for (const auto& f : flags.group1) present += f.has_value();
  EXPECT_EQ(present, 2);
}

TEST(AlarmStatusBytes, ByteTwelveHoldsBothGroups) {
  SelvantoNgAlarmFlags flags;
  alarm_flags_from_status_bytes(flags, std::vector<uint8_t>(11, 0x00));
  const auto before = flags.group0[16];
  std::vector<uint8_t> status(12, 0x00);
  status[11] = 0xF8;  // bits 7, 6, 5, 4, 3
  alarm_flags_from_status_bytes(flags, status);
  EXPECT_FALSE(before.has_value());
  EXPECT_EQ(flags.group1[32], std::optional<bool>(true));  // DOOR_SENSOR_FAIL_START
  EXPECT_EQ(flags.group1[33], std::optional<bool>(true));
  EXPECT_EQ(flags.group1[34], std::optional<bool>(true));  // RC_AUTH_FAIL, bit 3
  EXPECT_EQ(flags.group0[16], std::optional<bool>(true));
  EXPECT_EQ(flags.group0[17], std::optional<bool>(true));
}

// One flag set in an empty record gives exactly its bit; reading back gives the flag.
TEST(AlarmStatusBytes, EveryAlarmRoundTrips) {
  for (const auto& alarm : dlms_event_descriptions()) {
    SelvantoNgAlarmFlags flags;
    if (alarm.group() == 0) {
      set_alarm_flag_group0(flags, alarm.index(), true);
    } else {
      set_alarm_flag_group1(flags, alarm.index(), true);
    }
    std::vector<uint8_t> status;
    alarm_status_bytes_from_flags(flags, status);
    ASSERT_EQ(status.size(), 32u);
    std::vector<uint8_t> expected(32, 0);
    expected[alarm.status_byte - 1u] = static_cast<uint8_t>(1u << alarm.bit);
    EXPECT_EQ(status, expected) << alarm.name;

    SelvantoNgAlarmFlags back;
    alarm_flags_from_status_bytes(back, status);
    const auto& group = alarm.group() == 0 ? back.group0[alarm.index()] : back.group1[alarm.index()];
    EXPECT_EQ(group, std::optional<bool>(true)) << alarm.name;
  }
}

TEST(AlarmStatusBytes, WritingResizesAndKeepsAbsentBits) {
  const std::vector<std::tuple<std::size_t, std::size_t>> sizes = {{0, 32}, {12, 32}, {40, 32}};
  for (const auto& [given, want] : sizes) {
    std::vector<uint8_t> status(given, 0xFF);
    SelvantoNgAlarmFlags flags;
    set_alarm_flag_group1(flags, 1, false);  // OPENED_DOOR: byte 1 bit 0 cleared
    alarm_status_bytes_from_flags(flags, status);
    ASSERT_EQ(status.size(), want);
    if (given > 0) {
      EXPECT_EQ(status[0], 0xFE);
      EXPECT_EQ(status[1], 0xFF);  // absent flags leave their bits
    } else {
      EXPECT_EQ(status[0], 0x00);
    }
    if (given < 32) {
      EXPECT_EQ(status[31], 0x00);
    }
  }
  SelvantoNgAlarmFlags flags;
  EXPECT_THROW(set_alarm_flag_group0(flags, 18, true), std::out_of_range);
  EXPECT_THROW(set_alarm_flag_group1(flags, 35, true), std::out_of_range);
}

std::vector<uint8_t> cpu_address() { return {0x09, 0x04, 'C', 'P', 'U', '1'}; }

AlarmParameters decode(const AlarmParameterDecoder& decoder, std::vector<uint8_t> bytes) {
  sdk::dlms::DlmsParser parser(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return decoder(parser);
}

std::vector<uint8_t> structure(std::vector<uint8_t> body, uint8_t n) {
  std::vector<uint8_t> out;
  out.reserve(body.size() + 2);
  out.push_back(0x02);
  out.push_back(n);
  for (uint8_t b : body) out.push_back(b);
  return out;
}

TEST(AlarmDecoders, DoorStateAndOthers) {
  for (const auto& [value, text] :
       std::vector<std::tuple<uint8_t, std::string>>{{1, "OPEN"}, {0, "CLOSE"}, {2, "CLOSE"}}) {
    auto body = cpu_address();
    body.insert(body.end(), {0x11, value});
    const AlarmParameters p = decode(find_alarm_by_event_code(8).decoder, structure(body, 2));
    EXPECT_EQ(p.at("CPU_ADDRESS"), "CPU1");
    EXPECT_EQ(p.at("DOOR_STATE"), text);
    EXPECT_EQ(p.size(), 2u);
  }
  EXPECT_EQ(decode(find_alarm_by_event_code(1).decoder, {0x09, 0x02, 'M', '7'}).at("MM_ADDRESS"), "M7");
  EXPECT_EQ(decode(find_alarm_by_event_code(45).decoder, {0x09, 0x02, 'R', '1'}).at("RC_ADDRESS"), "R1");

  auto temp = cpu_address();
  temp.insert(temp.end(), {0x12, 0x00, 0x2A});
  const AlarmParameters t = decode(find_alarm_by_event_code(20).decoder, structure(temp, 2));
  EXPECT_EQ(t.at("TEMPERATURE"), "42");

  auto flag = cpu_address();
  flag.insert(flag.end(), {0x11, 0x01, 0x11, 0x02});
  const AlarmParameters f = decode(find_alarm_by_event_code(15).decoder, structure(flag, 3));
  EXPECT_EQ(f.at("FLAG_BEFORE"), "1");
  EXPECT_EQ(f.at("FLAG_AFTER"), "2");

  // Wrong structure size: the reader's error, no map.
  auto door = cpu_address();
  door.insert(door.end(), {0x11, 0x01});
  EXPECT_THROW(decode(decode_door_state, structure(door, 3)), std::exception);
}

}  // namespace
