#include "controller/tolm_ths/tolm_ths_service.h"

#include <fmt/format.h>

#include "abnt/abnt_exceptions.h"
#include "bytes/byte_buffer.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"

namespace tvx::tolm_ths {

namespace {

constexpr std::uint8_t kCurrentParameters = 0x21;
constexpr std::uint8_t kPreviousParameters = 0x22;
constexpr std::uint8_t kMassMemoryParameters = 0x51;

// The block's word counts as numbers: 0x21 keeps them as numbers, the other
// blocks as six-digit texts that the meter writes in decimal digits.
std::uint32_t word_count(const sdk::abnt::AbntNumberText& words) {
  if (words.value != 0 || words.text.empty()) return words.value;
  std::uint32_t value = 0;
  for (const char c : words.text) {
    if (c < '0' || c > '9') throw sdk::abnt::AbntParserError();
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

}  // namespace

FirmwareGroup firmware_group(const std::string& major, const std::string& minor) {
  if (major != "01") return kFirmwareOther;
  if (minor == "06") return kFirmwareV1_6;
  if (minor == "07") return kFirmwareV1_7;
  return kFirmwareV1_X;
}

std::string reader_text(const std::array<std::uint8_t, 3>& reader_number) {
  std::string text;
  for (const std::uint8_t byte : reader_number) text += fmt::format("{:x}", byte);
  return text;
}

TolmThsService::TolmThsService(const sdk::abnt::AbntClientSettings& settings, sdk::abnt::AbntClient& client,
                               abnt_kit::AbntAnswerHeaderInfo& header)
    : settings_(&settings), client_(&client), header_(&header) {}

sdk::abnt::AbntPayload TolmThsService::make_payload_header() const {
  const TolmThsHeaderOptions options = options_;
  return [options](sdk::abnt::AbntSerializer& out) {
    const auto word_high = static_cast<std::uint8_t>(options.group_word >> 8);
    const auto word_low = static_cast<std::uint8_t>(options.group_word & 0xFF);
    switch (options.payload_form) {
      case 0:
        out.put_u8(0x00).put_u8(options.channel_group);
        break;
      case 1:
        out.put_u8(0x02).put_u8(options.channel_group).put_u8(word_high).put_u8(word_low);
        break;
      case 2:
        out.put_u8(options.group_code).put_u8(options.channel_group);
        break;
      case 3:
        out.put_u8(0x03).put_u8(options.channel_group).put_u8(word_high).put_u8(word_low);
        break;
      default:
        break;
    }
  };
}

template <typename Block>
Block TolmThsService::read_block(std::uint8_t code) {
  sdk::abnt::AbntSerializer& reader = client_->execute(code, make_payload_header());
  if constexpr (std::is_same_v<Block, sdk::abnt::Cmd21>) {
    return execute_cmd21(reader);
  } else if constexpr (std::is_same_v<Block, sdk::abnt::Cmd22>) {
    return execute_cmd22(reader);
  } else {
    return execute_cmd51(reader);
  }
}

void TolmThsService::header_parameters(std::int32_t header_type) {
  switch (header_type) {
    case kHeaderCurrentParameters: {
      sdk::abnt::Cmd21 block = read_block<sdk::abnt::Cmd21>(kCurrentParameters);
      fill_header(block, header_type);
      cached_ = std::move(block);
      return;
    }
    case kHeaderPreviousParameters: {
      sdk::abnt::Cmd22 block = read_block<sdk::abnt::Cmd22>(kPreviousParameters);
      fill_header(block, header_type);
      cached_ = std::move(block);
      return;
    }
    case kHeaderMassMemory: {
      sdk::abnt::Cmd51 block = read_block<sdk::abnt::Cmd51>(kMassMemoryParameters);
      fill_header(block, header_type);
      cached_ = std::move(block);
      return;
    }
    default:
      throw TolmThsErrorUnknownHeaderParamaterException();
  }
}

void TolmThsService::fill_header(const sdk::abnt::Cmd20& block, std::int32_t header_type) {
  // Bytes 147-148 are the major and minor version, 152-153 the model.
  const std::string& version = block.code_147;
  const std::string major = version.substr(0, 2);
  const std::string minor = version.size() >= 4 ? version.substr(2, 2) : std::string();
  abnt_kit::AbntAnswerHeaderInfo record = *header_;
  record.meter_number = block.meter_serial_number;
  record.date = block.date;
  record.time = block.time;
  record.model = block.code_152;
  record.version = version;
  record.reader = reader_text(settings_->reader_number);
  record.channel_magnitudes = {block.magnitudes_channel_1, block.magnitudes_channel_2, block.magnitudes_channel_3};
  record.answer_flag = static_cast<std::uint8_t>(block.daylight_saving_time_set);
  record.channel_group = options_.channel_group;
  record.mass_memory_interval = static_cast<std::uint16_t>(block.mass_memory_interval.value);
  const sdk::abnt::AbntConstant* constants[3] = {&block.multiplication_constants_channel_1,
                                                 &block.multiplication_constants_channel_2,
                                                 &block.multiplication_constants_channel_3};
  for (std::size_t i = 0; i < 3; ++i) {
    record.constant_numerators[i] = constants[i]->numerator;
    record.constant_denominators[i] = constants[i]->denominator;
  }
  record.number_of_words_current = word_count(block.number_of_words_current);
  record.number_of_words_previous = word_count(block.number_of_words_previous);
  record.header_type = header_type;
  record.firmware_group = firmware_group(major, minor);
  *header_ = std::move(record);
}

sdk::abnt::Cmd21 TolmThsService::current_parameters() {
  if (const auto* kept = std::get_if<sdk::abnt::Cmd21>(&cached_)) return *kept;
  sdk::abnt::Cmd21 block = read_block<sdk::abnt::Cmd21>(kCurrentParameters);
  cached_ = block;
  return block;
}

sdk::abnt::Cmd22 TolmThsService::previous_parameters() {
  if (const auto* kept = std::get_if<sdk::abnt::Cmd22>(&cached_)) return *kept;
  sdk::abnt::Cmd22 block = read_block<sdk::abnt::Cmd22>(kPreviousParameters);
  cached_ = block;
  return block;
}

sdk::abnt::Cmd51 TolmThsService::parameters_with_mass_memory() {
  if (const auto* kept = std::get_if<sdk::abnt::Cmd51>(&cached_)) return *kept;
  sdk::abnt::Cmd51 block = read_block<sdk::abnt::Cmd51>(kMassMemoryParameters);
  cached_ = block;
  return block;
}

void TolmThsService::take_over(const TolmThsService& first) {
  options_ = first.options_;
  cached_ = first.cached_;
}

namespace {

std::unique_ptr<TolmThsService> make_variant(FirmwareGroup group, const sdk::abnt::AbntClientSettings& settings,
                                             sdk::abnt::AbntClient& client, abnt_kit::AbntAnswerHeaderInfo& header) {
  switch (group) {
    case kFirmwareV1_6:
      return std::make_unique<TolmThsServiceV1_6>(settings, client, header);
    case kFirmwareV1_7:
      return std::make_unique<TolmThsServiceV1_7>(settings, client, header);
    case kFirmwareV1_X:
      return std::make_unique<TolmThsServiceV1_X>(settings, client, header);
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<TolmThsService> make_tolm_ths_service(const sdk::abnt::AbntClientSettings& settings,
                                                      sdk::abnt::AbntClient& client,
                                                      abnt_kit::AbntAnswerHeaderInfo& header,
                                                      const std::optional<TolmThsHeaderOptions>& options,
                                                      std::int32_t header_type) {
  auto first = std::make_unique<TolmThsService>(settings, client, header);
  TolmThsHeaderOptions chosen = options.value_or(TolmThsHeaderOptions{});
  chosen.channel_group = settings.channel_group;
  first->set_header_options(chosen);
  first->header_parameters(header_type);
  auto variant = make_variant(static_cast<FirmwareGroup>(header.firmware_group), settings, client, header);
  if (!variant) return first;
  // The variant keeps the request's channel group and the block just read,
  // so no second header exchange goes out.
  variant->take_over(*first);
  return variant;
}

}  // namespace tvx::tolm_ths
