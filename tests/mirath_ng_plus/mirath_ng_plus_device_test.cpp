// The parameter block, the factory's model choice and the readings' command
// sequences, against a scripted line answering as the meter does.
#include <gtest/gtest.h>

#include "../abnt/fake_line.h"
#include "../abnt/frames.h"
#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/code_maps.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_dev_service.h"
#include "controller/mirath_ng_plus/text_helpers.h"

namespace tvx::mirath_ng_plus {
namespace {

using abnt_test::Bytes;

// Data bytes from byte 5 of an answer, addressed by frame byte number.
struct Block {
  Bytes data = Bytes(251, 0);
  Block& at(std::size_t byte, std::initializer_list<std::uint8_t> values) {
    std::copy(values.begin(), values.end(), data.begin() + static_cast<long>(byte - 5));
    return *this;
  }
};

ParameterAnswer decode(const Block& block) {
  Bytes frame = abnt_test::reply(0x21, block.data);
  sdk::ByteBuffer reader(frame.data(), frame.size());
  return decode_parameter_answer(reader);
}

TEST(MirathNgPlusParameterBlock, FieldsAsTheMeterCodesThem) {
  Block block;
  block.at(5, {0x10, 0x20, 0x30, 0x06, 0x05, 0x24, 0x02})
      .at(81, {0x15, 0x05})
      .at(83, {0x25, 0x12, 0x23})
      .at(128, {0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x00, 0x01})
      .at(147, {0x02, 0x01})
      .at(195, {0x17, 0x20, 0x99})
      .at(203, {0x15, 0x30})
      .at(209, {0x04, 0x04, 0x08})
      .at(241, {0x01});
  const ParameterAnswer a = decode(block);
  EXPECT_EQ(a.meter_number, "12345678");
  EXPECT_EQ(a.reading_time, "10:20:30");
  EXPECT_EQ(a.reading_date, "06/05/2024");
  EXPECT_EQ(a.reading_year, "24");
  EXPECT_EQ(a.last_demand_interval_date, "__/__/__");
  EXPECT_EQ(a.current_demand_interval, "15 min");
  EXPECT_EQ(a.second_interval, "05 min");
  EXPECT_EQ(a.holidays[0], "25/12/2023");
  EXPECT_EQ(a.holiday_parts[0].year, "2023");
  EXPECT_EQ(a.channels[0].constant_text, "000001/000001");
  EXPECT_EQ(a.constant_numerators[1], 100000u);
  EXPECT_EQ(a.word_147_text, "0201");
  EXPECT_EQ(a.mass_memory_interval_seconds, 930u);
  EXPECT_EQ(a.mass_memory_interval, "00:15:30");
  EXPECT_EQ(a.saturday_flags, (DayTypeFlags{0, 1, 0, 0}));
  EXPECT_EQ(a.sunday_flags, (DayTypeFlags{0, 1, 0, 1}));
  EXPECT_EQ(a.holidays_flags, (DayTypeFlags{0, 0, 0, 0}));
  EXPECT_EQ(a.magnitudes, (std::array<std::int32_t, 3>{16, 19, 41}));  // variant 1 swaps 17-22
  EXPECT_EQ(a.number_of_segments_text, "3");
}

TEST(MirathNgPlusParameterBlock, CodesOutsideTheirRangeAreParseErrors) {
  const std::pair<std::size_t, std::uint8_t> bad[] = {{11, 0x08},  {146, 0x02}, {208, 0x03},
                                                      {237, 0x05}, {246, 0x09}, {15, 0x31}};
  for (const auto& [byte, value] : bad) {
    Block block;
    block.at(byte, {value});
    if (byte == 15) block.at(16, {0x02, 0x24});  // 31 February
    EXPECT_THROW(decode(block), sdk::abnt::AbntParserError) << byte;
  }
}

TEST(MirathNgPlusParameterBlock, MagnitudeTable) {
  const std::tuple<std::uint8_t, std::uint8_t, std::int32_t> rows[] = {
      {0x06, 0, 6},  {0x07, 0, 0},  {0x08, 0, 7},  {0x16, 0, 15}, {0x17, 0, 19}, {0x17, 1, 16}, {0x22, 0, 18},
      {0x22, 1, 21}, {0x23, 0, 22}, {0x41, 0, 40}, {0x42, 0, 0},  {0x99, 0, 41}, {0x1A, 0, 0}};
  for (const auto& [code, variant, value] : rows) EXPECT_EQ(magnitude_from_code(code, variant), value) << int(code);
}

// A meter whose parameter block carries `version`; every 0x21 and 0x80 is
// answered, and the written frames are kept.
struct Meter {
  explicit Meter(std::initializer_list<std::uint8_t> version) {
    block.at(147, version).at(128, {0x10, 0x00, 0x00});
    line.responder = [this](const Bytes& written) -> std::vector<Bytes> {
      return {abnt_test::reply(written[0], written[0] == 0x21 ? block.data : Bytes{})};
    };
    settings.reader_number = {0x12, 0x05, 0xAB};
  }
  std::vector<std::uint8_t> codes() const {
    std::vector<std::uint8_t> sent;
    for (const Bytes& w : line.writes) sent.push_back(w[0]);
    return sent;
  }
  Block block;
  abnt_test::FakeLine line;
  sdk::abnt::AbntClientSettings settings;
};

TEST(MirathNgPlusFactory, VersionPicksTheModel) {
  const std::tuple<std::uint8_t, std::uint8_t, int> rows[] = {{0x01, 0x00, kModel7021},    {0x01, 0x01, kModel7021},
                                                              {0x01, 0x03, kModel7021},    {0x02, 0x01, kModel7023},
                                                              {0x02, 0x00, kModelUnknown}, {0x01, 0x02, kModelUnknown}};
  for (const auto& [high, low, model] : rows) {
    Meter meter{high, low};
    const auto service = make_mirath_ng_plus_dev_service(&meter.settings, &meter.line, 2, kCurrentParameters);
    EXPECT_EQ(service->model(), model);
    EXPECT_EQ(meter.codes(), (std::vector<std::uint8_t>{0x21, 0x21})) << "two reads, none by the variant";
    EXPECT_EQ(meter.line.writes[1][4], 0x00);
    EXPECT_EQ(meter.line.writes[1][5], 0x02);
    EXPECT_EQ(service->answer_header().reader, "125ab");
    EXPECT_EQ(service->header_load_profile().constant_numerators[0], 100000u) << "six digits, not cut to 16 bits";
  }
}

TEST(MirathNgPlusFactory, UnknownParameterBlockSendsNothing) {
  Meter meter{0x02, 0x01};
  EXPECT_THROW(make_mirath_ng_plus_dev_service(&meter.settings, &meter.line, 0, static_cast<ParametersMirathNgPlus>(3)),
               MirathNgPlusErrorUnknownHeaderParamaterException);
  EXPECT_TRUE(meter.line.writes.empty());
}

TEST(MirathNgPlusReadings, ModelDecidesTheCommands) {
  Meter meter7021{0x01, 0x00};
  auto service = make_mirath_ng_plus_dev_service(&meter7021.settings, &meter7021.line, 0, kCurrentParameters);
  const CurrentParameters parameters = service->current_parameters(1);
  EXPECT_EQ(parameters.channel_group, 1);
  EXPECT_EQ(parameters.fourth_post_times[0], "");
  EXPECT_EQ(meter7021.codes(), (std::vector<std::uint8_t>{0x21, 0x21, 0x21}));
  EXPECT_EQ(meter7021.line.writes[2][5], 0x01) << "the group is the second data byte";

  Meter meter7023{0x02, 0x01};
  service = make_mirath_ng_plus_dev_service(&meter7023.settings, &meter7023.line, 0, kCurrentParameters);
  service->current_parameters(0);
  EXPECT_EQ(meter7023.codes(), (std::vector<std::uint8_t>{0x21, 0x21, 0x21, 0x80}));
}

TEST(MirathNgPlusCodeMaps, ScreensAndDigits) {
  EXPECT_EQ(display_code_to_byte(36), 0xFD);
  EXPECT_EQ(display_code_from_byte(0xFD), 36);
  EXPECT_EQ(display_code_from_byte(0x24), 7);
  EXPECT_THROW(display_code_to_byte(96), MirathNgPlusExceptionErrors);
  EXPECT_THROW(display_code_from_byte(0x00), MirathNgPlusExceptionErrors);
  EXPECT_EQ(energy_digits_to_byte(2), 0xFF);
  EXPECT_EQ(energy_digits_from_byte(0x55), 3);
  EXPECT_EQ(display_code_to_proto(95), 96);
  EXPECT_EQ(display_code_to_proto(96), 0);
  EXPECT_EQ(display_code_from_proto(0), 97);
  EXPECT_EQ(segments_mode_to_proto(6), 4);
  EXPECT_EQ(segments_mode_to_proto(8), 0);
}

TEST(MirathNgPlusTexts, PulsesDatesAndPieces) {
  EXPECT_NEAR(text_to_scaled_float("000123"), 1.968f, 1e-5f);
  EXPECT_EQ(text_to_scaled_float("x"), 0.0f);
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(split_delimited_text("12/05/24", "/"), (Pieces{"12", "05", "24"}));
  EXPECT_EQ(split_delimited_text("120524", "/"), (Pieces{"120524"}));
  EXPECT_EQ(split_delimited_text("12//24/", "/"), (Pieces{"12", "", "24", ""}));
  EXPECT_EQ(split_delimited_text("", "/"), (Pieces{""}));
  EXPECT_FALSE(sdk::utils::date_is_valid(parse_date_text("00/00/2000")));
  EXPECT_FALSE(sdk::utils::date_is_valid(parse_date_text("__/__/__")));
  EXPECT_FALSE(sdk::utils::date_is_valid(parse_date_text("01/01/67536"))) << "no year wraps into range";
  EXPECT_TRUE(sdk::utils::date_is_valid(parse_date_text("03/05/2024")));
  EXPECT_THROW(parse_date_text("03/05"), std::out_of_range);
}

}  // namespace
}  // namespace tvx::mirath_ng_plus
