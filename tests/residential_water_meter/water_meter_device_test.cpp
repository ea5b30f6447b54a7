// The residential water meter's device layer against a scripted line: the
// verify-mode pauses through an injected sleeper, the header read's failure
// rules, the template bound, the load-profile buffer's rows and pages, the
// stream listener's paging, and the catch list's rows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../meter_protocols/fakes.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "controller/residential_water_meter/water_meter_device.h"
#include "jvg/jvg_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/residential_water_meter/load_profile_listener_grpc.h"
#include "services/residential_water_meter/residential_failures.h"
#include "utils/utils_exceptions.h"
#include "vrk/vrk_exceptions.h"

namespace {

using dlms_link_test::FakeSleeper;
using meter_protocols_test::Bytes;
using meter_protocols_test::FakeClock;
using meter_protocols_test::hex;
using meter_protocols_test::ScriptedPhy;
namespace rwm = tvx::residential_water_meter;

const Bytes kNumber = hex("0102030405060A");
const Bytes kPassword = hex("A1B2C3");

Bytes frame(std::uint16_t id, const Bytes& body) {
  Bytes out = {0xA5};
  out.insert(out.end(), kNumber.begin(), kNumber.end());
  out.insert(out.end(), kPassword.begin(), kPassword.end());
  const std::size_t length = body.size() + 2;
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  out.push_back(static_cast<std::uint8_t>(length & 0xFF));
  out.push_back(static_cast<std::uint8_t>(id >> 8));
  out.push_back(static_cast<std::uint8_t>(id & 0xFF));
  out.insert(out.end(), body.begin(), body.end());
  out.resize(out.size() + 3);
  sdk::jvg_water_meter::put_crc_and_end(out.data(), out.size() - 3);
  return out;
}

std::uint16_t id_of(const Bytes& request) { return static_cast<std::uint16_t>((request[13] << 8) | request[14]); }

// A meter that answers each command id from a table (no entry: silence).
struct Meter {
  FakeClock clock;
  FakeSleeper sleeper{clock};
  ScriptedPhy phy{clock};
  std::map<std::uint16_t, std::vector<Bytes>> answers;  // bodies, one per request, the last repeats
  std::vector<std::uint16_t> seen;

  Meter() {
    phy.respond = [this](const Bytes& written) -> std::vector<Bytes> {
      if (written.size() < 15 || written[0] != 0xA5) return {};
      const std::uint16_t id = id_of(written);
      seen.push_back(id);
      auto it = answers.find(id);
      if (it == answers.end() || it->second.empty()) return {};
      Bytes body = it->second.front();
      if (it->second.size() > 1) it->second.erase(it->second.begin());
      return {frame(id, body)};
    };
  }

  rwm::ResidentialWaterMeterService service() {
    sdk::jvg_water_meter::JvgMeterSettings jvg;
    jvg.set_meter_number("0102030405060A");
    jvg.set_password("A1B2C3");
    sdk::vrk::VrkMeterSettings vrk;
    vrk.set_meter_number("0102030405060A");
    vrk.set_password("A1B2C3");
    return rwm::ResidentialWaterMeterService(jvg, phy, vrk, sleeper, clock);
  }
};

}  // namespace

TEST(ResidentialVerifyMode, SwitchingOffPausesThroughTheSleeperAndSendsAllThreeWrites) {
  Meter meter;
  meter.answers[0x04B2] = {hex("00")};  // the first write is refused
  meter.answers[0x04B3] = {hex("01")};
  auto service = meter.service();
  EXPECT_EQ(service.exec_verify_mode(0), rwm::kWriteRefused);
  EXPECT_EQ(meter.seen, (std::vector<std::uint16_t>{0x04B2, 0x04B3, 0x04B3}));
  EXPECT_EQ(meter.sleeper.sleeps,
            (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500), std::chrono::milliseconds(1000)}));
  const auto& values = rwm::meter_mode_values();
  const auto frames = meter.phy.frames();
  ASSERT_EQ(frames.size(), 3U);
  // Counted form: two length bytes, then the one confirmation byte.
  EXPECT_EQ(frames[1][17], values.verify_first);
  EXPECT_EQ(frames[2][17], values.verify_second);
}

