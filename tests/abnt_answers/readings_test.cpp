// The load-profile buffer and the raw diagnosis readings through the real
// link over a scripted line.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../abnt/fake_line.h"
#include "../abnt/frames.h"
#include "abnt/abnt_exceptions.h"
#include "abnt/answers/diagnosis.h"
#include "abnt/answers/load_profile_buffer.h"
#include "readings_support.h"

namespace {

using namespace sdk::abnt;
using abnt_test::block_data;
using abnt_test::block_samples;
using abnt_test::Bytes;
using abnt_test::FakeLine;
using abnt_test::kSamplesPerBlock;
using abnt_test::RecordingProfile;
using abnt_test::reply;

// A meter whose load profile is `blocks` blocks: the command gets the first,
// each ACK the next.
struct ProfileMeter {
  explicit ProfileMeter(std::size_t blocks, bool ends = true) {
    line.responder = [this, blocks, ends](const Bytes& written) -> std::vector<Bytes> {
      if (written.size() == 66 && written[0] == 0x52) next = 0;
      if (next >= blocks && ends) return {};
      const bool last = ends && next + 1 == blocks;
      const std::size_t block = next++;
      return {reply(0x52, block_data(block % blocks, last ? 0x1000 : static_cast<uint16_t>(block)))};
    };
  }
  FakeLine line;
  AbntClientSettings settings;
  AbntClient client{settings, line, line};
  std::size_t next = 0;
};

TEST(LoadProfileSample, SignAndMagnitude) {
  const struct {
    uint16_t raw;
    int16_t value;
    bool valid;
  } cases[] = {{0x805, -5, true},   {0x800, 0, false},    {0x801, -1, true},
               {0x7FF, 2047, true}, {0xFFF, -2047, true}, {0x000, 0, true}};
  for (const auto& c : cases) {
    const LoadProfileSample s(c.raw);
    EXPECT_EQ(s.value, c.value) << std::hex << c.raw;
    EXPECT_EQ(s.valid, c.valid) << std::hex << c.raw;
  }
}

TEST(LoadProfileBuffer, OneGroupGivesTwoSamples) {
  FakeLine line;
  AbntClientSettings settings;
  AbntClient client(settings, line, line);
  RecordingProfile profile(&client, 0, 4);
  const Bytes frame = reply(0x52, {0x10, 0x00, 0x12, 0x34, 0x56, 0x01, 0x08, 0x03});
  sdk::ByteBuffer reader(frame.data(), frame.size());
  reader.skip(1);
  EXPECT_TRUE(profile.parse_block(reader)) << "marker 0x1000 ends the reading";
  ASSERT_EQ(profile.records.size(), 1u);
  EXPECT_EQ(profile.records[0][0].value, 0x312);
  EXPECT_EQ(profile.records[0][1].value, 0x456);
  EXPECT_EQ(profile.records[0][2].value, 0x001);
  EXPECT_EQ(profile.sample_count(), 4u) << "0x803 = -3 is the fourth";
  EXPECT_EQ(profile.finishes, 1);
  EXPECT_TRUE(line.writes.empty());
}

TEST(LoadProfileBuffer, ThreeBlocksContinuedByAck) {
  ProfileMeter meter(3);
  RecordingProfile profile(&meter.client, 2, 0xFFFFFFFF);
  profile.read();
  ASSERT_EQ(meter.line.writes.size(), 3u);
  EXPECT_EQ(meter.line.writes[0].size(), 66u);
  EXPECT_EQ(meter.line.writes[0][0], 0x52);
  EXPECT_EQ(meter.line.writes[1], Bytes{0x06});
  EXPECT_EQ(meter.line.writes[2], Bytes{0x06});
  EXPECT_EQ(profile.sample_count(), 3 * kSamplesPerBlock);
  EXPECT_EQ(profile.finishes, 1);
  abnt_test::expect_block_samples(profile.records, 3 * kSamplesPerBlock);
}

TEST(LoadProfileBuffer, ALimitStopsUnpackingButNotTheReading) {
  for (uint32_t limit : {6u, 5u, 165u, 166u, 167u, 300u}) {
    ProfileMeter meter(3);
    RecordingProfile profile(&meter.client, 0, limit);
    profile.read();
    EXPECT_EQ(meter.line.writes.size(), 3u) << "every block is still asked for; limit " << limit;
    EXPECT_EQ(profile.sample_count(), limit) << "no filler sample past the limit";
    EXPECT_EQ(profile.records.size(), limit / 3);
    EXPECT_EQ(profile.finishes, 1);
    abnt_test::expect_block_samples(profile.records, limit / 3 * 3);
  }
}

TEST(LoadProfileBuffer, OneBlockAnswer) {
  ProfileMeter meter(1);
  RecordingProfile profile(&meter.client, 1, 0xFFFFFFFF);
  profile.read();
  EXPECT_EQ(meter.line.writes.size(), 1u);
  EXPECT_EQ(profile.finishes, 1);
  abnt_test::expect_block_samples(profile.records, kSamplesPerBlock);
}

TEST(LoadProfileBuffer, UnknownChannelGroupSendsNothing) {
  ProfileMeter meter(1);
  RecordingProfile profile(&meter.client, 3, 10);
  try {
    profile.read();
    ADD_FAILURE() << "channel group 3 was read";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
  EXPECT_TRUE(meter.line.writes.empty());
}

TEST(LoadProfileBuffer, AMeterThatNeverEndsIsCutOff) {
  ProfileMeter meter(2, /*ends=*/false);
  RecordingProfile profile(&meter.client, 0, 0xFFFFFFFF, /*max_blocks=*/5);
  EXPECT_THROW(profile.read(), AbntParserError);
  EXPECT_EQ(meter.line.writes.size(), 5u);
  EXPECT_EQ(profile.finishes, 0);
}

TEST(LoadProfileBuffer, ALinkFailureKeepsDeliveredRecords) {
  ProfileMeter meter(3);
  meter.settings.set_retries(1);
  meter.line.responder = [inner = meter.line.responder](const Bytes& written) -> std::vector<Bytes> {
    if (written.size() == 1) return {};  // the meter stops answering ACKs
    return inner(written);
  };
  RecordingProfile profile(&meter.client, 0, 0xFFFFFFFF);
  EXPECT_THROW(profile.read(), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(meter.line.writes.size(), 3u) << "the ACK went out retries + 1 times";
  EXPECT_EQ(profile.finishes, 0);
  abnt_test::expect_block_samples(profile.records, kSamplesPerBlock / 3 * 3);
}

// ---- diagnosis ----

Bytes diagnosis_reply(uint8_t sub_code, std::vector<uint8_t> data_from_7, uint8_t fill) {
  std::vector<uint8_t> data{'R', sub_code};
  data.insert(data.end(), data_from_7.begin(), data_from_7.end());
  data.resize(251, fill);
  return reply(0x98, data);
}

struct DiagnosisMeter {
  explicit DiagnosisMeter(uint16_t frames) {
    line.responder = [this, frames](const Bytes& written) -> std::vector<Bytes> {
      const uint8_t argument = written[6];
      arguments.push_back(argument);
      Bytes r = argument == 0 ? diagnosis_reply(
                                    0xAB, {0x77, static_cast<uint8_t>(frames >> 8), static_cast<uint8_t>(frames)}, 0xA0)
                              : diagnosis_reply(0xAB, {}, static_cast<uint8_t>(0xB0 + arguments.size()));
      replies.push_back(r);
      return {r};
    };
  }
  FakeLine line;
  AbntClientSettings settings;
  AbntClient client{settings, line, line};
  std::vector<uint8_t> arguments;
  std::vector<Bytes> replies;
};

TEST(AbntDiagnosis, FramesAsManyAsTheFirstFrameCounts) {
  for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{3}}) {
    DiagnosisMeter meter(count);
    AbntDiagnosis diagnosis(&meter.client);
    const auto texts = diagnosis.make_cmd_98ab_info();
    const std::size_t expected = count < 2 ? 1 : count;
    ASSERT_EQ(texts.size(), expected) << count;
    std::vector<uint8_t> arguments(expected, 0x01);
    arguments[0] = 0x00;
    EXPECT_EQ(meter.arguments, arguments);
    EXPECT_EQ(texts[0], abnt_test::hex_text(meter.replies[0], 10));
    EXPECT_EQ(texts[0].size(), 496u);
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i], abnt_test::hex_text(meter.replies[i], 7));
      EXPECT_EQ(texts[i].size(), 502u);
    }
  }
}

