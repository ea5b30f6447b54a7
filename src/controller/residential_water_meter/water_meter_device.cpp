#include "controller/residential_water_meter/water_meter_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "bytes/vrk_jvd_fields.h"
#include "controller/residential_water_meter/meter_mode_values_text.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "jvg/jvg_exceptions.h"
#include "phy/phy_exceptions.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"

namespace tvx::residential_water_meter {

namespace {

using sdk::vrk::VrkClientParserError;

// Command identifiers: 8xxx read, the others write.
constexpr std::uint16_t kClock = 0x8112;
constexpr std::uint16_t kMeterNumber = 0x8101;
constexpr std::uint16_t kPulseWeightRead = 0x8126;
constexpr std::uint16_t kPulseSwitchRead = 0x8127;
constexpr std::uint16_t kPulsePeriodRead = 0x8140;
constexpr std::uint16_t kPulseWeightWrite = 0x0126;
constexpr std::uint16_t kPulseSwitchWrite = 0x0127;
constexpr std::uint16_t kPulsePeriodWrite = 0x0140;
constexpr std::uint16_t kGroupOneInterval = 0x8605;
constexpr std::uint16_t kGroupTwoInterval = 0x8608;
constexpr std::uint16_t kVerifyOn = 0x04B9;
constexpr std::uint16_t kVerifyOffStart = 0x04B2;
constexpr std::uint16_t kVerifyOffConfirm = 0x04B3;
constexpr std::uint16_t kFactoryMode = 0x0481;
constexpr std::uint16_t kLongTextRead = 0x87C0;
constexpr std::uint16_t kLongTextWrite = 0x07C0;
constexpr std::uint16_t kWriteBit = 0x8000;

constexpr int kClockAttempts = 3;
constexpr std::size_t kMeterNumberBytes = 7;
constexpr std::uint16_t kTemplateWords = 22;
constexpr std::uint16_t kTemplateEntryBytes = 3;
constexpr std::chrono::milliseconds kVerifyFirstPause{500};
constexpr std::chrono::milliseconds kVerifySecondPause{1000};

void no_payload(sdk::vrk::VrkSerializer&) {}

// Reads of an answer that runs short are the Vrk parser error, never zeros.
template <typename Read>
auto parsed(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const sdk::ByteBufferUnderflow&) {
    throw VrkClientParserError();
  }
}

// The 16-bit length that opens a read answer must be `expected`.
void expect_length(sdk::ByteBuffer& answer, std::uint16_t expected) {
  if (parsed([&] { return answer.get_u16_be(); }) != expected) throw VrkClientParserError();
}

std::uint8_t from_hex_byte(const std::string& text) { return sdk::utils::hex_text_to_array<1>(text)[0]; }

MeterModeValues load_mode_values() {
  const nlohmann::json doc = nlohmann::json::parse(kMeterModeValuesText);
  MeterModeValues values;
  const auto& confirmations = doc.at("verify_confirmations");
  values.verify_first = from_hex_byte(confirmations.at(0).get<std::string>());
  values.verify_second = from_hex_byte(confirmations.at(1).get<std::string>());
  values.factory_prefix = sdk::utils::hex_text_to_bytes(doc.at("factory_prefix").get<std::string>());
  values.factory_offset = from_hex_byte(doc.at("factory_offset").get<std::string>());
  return values;
}

}  // namespace

WritingCommandsStandardResponse to_writing_commands_standard_response(std::uint8_t status) {
  if (status == 1) return kWriteAccepted;
  if (status == 0) return kWriteRefused;
  throw sdk::jvg_water_meter::JvgWaterMeterParserError();
}

