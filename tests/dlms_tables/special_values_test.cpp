// Jvx and Selvanto NG structured readers and writers: byte-exact encodings and round trips.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dlms/jvx/special_values.h"
#include "dlms/selvanto_ng/property_values.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace {

using namespace sdk::dlms;

std::vector<uint8_t> written(const PropertyWriter& writer, ValueIn value) {
  std::array<uint8_t, 512> area{};
  DlmsSerializer s(area.data(), static_cast<uint16_t>(area.size()));
  writer(s, DLMS_TYPE_STRUCTURE, value);
  return s.bytes();
}

template <typename T>
T read(const PropertyReader& reader, std::vector<uint8_t> bytes, T value = T{},
       DlmsDataStringFormat format = DlmsDataStringFormat::DEFAULT_FORMAT) {
  DlmsParser parser(bytes.data(), static_cast<uint32_t>(bytes.size()));
  reader(parser, DLMS_TYPE_STRUCTURE, &value, format);
  return value;
}

TEST(JvxSpecialValues, RelayParametersAndMeasureMagnitude) {
  const sdk::jvx::RelayConnectionParameters relay{3, 60, 1, 5, 120, 0, 300};
  const std::vector<uint8_t> relay_bytes = {0x02, 0x07, 0x11, 0x03, 0x12, 0x00, 0x3C, 0x16, 0x01, 0x11,
                                            0x05, 0x12, 0x00, 0x78, 0x16, 0x00, 0x12, 0x01, 0x2C};
  EXPECT_EQ(written(sdk::jvx::serialize_relay_connection_parameters, &relay), relay_bytes);
  EXPECT_EQ(read<sdk::jvx::RelayConnectionParameters>(sdk::jvx::parse_relay_connection_parameters, relay_bytes), relay);

  const auto code4 = sdk::jvx::MeasureMagnitude(4);
  EXPECT_EQ(
      written(sdk::jvx::serialize_dlms_measure_magnitude, &code4),
      (std::vector<uint8_t>{0x02, 0x03, 0x12, 0x00, 0x03, 0x09, 0x06, 0x01, 0x00, 0x80, 0xE2, 0x00, 0xFF, 0x0F, 0x02}));
  const std::vector<uint8_t> code2 = {0x02, 0x03, 0x12, 0x00, 0x03, 0x09, 0x06, 0x01,
                                      0x00, 0x0F, 0x07, 0x00, 0xFF, 0x0F, 0x02};
  EXPECT_EQ(read<sdk::jvx::MeasureMagnitude>(sdk::jvx::parse_dlms_measure_magnitude, code2), 2);
  auto attribute3 = code2;
  attribute3.back() = 0x03;
  EXPECT_THROW(read<sdk::jvx::MeasureMagnitude>(sdk::jvx::parse_dlms_measure_magnitude, attribute3),
               sdk::jvx::MeasureMagnitudeUnknownException);
  const auto unknown = sdk::jvx::MeasureMagnitude(5);
  EXPECT_THROW(written(sdk::jvx::serialize_dlms_measure_magnitude, &unknown),
               sdk::jvx::MeasureMagnitudeUnknownException);
}

std::vector<uint8_t> capture_column(std::array<uint8_t, 2> class_id, std::array<uint8_t, 6> ln, uint8_t attribute) {
  std::vector<uint8_t> out = {0x02, 0x04, 0x12, class_id[0], class_id[1], 0x09, 0x06};
  for (uint8_t b : ln) out.push_back(b);
  for (uint8_t b : {uint8_t{0x0F}, attribute, uint8_t{0x12}, uint8_t{0}, uint8_t{0}}) out.push_back(b);
  return out;
}

TEST(JvxSpecialValues, StandardEventColumnsBecomePositions) {
  std::vector<uint8_t> bytes = {0x01, 0x04};
  for (const auto& c :
       {capture_column({0, 8}, {0, 0, 1, 0, 0, 255}, 2), capture_column({0, 1}, {0, 0, 96, 11, 0, 255}, 2),
        capture_column({0, 3}, {1, 0, 1, 8, 0, 255}, 2), capture_column({0, 1}, {9, 9, 9, 9, 9, 9}, 2)}) {
    bytes.insert(bytes.end(), c.begin(), c.end());
  }
  EXPECT_EQ(read<std::vector<int32_t>>(sdk::jvx::parse_standard_events_capture_objects, bytes),
            (std::vector<int32_t>{0, 1, 3, 3}));
  // A count the data cannot hold is refused before anything is sized by it.
  EXPECT_THROW(
      read<std::vector<int32_t>>(sdk::jvx::parse_standard_events_capture_objects, {0x01, 0x84, 0xFF, 0xFF, 0xFF, 0xFF}),
      DlmsException);
}

