// The family's tables and the pure records built on them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "controller/selvanto_ng/selvanto_ng_records.h"
#include "controller/selvanto_ng/selvanto_ng_tables.h"
#include "dlms/dlms_exception.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "family_reason.h"

using namespace tvx::selvanto_ng;
using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

using selvanto_ng_test::reason_of;

TEST(SelvantoNgDisplayCodes, TextsCaseAndMisses) {
  EXPECT_EQ(display_code_count(), 200u);
  const std::pair<std::uint16_t, const char*> cases[] = {
      {0x9010, "3"},
      {0xcc20, ""},
      {0xc383, ""},
      {0x9d59, ""},
      {0x89f2, "3b"},
      {0x89f3, "3C"},
      {0xfffe, "188"},
      {0x4a1c, "1bC"},
      {0xcc54, "42"},
      {0x0000, "UNKNOWN_DISPLAY"},
      {0xffff, "UNKNOWN_DISPLAY"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(display_code_text(code), text) << std::hex << code;
  // The 0xA0nn and 0xB0nn items show the same texts.
  for (std::uint16_t low = 0; low <= 0xFF; ++low) {
    EXPECT_EQ(display_code_text(static_cast<std::uint16_t>(0xa000 | low)),
              display_code_text(static_cast<std::uint16_t>(0xb000 | low)));
  }
}

TEST(SelvantoNgEvents, NamesPositionsAndGroups) {
  ASSERT_EQ(selvanto_ng_event_names().size(), 56u);
  EXPECT_EQ(event_name({80, 0}), "HIGH_TEMPERATURE_START");
  EXPECT_EQ(event_name({80, 3}), "REVERSE_CURRENT_PHASE_B_START");
  EXPECT_EQ(event_by_name("POST_RELAY_VOLTAGE_START"), (EventKey{253, 1}));
  const auto& post_relay = selvanto_ng_event_names()[14];
  EXPECT_EQ(post_relay.name, "POST_RELAY_VOLTAGE_START");
  EXPECT_EQ(post_relay.byte_index, 31);
  EXPECT_EQ(post_relay.bit_index, 2);
  // Misses: exact names only, and a number without a row in its group.
  for (const char* name : {"RELAY_OPEN ", "relay_open", ""}) {
    try {
      event_by_name(name);
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "Evento não encontrado!");
    }
  }
  EXPECT_THROW(event_name({7, 0}), std::runtime_error);
  EXPECT_THROW(event_name({64, 0}), std::runtime_error);  // RELAY_OPEN is group 2
}

TEST(SelvantoNgEvents, BitMapsPerGroup) {
  EventLists one{};
  one[1] = {{253, 1}, {9, 1}};  // 9 has no fraud row: skipped
  EventMap map = encode_event_map(one);
  EventMap expected{};
  expected[31] = 0x04;
  EXPECT_EQ(map, expected);

  // Event 0 is the top bit of byte 0: no electricity-grid row has number 0.
  EventLists decoded{};
  decode_event_map({0x80}, 3, decoded);
  for (const auto& list : decoded) EXPECT_TRUE(list.empty());

  // Every row of a group survives encoding and decoding, in bit order.
  for (int group = 0; group < kEventGroups; ++group) {
    EventLists all{};
    for (const auto& row : selvanto_ng_event_names()) {
      if (row.key.group == group) {
        all[static_cast<std::size_t>(group)].push_back(row.key);
      }
    }
    const EventMap encoded = encode_event_map(all);
    EventLists back{};
    decode_event_map(std::vector<std::uint8_t>(encoded.begin(), encoded.end()), group, back);
    ASSERT_EQ(back[static_cast<std::size_t>(group)].size(), all[static_cast<std::size_t>(group)].size()) << group;
    for (int other = 0; other < kEventGroups; ++other) {
      if (other != group) {
        EXPECT_TRUE(back[static_cast<std::size_t>(other)].empty());
      }
    }
  }
  // Byte 0 bit 7 (0x80) is event 0; bits are read from the least significant.
  EventLists grid{};
  decode_event_map({0x46}, 3, grid);  // events 1, 5, 6 of the grid group
  ASSERT_EQ(grid[3].size(), 3u);
  EXPECT_EQ(grid[3][0].number, 6);
  EXPECT_EQ(grid[3][1].number, 5);
  EXPECT_EQ(grid[3][2].number, 1);
}

TEST(SelvantoNgThresholds, LookupsAndTimeLimits) {
  EXPECT_EQ(find_threshold_format(3).name, "OVERLOAD_THRESHOLD");
  EXPECT_EQ(reason_of([] { find_threshold_format(11); }), SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
  EXPECT_EQ(selvanto_ng_time_threshold_formats()[5].position, 7);
  EXPECT_EQ(find_time_threshold_format(7).name, "TIME_THRESHOLD_4_FOR_OVERLOAD");
  EXPECT_NO_THROW(check_time_threshold(4, 600));
  EXPECT_EQ(reason_of([] { check_time_threshold(4, 601); }),
            SelvantoNgExceptionReason::TIME_THRESHOLD_1_FOR_OVERLOAD_OUT_OF_RANGE);
  EXPECT_EQ(reason_of([] { check_time_threshold(0, 0); }),
            SelvantoNgExceptionReason::TIME_THRESHOLD_FOR_UNDERVOLTAGE_OUT_OF_RANGE);
  EXPECT_NO_THROW(check_time_threshold(3, 43201));
  for (const auto& row : selvanto_ng_time_threshold_formats()) {
    if (row.position != 3) {
      EXPECT_THROW(check_time_threshold(row.position, 43201), SelvantoNgExceptions);
    }
  }
}

TEST(SelvantoNgRecords, ThresholdDefaultLimits) {
  const auto at_127 = make_threshold_limits(127, 10);
  ASSERT_EQ(at_127.size(), 11u);
  EXPECT_FLOAT_EQ(at_127[0].lower, 88);
  EXPECT_FLOAT_EQ(at_127[0].default_value, 101.6f);
  const auto at_220 = make_threshold_limits(220, 100);
  EXPECT_FLOAT_EQ(at_220[0].default_value, 176);
  EXPECT_FLOAT_EQ(at_220[1].default_value, 264);
  EXPECT_FLOAT_EQ(at_220[3].default_value, 17600);
  EXPECT_FLOAT_EQ(at_220[4].default_value, 80);
  EXPECT_FLOAT_EQ(make_threshold_limits(254, 1)[1].default_value, 288);
  EXPECT_FLOAT_EQ(at_220[9].upper, -25);
}

TEST(SelvantoNgRecords, PowerQualityRecordAndPercentages) {
  PowerQualityRaw raw;
  raw.word1 = 0x00050A01;  // N 5, P0 10, enabled 1
  raw.word2 = 0x00140003;  // I1 20, I0 3
  raw.word3 = 0x0007;
  raw.f = {20900, 20000, 22000, 0, 0, 20900, 23100, 19800, 24200};
  const PowerQualityRecord record = make_power_quality_record(raw);
  EXPECT_EQ(record.enabled, 1);
  EXPECT_FLOAT_EQ(record.p0.value, 10);
  EXPECT_EQ(record.p0.unit, 20);
  EXPECT_EQ(record.n, 5);
  EXPECT_FLOAT_EQ(record.i0.value, 3);
  EXPECT_FLOAT_EQ(record.i1.value, 20);
  EXPECT_FLOAT_EQ(record.i2.value, 7);
  EXPECT_FLOAT_EQ(record.f[2].value, 220);
  EXPECT_EQ(record.f[2].divisor, 100);

  const auto view = make_power_quality_percentages(record);
  EXPECT_FLOAT_EQ(view[0].value, 95);   // F5 209 of 220
  EXPECT_FLOAT_EQ(view[1].value, 105);  // F6 231
  EXPECT_FLOAT_EQ(view[4].value, 95);   // F0
  EXPECT_EQ(view[0].unit, 22);

  // A reference of zero read from the unit is its bad value, not a division.
  PowerQualityRaw zero = raw;
  zero.f[2] = 0;
  EXPECT_THROW(make_power_quality_percentages(make_power_quality_record(zero)), sdk::dlms::DlmsParserInternalError);
}

TEST(SelvantoNgRecords, ConsumerUnitsAndTheirPhases) {
  ConsumerUnitRecord source;
  source.serial = "CU1";
  source.count = 2;
  source.first_unit = 1;
  const auto copy = copy_consumer_unit(source);
  ASSERT_EQ(copy.units.size(), 3u);
  EXPECT_EQ(copy.units[2].unit, 3);
  EXPECT_EQ(copy.units[2].position, 2);
  EXPECT_EQ(triad_position(4), 0);
  EXPECT_EQ(triad_position(12), 2);
  EXPECT_EQ(triad_position(13), 4);
  EXPECT_EQ(triad_position(0), 4);
}