std::uint8_t channel_code_length(std::uint16_t code) {
  static const std::array<ChannelTemplateItem, 12> lengths{{{0x8112, 6},
                                                            {0x8204, 8},
                                                            {0x8205, 8},
                                                            {0xE001, 8},
                                                            {0xE007, 4},
                                                            {0xE006, 4},
                                                            {0xE002, 4},
                                                            {0xE005, 2},
                                                            {0x8203, 8},
                                                            {0xE004, 4},
                                                            {0xE009, 4},
                                                            {0xE008, 4}}};
  for (const auto& item : lengths) {
    if (item.code == code) return item.length;
  }
  return 0;
}

const MeterModeValues& meter_mode_values() {
  static const MeterModeValues values = load_mode_values();
  return values;
}

std::vector<std::uint8_t> factory_access_payload(const std::uint8_t clock[6], const sdk::vrk::MeterNumber& address,
                                                 const MeterModeValues& values) {
  std::vector<std::uint8_t> payload(values.factory_prefix);
  for (int i = 4; i >= 0; --i) payload.push_back(clock[i]);  // minute back to year
  for (std::size_t i = address.size(); i > address.size() - 6; --i) payload.push_back(address[i - 1]);
  for (std::uint8_t& b : payload) b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(~b) + values.factory_offset);
  return payload;
}

ResidentialWaterMeterService::ResidentialWaterMeterService(const sdk::jvg_water_meter::JvgMeterSettings& jvg,
                                                           sdk::phy::Phy& link, const sdk::vrk::VrkMeterSettings& vrk,
                                                           sdk::utils::Sleeper& sleeper, sdk::utils::Clock& clock)
    : jvg_settings_(jvg), jvg_(jvg, link, clock), vrk_(vrk, link, clock), sleeper_(sleeper) {}

LoadProfileTemplate ResidentialWaterMeterService::read_template(std::uint16_t command) {
  sdk::ByteBuffer& answer = vrk_.send_command(command, 0, kTemplateWords, no_payload);
  return parsed([&] {
    answer.skip(2);
    LoadProfileTemplate result;
    result.count = answer.get_u16_be();
    // The count is checked against the answer before the items are read.
    if (answer.remaining() < std::size_t{result.count} * kTemplateEntryBytes) throw sdk::ByteBufferUnderflow();
    for (std::uint16_t i = 0; i < result.count; ++i) {
      const std::uint16_t code = answer.get_u16_be();
      const std::uint8_t length = answer.get_u8();
      if (result.items.size() < kTemplateItemsKept) result.items.push_back({code, length});
    }
    return result;
  });
}

std::string ResidentialWaterMeterService::read_interval(std::uint16_t command) {
  sdk::ByteBuffer& answer = vrk_.send_command(command, 0, 1, no_payload);
  expect_length(answer, 1);
  return fmt::format("{:1d}", parsed([&] { return answer.get_u8(); }));
}

LoadProfileTemplate ResidentialWaterMeterService::get_load_one_frozen_template() {
  return read_template(kGroupOneCommands.capture);
}
std::string ResidentialWaterMeterService::get_load_one_time_period_config() { return read_interval(kGroupOneInterval); }
LoadProfileTemplate ResidentialWaterMeterService::get_load_two_frozen_template() {
  return read_template(kGroupTwoCommands.capture);
}
std::string ResidentialWaterMeterService::get_load_two_time_period_config() { return read_interval(kGroupTwoInterval); }

sdk::utils::SdkDateTime ResidentialWaterMeterService::read_meter_clock() {
  for (int attempt = 0; attempt < kClockAttempts; ++attempt) {
    try {
      sdk::ByteBuffer& answer = vrk_.send_command(kClock, 0, 6, no_payload);
      sdk::vrk::VrkParser parser;
      parsed([&] { answer.skip(2); });
      parser.attach(answer.data() + answer.position(), static_cast<std::uint16_t>(answer.remaining()));
      return parser.read_bcd_date_time();
    } catch (const sdk::phy::PhyExceptionCancelled&) {
      throw;
    } catch (const std::exception&) {
      // The next attempt starts at once.
    }
  }
  return sdk::utils::SdkDateTime{};
}