TEST(SelvantoNgValues, WritersGiveTheirBytesAndReadBack) {
  using namespace sdk::selvanto_ng;
  const LoadControlValue load{7, 12.3f, 0, false};
  const std::vector<uint8_t> load_bytes = {0x02, 0x02, 0x11, 0x07, 0x06, 0x00, 0x00, 0x00, 0x7B};
  EXPECT_EQ(written(serialize_load_control_daily, &load), load_bytes);
  const auto back = read<LoadControlValue>(read_load_control_value, load_bytes);
  EXPECT_FLOAT_EQ(back.value, 12.3f);
  EXPECT_EQ(back.unit, 24);
  EXPECT_TRUE(back.valid);

  const std::vector<uint16_t> codes = {0x0102, 0x0304, 0x0506};
  EXPECT_EQ(written(serialize_code_list, &codes),
            (std::vector<uint8_t>{0x09, 0x07, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
  std::vector<uint8_t> forty = {0x09, 0x4B, 40};
  for (uint8_t i = 0; i < 74; ++i) forty.push_back(i);
  const auto many = read<std::vector<uint16_t>>(read_code_list, forty, {}, DlmsDataStringFormat::HEX_FORMAT);
  ASSERT_EQ(many.size(), 40u);
  EXPECT_EQ(many[0], 0x0001);
  EXPECT_EQ(many[35], 0x4647);
  EXPECT_EQ(many[36], 0);
  const auto lone =
      read<std::vector<uint16_t>>(read_code_list, {0x09, 0x02, 0x01, 0x05}, {}, DlmsDataStringFormat::HEX_FORMAT);
  EXPECT_EQ(lone, std::vector<uint16_t>{0x0500});

  const BillingExecutionTime daily{{2024, 1, 1, 2}, {23, 30, 0, 0}};
  EXPECT_EQ(written(serializer_daily_billing_parameters, &daily),
            (std::vector<uint8_t>{0x01, 0x01, 0x02, 0x02, 0x09, 0x04, 23, 30, 0, 0, 0x09, 0x05, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF}));
  const auto monthly =
      read<BillingExecutionTime>(read_monthly_execution_time, written(serializer_month_billing_parameters, &daily));
  EXPECT_EQ(monthly.time.hour, 23);
  EXPECT_EQ(monthly.date.year, 2024);

  const UnsignedPair pair{4, 9};
  const auto pair_back = read<UnsignedPair>(read_unsigned_pair, written(serialize_reversion_relay, &pair));
  EXPECT_EQ(pair_back.first, 4);
  EXPECT_EQ(pair_back.second, 9);

  DrpDrcConfiguration drp{true, 2, 1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  const auto drp_back =
      read<DrpDrcConfiguration>(read_drp_drc_configuration, written(serialize_drp_drc_configuration, &drp));
  EXPECT_EQ(drp_back.f1, 11);
  EXPECT_EQ(drp_back.f9, 19);
  EXPECT_EQ(drp_back.word4, 4);
  drp.f4 = 70000;  // does not fit 16 bits: refused, not cut
  EXPECT_THROW(written(serialize_drp_drc_configuration, &drp), std::exception);
  const std::vector<uint16_t> too_many(256, 1);
  EXPECT_THROW(written(serialize_code_list, &too_many), DLMSErrorInvalidArgumentException);
}

TEST(SelvantoNgValues, CaptureObjectListsAndProfiles) {
  using namespace sdk::selvanto_ng;
  const std::vector<int32_t> billing = {0, 46, 5};
  const auto bytes = written(serialize_billing_capture_objects, &billing);
  EXPECT_EQ(read<std::vector<int32_t>>(read_billing_capture_objects, bytes), billing);
  EXPECT_EQ(read<std::vector<int32_t>>(read_channel_capture_objects, bytes), (std::vector<int32_t>{254, 252, 9}));
  const std::vector<int32_t> unknown = {47};
  EXPECT_THROW(written(serialize_billing_capture_objects, &unknown), SelvantoNgErrorCommandNotFound);

  // Duration profile: 5400 s is 1.50 h and 1 h 30 min.
  std::vector<uint8_t> duration = {0x01, 0x01, 0x02, 0x05, 0x09, 0x0C, 0x07, 0xE8, 0x02, 0x1D, 0x04, 0x17,
                                   0x3B, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x06,
                                   0x00, 0x00, 0x15, 0x18, 0x06, 0x00, 0x00, 0x00, 0x00, 0x09, 0x0C, 0x07,
                                   0xE8, 0x02, 0x1D, 0x04, 0x17, 0x3B, 0x00, 0xFF, 0x80, 0x00, 0x00};
  const auto entries = read<std::vector<DurationEntry>>(read_duration_profile, duration);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].count_text, "2");
  EXPECT_EQ(entries[0].first_hours.text, "1.50");
  EXPECT_EQ(entries[0].first_hours.unit, 21);
  EXPECT_EQ(entries[0].first_split.hours, 1);
  EXPECT_EQ(entries[0].first_split.minutes, 30);
  EXPECT_EQ(entries[0].first_split.days, 0);
  EXPECT_EQ(entries[0].second_hours.text, "0.00");

  // Event log: code 8 (OPENED_DOOR) with one door-state block.
  const std::vector<uint8_t> event = {0x01, 0x01, 0x02, 0x03, 0x09, 0x0C, 0x07, 0xE8, 0x02, 0x1D,
                                      0x04, 0x17, 0x3B, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x11, 0x08,
                                      0x01, 0x01, 0x02, 0x02, 0x09, 0x02, 'C',  '1',  0x11, 0x01};
  const auto events = read<std::vector<EventEntry>>(read_event_log, event);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event_name, "OPENED_DOOR");
  ASSERT_EQ(events[0].parameters.size(), 1u);
  EXPECT_EQ(events[0].parameters[0].at("DOOR_STATE"), "OPEN");
  auto unknown_event = event;
  unknown_event[19] = 0x02;
  EXPECT_THROW(read<std::vector<EventEntry>>(read_event_log, unknown_event), SelvantoNgExceptions);

  EXPECT_EQ(five_flags_of(0x1E), (FiveFlags{true, false, false, false, false}));
  EXPECT_EQ(six_flags_of(0x7F), (SixFlags{true, false, false, false, false, false}));
}

}  // namespace