TEST(AbntDiagnosis, AFrameCountAboveTheCapIsRefusedAtOnce) {
  DiagnosisMeter meter(0xFFFF);
  AbntDiagnosis diagnosis(&meter.client);
  EXPECT_THROW(diagnosis.make_cmd_98ab_info(), AbntParserError);
  EXPECT_EQ(meter.line.writes.size(), 1u);

  DiagnosisMeter small(4);
  AbntDiagnosis capped(&small.client, 3);
  EXPECT_THROW(capped.make_cmd_98ab_info(), AbntParserError);
  DiagnosisMeter at_cap(3);
  EXPECT_EQ(AbntDiagnosis(&at_cap.client, 3).make_cmd_98ab_info().size(), 3u);
}

TEST(AbntDiagnosis, WholeRepliesAsText) {
  FakeLine line;
  std::vector<Bytes> replies;
  line.responder = [&](const Bytes& written) -> std::vector<Bytes> {
    if (written[0] == 0x21) {
      replies.push_back(reply(0x21, {0x01, 0x02}));
    } else if (written[6] == 0x03) {
      replies.push_back(abnt_test::occurrence(0x12));
    } else {
      replies.push_back(diagnosis_reply(0xAD, {written[6]}, 0x5A));
    }
    return {replies.back()};
  };
  AbntClientSettings settings;
  AbntClient client(settings, line, line);
  AbntDiagnosis diagnosis(&client);

  const std::string text21 = diagnosis.make_cmd_21_info();
  EXPECT_EQ(text21.size(), 514u);
  EXPECT_EQ(text21, abnt_test::hex_text(replies.back(), 1));
  EXPECT_EQ(text21.substr(0, 8), "12345678");

  const std::string page0 = diagnosis.make_cmd_98ad00_info();
  EXPECT_EQ(page0.size(), 502u);
  EXPECT_EQ(page0, abnt_test::hex_text(replies.back(), 7));
  EXPECT_EQ(page0.substr(0, 4), "005A");
  EXPECT_EQ(line.writes.back()[4], 'R');
  EXPECT_EQ(line.writes.back()[5], 0xAD);
  EXPECT_EQ(diagnosis.make_cmd_98ad02_info().substr(0, 2), "02");
  EXPECT_THROW(diagnosis.make_cmd_98ad03_info(), AbntErrorCmdNotEnabled);
}

}  // namespace