TEST(ResidentialVerifyMode, AStatusOtherThanZeroOrOneStopsTheSequence) {
  Meter meter;
  meter.answers[0x04B2] = {hex("01")};
  meter.answers[0x04B3] = {hex("02")};
  auto service = meter.service();
  EXPECT_THROW(service.exec_verify_mode(0), sdk::jvg_water_meter::JvgWaterMeterParserError);
  EXPECT_EQ(meter.seen.size(), 2U);
  EXPECT_THROW(service.exec_verify_mode(5), rwm::ResidentialWaterMeterErrorVerifyModeInvalidException);
  EXPECT_EQ(meter.seen.size(), 2U);
}

TEST(ResidentialHeader, ASilentMeterGivesAnEmptyHeaderAfterThreeClockAttempts) {
  Meter meter;
  auto service = meter.service();
  service.read_header();
  EXPECT_EQ(meter.seen, (std::vector<std::uint16_t>{0x8112, 0x8112, 0x8112, 0x8101}));
  EXPECT_EQ(service.get_header()->serial_number, "");
  EXPECT_EQ(service.get_header()->clock.date.year, 0);
}

TEST(ResidentialHeader, CancellationIsNotSwallowed) {
  Meter meter;
  meter.phy.cancelled = true;
  auto service = meter.service();
  EXPECT_THROW(service.read_header(), sdk::phy::PhyExceptionCancelled);
}

TEST(ResidentialHeader, ClockAndNumberAreRead) {
  Meter meter;
  meter.answers[0x8112] = {hex("0006 261217093045")};
  meter.answers[0x8101] = {hex("0007 0102030405060A")};
  auto service = meter.service();
  service.read_header();
  EXPECT_EQ(service.get_header()->serial_number, "0102030405060A");
  EXPECT_EQ(service.get_header()->clock.date.year, 2026);
  EXPECT_EQ(service.get_header()->clock.time.second, 45);
}

TEST(ResidentialTemplate, SixtyItemsAreReadToTheEndAndFiftyOneKept) {
  Meter meter;
  Bytes body = hex("0000 003C");
  for (int i = 0; i < 60; ++i) {
    const Bytes item = hex("8204 08");
    body.insert(body.end(), item.begin(), item.end());
  }
  meter.answers[0x8606] = {body};
  auto service = meter.service();
  const rwm::LoadProfileTemplate result = service.get_load_one_frozen_template();
  EXPECT_EQ(result.count, 60);
  EXPECT_EQ(result.items.size(), 51U);
  // A count the answer does not hold is a parse error, never zeros.
  meter.answers[0x8606] = {hex("0000 0003 8204 08")};
  EXPECT_THROW(service.get_load_one_frozen_template(), sdk::vrk::VrkClientParserError);
}

TEST(ResidentialPulse, AnInvalidPeriodSendsNothingEvenAfterValidFields) {
  Meter meter;
  auto service = meter.service();
  rwm::PulseInformationsCtx ctx;
  ctx.has_pulse_weight = true;
  ctx.pulse_weight = 5;
  ctx.has_pulse_period = true;
  ctx.pulse_period = 451;
  EXPECT_THROW(service.set_pulse_informations(ctx),
               rwm::ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450);
  EXPECT_TRUE(meter.seen.empty());
}

namespace {

struct RecordingListener : rwm::ILoadProfileListener {
  void on_entries(rwm::EntryQueue& queue, bool flush) override {
    calls.push_back(flush ? "flush" : "entries");
    if (flush) {
      rows.insert(rows.end(), queue.begin(), queue.end());
      queue.clear();
    }
  }
  void on_capture_objects(const std::vector<rwm::CaptureObject>& list) override { objects = list; }
  void on_block_count(std::uint16_t count) override { counted = count; }
  void on_block_read() override { ++read; }
  std::vector<std::string> calls;
  std::vector<rwm::EntryRow> rows;
  std::vector<rwm::CaptureObject> objects;
  int counted = -1;
  int read = 0;
};

Bytes entries_body(int count) {
  Bytes entries;
  for (int i = 0; i < count; ++i) {
    const Bytes e = {0x05,
                     0x00,
                     0x00,
                     0x00,
                     0x00,
                     0x00,
                     0x00,
                     0x0C,
                     0x00,
                     0x00,
                     0x00,
                     0x2D,
                     0x12,
                     0x34,
                     0x56,
                     0x78,
                     static_cast<std::uint8_t>(i)};
    entries.insert(entries.end(), e.begin(), e.end());
  }
  Bytes body;
  body.push_back(static_cast<std::uint8_t>(entries.size() >> 8));
  body.push_back(static_cast<std::uint8_t>(entries.size() & 0xFF));
  for (std::uint8_t b : entries) body.push_back(b);
  return body;
}

}  // namespace