std::string ResidentialWaterMeterService::read_meter_number() {
  try {
    sdk::ByteBuffer& answer = vrk_.send_command(kMeterNumber, 0, kMeterNumberBytes, no_payload);
    expect_length(answer, kMeterNumberBytes);
    return sdk::utils::hex_text(parsed([&] { return answer.get_bytes(kMeterNumberBytes); }));
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

void ResidentialWaterMeterService::read_header() {
  ResidentialWaterMeterHeader header;
  header.clock = read_meter_clock();
  header.serial_number = read_meter_number();
  header_ = std::move(header);
}

WritingCommandsStandardResponse ResidentialWaterMeterService::write_u8(std::uint16_t command, std::uint8_t value) {
  sdk::ByteBuffer& answer = vrk_.send_data_command(command, [value](sdk::vrk::VrkSerializer& s) { s.put_u8(value); });
  return to_writing_commands_standard_response(parsed([&] { return answer.get_u8(); }));
}

WritingCommandsStandardResponse ResidentialWaterMeterService::write_u32(std::uint16_t command, std::uint32_t value) {
  sdk::ByteBuffer& answer = vrk_.send_data_command(command, [value](sdk::vrk::VrkSerializer& s) { s.put_u32(value); });
  return to_writing_commands_standard_response(parsed([&] { return answer.get_u8(); }));
}

WritingCommandsStandardResponse ResidentialWaterMeterService::write_channels(std::uint16_t command,
                                                                             const std::vector<std::uint16_t>& codes) {
  sdk::ByteBuffer& answer = vrk_.send_data_command(command, [&codes](sdk::vrk::VrkSerializer& s) {
    s.put_u16(static_cast<std::uint16_t>(codes.size()));
    for (std::size_t i = 0; i < kMaxGroupChannels; ++i) {
      const std::uint16_t code = i < codes.size() ? codes[i] : 0;
      s.put_u16(code).put_u8(i < codes.size() ? channel_code_length(code) : 0);
    }
  });
  return to_writing_commands_standard_response(parsed([&] { return answer.get_u8(); }));
}

WritingCommandsStandardResponse ResidentialWaterMeterService::exec_verify_mode(
    const JvgWaterMeterEnabledDisabled& mode) {
  const MeterModeValues& values = meter_mode_values();
  if (mode == 1) return write_u8(kVerifyOn, values.verify_first);
  if (mode != 0) throw ResidentialWaterMeterErrorVerifyModeInvalidException();
  const WritingCommandsStandardResponse start = write_u8(kVerifyOffStart, 0x00);
  sleeper_.sleep_for(kVerifyFirstPause);
  const WritingCommandsStandardResponse first = write_u8(kVerifyOffConfirm, values.verify_first);
  sleeper_.sleep_for(kVerifySecondPause);
  const WritingCommandsStandardResponse second = write_u8(kVerifyOffConfirm, values.verify_second);
  return (start == kWriteAccepted && first == kWriteAccepted && second == kWriteAccepted) ? kWriteAccepted
                                                                                          : kWriteRefused;
}

PulseInformations ResidentialWaterMeterService::get_pulse_informations() {
  PulseInformations result;
  {
    sdk::ByteBuffer& answer = vrk_.send_command(kPulseWeightRead, 4, 1, no_payload);
    expect_length(answer, 4);
    result.pulse_weight = {fmt::format("{:d}", parsed([&] { return answer.get_u32_be(); })), kMillilitresUnit, 1};
  }
  {
    sdk::ByteBuffer& answer = vrk_.send_command(kPulseSwitchRead, 1, 1, no_payload);
    expect_length(answer, 1);
    const std::uint8_t code = parsed([&] { return answer.get_u8(); });
    result.pulse_switch = code <= 2 ? code : kInvalidPulseSwitch;
  }
  {
    sdk::ByteBuffer& answer = vrk_.send_command(kPulsePeriodRead, 4, 1, no_payload);
    expect_length(answer, 4);
    const std::uint32_t period = parsed([&] { return answer.get_u32_be(); }) / 1000;
    result.pulse_period = {fmt::format("{:d}", period), kMillisecondsUnit, 1};
  }
  return result;
}

void ResidentialWaterMeterService::load_profile_reading(ILoadProfileListener& listener, int selector) {
  if (selector != 0 && selector != 1) return;
  LoadProfileBuffer buffer(vrk_, listener, selector == 0 ? kGroupOneCommands : kGroupTwoCommands);
  try {
    buffer.read();
  } catch (const sdk::vrk::VrkBufferWithNoDataException&) {
    if (selector == 0) throw ResidentialWaterMeterLoadProfileGroupOneWithNoValueException();
    throw ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException();
  }
}

namespace {

// A channel code the meter does not know is reported as E00A; 0 stays 0.
std::vector<std::uint16_t> known_codes(const LoadProfileTemplate& items) {
  std::vector<std::uint16_t> codes;
  for (const ChannelTemplateItem& item : items.items) {
    codes.push_back(item.code == 0 || channel_code_length(item.code) != 0 ? item.code : kUnknownChannelCode);
  }
  return codes;
}

template <typename TooMany, typename Duplicate, typename BadInterval>
void validate_group(bool has_interval, std::uint8_t interval, const std::vector<std::uint16_t>& codes) {
  if (has_interval && interval == kInvalidIntervalCode) throw BadInterval();
  if (codes.size() > kMaxGroupChannels) throw TooMany();
  std::vector<std::uint16_t> sorted(codes);
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) throw Duplicate();
}

}  // namespace

LoadProfileParametersData ResidentialWaterMeterService::get_load_profile_parameters() {
  LoadProfileParametersData data;
  data.interval_one = sdk::utils::string_to_uint8(get_load_one_time_period_config(), 255, 0);
  data.channels_one = known_codes(get_load_one_frozen_template());
  data.interval_two = sdk::utils::string_to_uint8(get_load_two_time_period_config(), 255, 0);
  data.channels_two = known_codes(get_load_two_frozen_template());
  return data;
}

WritingCommandsStandardResponse ResidentialWaterMeterService::set_load_profile_parameters(
    LoadProfileParametersData& data) {
  validate_group<ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8,
                 ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException,
                 ResidentialWaterMeterErrorLoadProfileGroupOnePeriodTimeConfigurationInvalidValue>(
      data.has_interval_one, data.interval_one, data.channels_one);
  validate_group<ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8,
                 ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException,
                 ResidentialWaterMeterErrorLoadProfileGroupTwoPeriodTimeConfigurationInvalidValue>(
      data.has_interval_two, data.interval_two, data.channels_two);
  if (data.has_interval_one) data.interval_one_outcome = write_u8(kGroupOneInterval & ~kWriteBit, data.interval_one);
  if (!data.channels_one.empty()) {
    data.channels_one_outcome = write_channels(kGroupOneCommands.capture & ~kWriteBit, data.channels_one);
  }
  if (data.has_interval_two) data.interval_two_outcome = write_u8(kGroupTwoInterval & ~kWriteBit, data.interval_two);
  if (!data.channels_two.empty()) {
    data.channels_two_outcome = write_channels(kGroupTwoCommands.capture & ~kWriteBit, data.channels_two);
  }
  const bool all_accepted = data.interval_one_outcome == kWriteAccepted &&
                            data.channels_one_outcome == kWriteAccepted &&
                            data.interval_two_outcome == kWriteAccepted && data.channels_two_outcome == kWriteAccepted;
  return all_accepted ? kWriteAccepted : kWriteRefused;
}

namespace {
void check_pulse_period(std::uint32_t milliseconds) {
  if (milliseconds < 1 || milliseconds > kMaxPulsePeriodMs) {
    throw ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450();
  }
}
}  // namespace

WritingCommandsStandardResponse ResidentialWaterMeterService::set_pulse_period(const std::uint32_t& milliseconds) {
  check_pulse_period(milliseconds);
  return write_u32(kPulsePeriodWrite, milliseconds * 1000);
}

WritingCommandsStandardResponse ResidentialWaterMeterService::set_pulse_informations(PulseInformationsCtx& ctx) {
  if (!ctx.has_pulse_weight && !ctx.has_pulse_switch && !ctx.has_pulse_period) {
    throw ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException();
  }
  if (ctx.has_pulse_weight && ctx.pulse_weight == 0) {
    throw ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295();
  }
  if (ctx.has_pulse_switch && ctx.pulse_switch == kInvalidPulseSwitch) {
    throw ResidentialWaterMeterErrorPulseSwitchSpeedOptions();
  }
  // The period is checked with the others, before anything reaches the meter.
  if (ctx.has_pulse_period) check_pulse_period(ctx.pulse_period);
  if (ctx.has_pulse_weight) ctx.weight_outcome = write_u32(kPulseWeightWrite, ctx.pulse_weight);
  if (ctx.has_pulse_switch) ctx.switch_outcome = write_u8(kPulseSwitchWrite, ctx.pulse_switch);
  if (ctx.has_pulse_period) ctx.period_outcome = set_pulse_period(ctx.pulse_period);
  const bool all_accepted = ctx.weight_outcome == kWriteAccepted && ctx.switch_outcome == kWriteAccepted &&
                            ctx.period_outcome == kWriteAccepted;
  return all_accepted ? kWriteAccepted : kWriteRefused;
}

void ResidentialWaterMeterService::exec_enter_factory_mode() {
  sdk::vrk::MeterNumber address{};
  sdk::ByteBuffer& answer = vrk_.send_command(kClock, address, 0, 1, no_payload);
  std::array<std::uint8_t, 6> clock{};
  parsed([&] {
    answer.skip(2);
    for (std::uint8_t& b : clock) b = answer.get_u8();
  });
  const std::vector<std::uint8_t> payload = factory_access_payload(clock.data(), address);
  sdk::ByteBuffer& status = vrk_.send_authenticated_command(kFactoryMode, [&payload](sdk::vrk::VrkSerializer& s) {
    s.put_bytes(payload.data(), static_cast<std::uint16_t>(payload.size()));
  });
  if (parsed([&] { return status.get_u8(); }) == 0) throw sdk::vrk::VrkErrorWritingCommandFailedException();
}

std::string ResidentialWaterMeterService::general_cmd(sdk::vrk::VrkClient& client, const VrkGeneralCmdCtx& ctx) {
  if (ctx.type == 1) {
    sdk::ByteBuffer& answer = client.send_command(ctx.id, 0, ctx.size, no_payload);
    return parsed([&] {
      std::size_t count = 0;
      if (ctx.id == kLongTextRead) {
        answer.skip(2);
        count = answer.get_u8();
      } else {
        count = answer.get_u16_be();
      }
      return sdk::utils::hex_text(answer.get_bytes(count));
    });
  }
  if (ctx.type == 2) {
    const std::vector<std::uint8_t>& payload = ctx.payload;
    const bool counted = ctx.id == kLongTextWrite;
    // The long-text write carries its own byte count in one byte.
    if (counted && payload.size() > 0xFF) throw VrkClientParserError();
    sdk::ByteBuffer& answer = client.send_data_command(ctx.id, [&](sdk::vrk::VrkSerializer& s) {
      if (counted) s.put_u8(static_cast<std::uint8_t>(payload.size()));
      s.put_bytes(payload.data(), static_cast<std::uint16_t>(payload.size()));
    });
    if (parsed([&] { return answer.get_u8(); }) == 0) throw sdk::vrk::VrkErrorWritingCommandFailedException();
    return "01";
  }
  return {};
}

}  // namespace tvx::residential_water_meter
