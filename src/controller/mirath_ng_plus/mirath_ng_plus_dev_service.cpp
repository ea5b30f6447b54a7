#include "controller/mirath_ng_plus/mirath_ng_plus_dev_service.h"

#include <fmt/format.h>

#include <stdexcept>

#include "controller/abnt_kit/kit_exceptions.h"

namespace tvx::mirath_ng_plus {
namespace {

std::uint8_t parameter_command(const ParametersMirathNgPlus& parameters) {
  switch (parameters) {
    case kCurrentParameters:
      return 0x21;
    case kPreviousParameters:
      return 0x22;
    case kMassMemory:
      return 0x51;
  }
  throw MirathNgPlusErrorUnknownHeaderParamaterException();
}

// Data of a parameter read: 0x00, then the channel group.
sdk::abnt::AbntPayload group_payload(std::uint8_t group) {
  return [group](sdk::abnt::AbntSerializer& out) { out.put_u8(0x00).put_u8(group); };
}

sdk::abnt::AbntSerializer& read_block(sdk::abnt::AbntClient& client, const ParametersMirathNgPlus& parameters,
                                      std::uint8_t group) {
  const std::uint8_t code = parameter_command(parameters);  // refused before anything is sent
  return client.execute(code, group_payload(group));
}

}  // namespace

std::string reader_text(const std::array<std::uint8_t, 3>& reader_number) {
  return fmt::format("{:x}{:x}{:x}", reader_number[0], reader_number[1], reader_number[2]);
}

MirathNgPlusDevService::MirathNgPlusDevService(const sdk::abnt::AbntClientSettings* settings, sdk::phy::Phy* phy,
                                               const int& model)
    : settings_(settings), phy_(phy), model_(model) {}

MirathNgPlusDevService::MirathNgPlusDevService(MirathNgPlusDevService& source, const int& model)
    : settings_(source.settings_),
      phy_(source.phy_),
      cached_parameters_(std::move(source.cached_parameters_)),
      identification_(source.identification_),
      header_(source.header_),
      model_(model) {}

ParameterAnswer MirathNgPlusDevService::decode_cmd21_answer(sdk::ByteBuffer reader) {
  return decode_parameter_answer(reader);
}

ParameterAnswer MirathNgPlusDevService::get_cmd_20_21_22(const ParametersMirathNgPlus& parameters,
                                                         const std::uint8_t& group) {
  if (cached_parameters_) return *cached_parameters_;
  sdk::abnt::AbntClient client(*settings_, *phy_);
  ParameterAnswer answer = decode_cmd21_answer(read_block(client, parameters, group));
  cached_parameters_ = std::make_unique<ParameterAnswer>(answer);
  return answer;
}

void MirathNgPlusDevService::make_header_load_profile(const std::uint8_t& group,
                                                      const ParametersMirathNgPlus& parameters) {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  header_ = decode_header_load_profile(read_block(client, parameters, group), parameters, group);
}

void MirathNgPlusDevService::set_identification(const ParameterAnswer& answer) {
  identification_.meter_number = answer.meter_number;
  identification_.time = answer.reading_time;
  identification_.date = answer.reading_date;
  identification_.model = answer.word_152_text;
  identification_.version = answer.word_147_text;
  identification_.reader = reader_text(settings_->reader_number);
}

CurrentParameters MirathNgPlusDevService::read_parameters(sdk::abnt::AbntClient& client, std::uint8_t group) {
  CurrentParameters result;
  static_cast<ParameterAnswer&>(result) = decode_cmd21_answer(client.execute(0x21, group_payload(group)));
  result.channel_group = group;
  return result;
}

CurrentParameters MirathNgPlusDevService::current_parameters(const std::uint8_t& group) {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  CurrentParameters result = read_parameters(client, group);
  // The base decoding of 0x80: the fourth-post start times follow its modes.
  const sdk::abnt::Cmd80 measurement =
      Abnt14522::execute_cmd80(client.execute(0x80, [](sdk::abnt::AbntSerializer&) {}));
  std::size_t next = 0;
  for (const SdkHourMinute& start : measurement.tariff_d_begin) {
    result.fourth_post_times.at(next++) = fmt::format("{:02d}:{:02d}", start.hour, start.minute);
  }
  return result;
}

MirathNgPlusMagnitudesAndConstChannels MirathNgPlusDevService::magnitudes_and_const_channels() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  MirathNgPlusMagnitudesAndConstChannels result;
  for (std::uint8_t group = 0; group < 4; ++group) {
    const ParameterAnswer answer = decode_cmd21_answer(client.execute(0x21, group_payload(group)));
    for (std::uint8_t c = 0; c < 3; ++c) {
      const ChannelParameters& channel = answer.channels[c];
      result.channels.push_back(
          {static_cast<std::uint8_t>(3 * group + c + 1), channel.magnitude, channel.constant_text});
    }
  }
  return result;
}

CurrentParameters MirathNgPlus7021::current_parameters(const std::uint8_t& group) {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  return read_parameters(client, group);
}

std::unique_ptr<MirathNgPlusDevService> make_mirath_ng_plus_dev_service(const sdk::abnt::AbntClientSettings* settings,
                                                                        sdk::phy::Phy* phy, const std::uint8_t& group,
                                                                        const ParametersMirathNgPlus& parameters) {
  auto generic = std::make_unique<MirathNgPlusDevService>(settings, phy, kModelUnknown);
  generic->set_identification(generic->get_cmd_20_21_22(parameters, group));
  generic->make_header_load_profile(group, parameters);
  const std::string& version = generic->answer_header().version;
  if (version == "0100" || version == "0101" || version == "0103") return std::make_unique<MirathNgPlus7021>(*generic);
  if (version == "0201") return std::make_unique<MirathNgPlus7023>(*generic);
  return generic;
}

}  // namespace tvx::mirath_ng_plus