TEST(ResidentialLoadProfile, TwentyEntriesComeInPagesOfNineNineAndTwo) {
  Meter meter;
  // Status word, a volume, an unknown channel of five bytes.
  meter.answers[0x8606] = {hex("0000 0003 E00204 820408 123405")};
  meter.answers[0x860B] = {hex("0000 0000 0014")};
  meter.answers[0x8607] = {entries_body(9), entries_body(9), entries_body(2)};
  RecordingListener listener;
  auto service = meter.service();
  service.load_profile_reading(listener, 0);
  EXPECT_EQ(listener.counted, 20);
  EXPECT_EQ(listener.read, 20);
  ASSERT_EQ(listener.calls.size(), 21U);
  EXPECT_EQ(listener.calls.back(), "flush");
  ASSERT_EQ(listener.objects.size(), 3U);
  EXPECT_EQ(listener.objects[2].code, rwm::kUnknownChannelCode);
  EXPECT_EQ(listener.objects[2].raw_length, 5);
  ASSERT_EQ(listener.rows.size(), 20U);
  EXPECT_EQ(listener.rows[0],
            (rwm::EntryRow{"BATTERY_LOW_VOLTAGE_UNDER_3_3V\nZERO_INCIDENT\n", "12.0045", "1234567800"}));
  const auto frames = meter.phy.frames();
  // Words of the three page requests: first entry and count.
  EXPECT_EQ(Bytes(frames[2].begin() + 15, frames[2].begin() + 19), hex("0000 0009"));
  EXPECT_EQ(Bytes(frames[4].begin() + 15, frames[4].begin() + 19), hex("0012 0002"));
}

TEST(ResidentialLoadProfile, AShortPageIsAParseErrorAndGivesNoRow) {
  Meter meter;
  meter.answers[0x8606] = {hex("0000 0001 820408")};
  meter.answers[0x860B] = {hex("0000 0000 0001")};
  meter.answers[0x8607] = {hex("0006 0000000C0000")};
  RecordingListener listener;
  auto service = meter.service();
  EXPECT_THROW(service.load_profile_reading(listener, 0), sdk::vrk::VrkClientParserError);
  EXPECT_EQ(listener.read, 0);
  EXPECT_TRUE(listener.calls.empty());
}

TEST(ResidentialLoadProfile, NoEntriesIsTheGroupsOwnFailureAndOtherSelectorsReadNothing) {
  Meter meter;
  meter.answers[0x8609] = {hex("0000 0000")};
  meter.answers[0x860C] = {hex("0000 0000 0000")};
  RecordingListener listener;
  auto service = meter.service();
  EXPECT_THROW(service.load_profile_reading(listener, 1),
               rwm::ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException);
  EXPECT_EQ(listener.counted, 0);
  EXPECT_TRUE(listener.calls.empty());
  meter.seen.clear();
  service.load_profile_reading(listener, 2);
  EXPECT_TRUE(meter.seen.empty());
}

namespace {

struct FakeWriter : grpc::ServerWriterInterface<rwm::LoadProfileReply> {
  void SendInitialMetadata() override {}
  bool Write(const rwm::LoadProfileReply& msg, grpc::WriteOptions) override {
    replies.push_back(msg);
    return true;
  }
  std::vector<rwm::LoadProfileReply> replies;
};

}  // namespace

TEST(ResidentialLoadProfileStream, PagesCarryProgressAndTheFlushTakesTheRest) {
  struct Case {
    std::uint16_t per_page;
    int entries;
    std::vector<int> rows_per_page;
  };
  for (const Case& c : {Case{8, 20, {8, 8, 4}}, Case{8, 16, {8, 8}}, Case{0, 2, {0, 0, 2}}}) {
    FakeWriter writer;
    tvx::controller::residential_water_meter::LoadProfileListenerGrpc<rwm::LoadProfileReply> listener(writer,
                                                                                                      c.per_page);
    listener.on_block_count(static_cast<std::uint16_t>(c.entries));
    rwm::EntryQueue queue;
    for (int i = 0; i < c.entries; ++i) {
      listener.on_block_read();
      queue.push_back({"a", "b", "c"});
      listener.on_entries(queue, false);
    }
    listener.on_entries(queue, true);
    std::vector<int> rows;
    for (const auto& reply : writer.replies) rows.push_back(reply.buffer().data_size());
    EXPECT_EQ(rows, c.rows_per_page) << c.per_page << " " << c.entries;
    const auto& last = writer.replies.back().buffer().progress();
    EXPECT_EQ(last.current_block(), static_cast<std::uint32_t>(c.entries));
    EXPECT_EQ(last.current_data_page(), c.rows_per_page.size());
    EXPECT_EQ(last.total_data_page(), c.per_page == 0 ? 0U : static_cast<std::uint32_t>((c.entries + 7) / 8));
    EXPECT_EQ(writer.replies.back().buffer().data(0).values(2).channel_number(), 3U);
  }
}

TEST(ResidentialReasons, EveryFailureTheFamilyRaisesHasItsRow) {
  using tvx::runner::Outcome;
  struct Case {
    std::exception_ptr failure;
    std::string member;
    int code;
  };
  const std::string res = "std.residential_water_meter_exception.result";
  const std::vector<Case> cases = {
      {std::make_exception_ptr(sdk::phy::PhyExceptionTimeout()), "std.phy_exception.result", 1},
      {std::make_exception_ptr(sdk::phy::PhyExceptionCancelled()), "std.phy_exception.result", 9},
      {std::make_exception_ptr(sdk::vrk::VrkErrorWritingCommandFailedException()), "std.vrk_exception.result", 1},
      {std::make_exception_ptr(sdk::vrk::VrkInvalidMeterHmacPasswordSizeException()), "std.vrk_exception.result", 2},
      {std::make_exception_ptr(sdk::vrk::VrkInvalidMeterHmacPasswordFormatException()), "std.vrk_exception.result", 3},
      {std::make_exception_ptr(sdk::jvg_water_meter::JvgWaterMeterInvalidMeterNumberSizeException()),
       "std.jvg_water_meter_exception.result", 0},
      {std::make_exception_ptr(sdk::jvg_water_meter::JvgWaterMeterParserError()),
       "std.jvg_water_meter_exception.result", 10},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450()), res, 158},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295()), res, 159},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException()), res,
       160},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8()), res,
       161},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8()), res,
       163},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorVerifyModeInvalidException()), res, 165},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterLoadProfileGroupOneWithNoValueException()), res, 166},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException()), res, 167},
      {std::make_exception_ptr(
           rwm::ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException()),
       res, 168},
      {std::make_exception_ptr(
           rwm::ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException()),
       res, 169},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorPulseSwitchSpeedOptions()), res, 175},
      {std::make_exception_ptr(sdk::utils::InvalidUInt8ArgumentException()), res, 39},
      {std::make_exception_ptr(sdk::utils::InvalidUInt16ArgumentException()), res, 41},
      {std::make_exception_ptr(sdk::vrk::VrkClientParserError()), res, 47},
      {std::make_exception_ptr(rwm::ResidentialWaterMeterErrorMissingGeneralCmdParamsFieldException()), res, 47},
      {std::make_exception_ptr(42), res, 47},
  };
  for (const Case& c : cases) {
    const Outcome outcome = rwm::classify_residential(c.failure);
    EXPECT_EQ(outcome.kind, Outcome::Kind::reply);
    EXPECT_EQ(std::string(outcome.code_field), c.member) << c.code;
    EXPECT_EQ(outcome.code, c.code) << c.member;
    EXPECT_EQ(outcome.message_field, nullptr);
  }
  // Only a standard failure of the generic row is printed, with its what().
  const Outcome printed = rwm::classify_residential(std::make_exception_ptr(sdk::vrk::VrkClientParserError()));
  EXPECT_TRUE(printed.print_after_reply);
  EXPECT_EQ(printed.message, "VrkClientParserError");
  EXPECT_FALSE(rwm::classify_residential(std::make_exception_ptr(42)).print_after_reply);
}

TEST(ResidentialFactoryMode, ThePayloadComplementsAndOffsetsPrefixClockAndAddress) {
  rwm::MeterModeValues values;
  values.factory_prefix = {0x01, 0x02, 0x03};
  values.factory_offset = 0x10;
  const std::uint8_t clock[6] = {0x26, 0x12, 0x17, 0x09, 0x30, 0x45};
  const sdk::vrk::MeterNumber address = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
  const Bytes plain = hex("010203 3009171226 A6A5A4A3A2A1");
  Bytes expected;
  for (std::uint8_t b : plain) expected.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(~b) + 0x10));
  EXPECT_EQ(rwm::factory_access_payload(clock, address, values), expected);
}
