#include "controller/tolm_ng/tolm_ng_service.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "controller/dlms_kit/association_once.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/object_failures.h"
#include "utils/text_encoding.h"

namespace tvx::tolm_ng {
namespace {

constexpr std::int16_t kMinutesPerHour = 60;
constexpr std::uint8_t kSecondsPerMinute = 60;
constexpr const char* kImageTransfer = "0.0.44.0.0.255";
constexpr std::uint8_t kImageTransferEnabled = 5;
constexpr const char* kOpticalPort = "0.0.20.0.0.255";
constexpr std::uint8_t kProposedBaudRate = 4;
constexpr const char* kRs485Port = "0.2.22.0.0.255";
constexpr const char* kNicPort = "0.128.22.0.0.255";
constexpr std::uint8_t kCommunicationSpeed = 2;
constexpr const char* kUserOutput = "0.0.96.1.235.255";
constexpr const char* kDemandResetLockingTime = "1.0.0.9.12.255";
constexpr std::uint32_t kFullCrcLength = 0x7FFFF;
constexpr std::uint32_t kGatedCrcLength = 0x7FFFB;
constexpr std::size_t kGatedPrefixLength = 18;
const std::array<const char*, 2> kGatedVersions = {"XR44176V02R001M007", "XR44173V03R001M008"};

const std::array<const char*, 7> kModels = {"1Z2I0", "1Z3I0", "2V3E0", "3D4O0", "2R3E0", "3Z4E0", "3V4O0"};

std::string read_text_or(const std::function<std::string()>& read, const char* fallback) {
  return dlms_kit::read_or<std::string>(read, [fallback] { return std::string(fallback); });
}

// The one value byte after the tag, whatever the tag (boolean, unsigned or enum).
std::uint8_t value_byte(sdk::dlms::DlmsParser& parser) { return parser.read_bytes(2)[1]; }

}  // namespace

std::uint32_t firmware_crc_length(const std::string& meter_version) {
  const std::string prefix = meter_version.substr(0, kGatedPrefixLength);
  for (const char* gated : kGatedVersions) {
    if (prefix == gated) return kGatedCrcLength;
  }
  return kFullCrcLength;
}

std::int32_t parse_model_code(const std::string& model) {
  for (std::size_t i = 0; i < kModels.size(); ++i) {
    if (model == kModels[i]) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

TolmNgService::TolmNgService(sdk::dlms::DlmsClient& client, std::int32_t meter_type)
    : client_(client),
      class1_(&client),
      class3_(&client),
      class5_(&client),
      class8_(&client),
      class18_(&client, 18),
      class19_(&client, 19),
      class23_(&client, 23),
      meter_type_(meter_type) {}

void TolmNgService::connect() { dlms_kit::open_association_once(client_, connected_); }

void TolmNgService::disconnect() {
  connected_ = false;
  client_.disconnect();
}

void TolmNgService::read_date_and_time(TolmNgHeader& header) {
  const std::string text = read_text_or([this] { return class8_.get_date_time_text(); }, "");
  if (text.empty()) return;  // the clock refused: date and time stay as they were
  // "date time": one blank appended, so a text without one gives an empty time.
  const std::vector<std::string> pieces = sdk::utils::split_text(text + " ", " ");
  if (pieces.size() < 2) return;
  header.date = pieces[0];
  header.time = pieces[1];
}

void TolmNgService::read_header() {
  read_date_and_time(header_);
  header_.model = read_text_or([this] { return class1_.get_meter_model(); }, "");
  if (!header_.model.empty()) header_.model_code = parse_model_code(header_.model);
  header_.serial_number = read_text_or([this] { return class1_.get_meter_number(); }, "");
  header_.version = read_text_or([this] { return class1_.get_meter_version(); }, "");
  header_.firmware_version = class1_.get_header_firmware_version();
}

TolmNgDateTime TolmNgService::get_date_time() {
  TolmNgDateTime result;
  result.date_time = class8_.get_date_time();
  result.gmt = static_cast<std::int16_t>(class8_.get_gmt() / kMinutesPerHour);  // truncates toward zero
  return result;
}

TolmNgSummerTime TolmNgService::get_summer_time() {
  TolmNgSummerTime result;
  result.state = class8_.get_daylights_savings_enabled() ? 1 : 0;
  result.begin = class8_.get_daylights_savings_begin();
  result.end = class8_.get_daylights_savings_end();
  return result;
}

ValueUnity TolmNgService::get_demand_interval() { return class5_.get_demand_interval(); }

void TolmNgService::set_demand_interval(std::uint8_t minutes) {
  class5_.set_demand_interval(static_cast<std::uint32_t>(minutes) * kSecondsPerMinute);
}

TolmNgMultiplicationConstants TolmNgService::get_multiplication_constants() {
  TolmNgMultiplicationConstants constants;
  constants.rtc_numerator = class1_.get_rtc_numerator();
  constants.rtc_denominator = class1_.get_rtc_denominator();
  constants.rtp_numerator = class1_.get_rtp_numerator();
  constants.rtp_denominator = class1_.get_rtp_denominator();
  // A Tolm TM session counts as model code 0 here, whatever its model text.
  if (meter_type_ == kTolmNgMeter && header_.model_code == kExhibitionTypeModelCode) {
    constants.exhibition_type_display = class1_.get_display_exhibition_type();
  }
  return constants;
}

TolmNgConfigurationParameters TolmNgService::get_configuration_parameters() {
  TolmNgConfigurationParameters out;
  out.firmware_version = class1_.get_firmware_version();
  out.function_switch = class1_.get_function_switch_text();
  out.pcb_number = class1_.get_pcb_number();
  read_configuration_tail(out);
  read_firmware_crc(out, firmware_crc_length(out.meter_version));
  return out;
}

void TolmNgService::read_configuration_tail(TolmNgConfigurationParameters& out) {
  using sdk::dlms::Obis;
  out.public_key = class1_.get_public_key();
  out.enable_firmware_update = value_byte(class18_.get_attribute(Obis(kImageTransfer), kImageTransferEnabled));
  out.meter_number = class1_.get_meter_number();
  out.user_id = class1_.get_user_id();
  out.meter_version = class1_.get_meter_version();
  out.optical_baud_code = class19_.get_attribute(Obis(kOpticalPort), kProposedBaudRate).read_enum();
  out.rs485_baud_code = class23_.get_attribute(Obis(kRs485Port), kCommunicationSpeed).read_enum();
  out.nic_baud_code = class23_.get_attribute(Obis(kNicPort), kCommunicationSpeed).read_enum();
}

void TolmNgService::read_firmware_crc(TolmNgConfigurationParameters& out, std::uint32_t length) {
  // Only the meter's refusal or an undecodable answer leaves the CRC out;
  // a silent or lost link ends the call.
  dlms_kit::read_or<bool>(
      [&] {
        const std::uint32_t crc = class1_.get_meter_firmware_crc(0, length);
        out.meter_firmware_crc = fmt::format("{:01X}", static_cast<std::uint32_t>(~crc));
        out.firmware_crc_read = true;
        return true;
      },
      [] { return false; });
}

TolmNgGeneralParameters TolmNgService::get_general_parameters() {
  using sdk::dlms::Obis;
  TolmNgGeneralParameters out;
  const bool ng = meter_type_ == kTolmNgMeter;
  if (ng) {
    out.user_output = dlms_kit::read_or<std::int32_t>(
        [this] { return static_cast<std::int32_t>(value_byte(class1_.get_value(Obis(kUserOutput)))); },
        [] { return -1; });
    out.multiplication_constants =
        std::array<std::string, 4>{class1_.get_rtc_numerator_text(), class1_.get_rtc_denominator_text(),
                                   class1_.get_rtp_numerator_text(), class1_.get_rtp_denominator_text()};
    out.password_expiration = class1_.get_password_expiration();
  }
  out.installation_code = class1_.get_installation_code();
  out.demand_interval = get_demand_interval();
  out.number_of_intervals = class5_.get_number_of_periods();
  out.number_of_resets = class1_.get_number_of_demand_resets();
  out.time_of_last_demand_close = class1_.get_time_of_last_demand_close();
  out.summer_time_enabled = class8_.get_daylights_savings_enabled_byte();
  out.summer_time_begin = class8_.get_daylights_savings_begin_text();
  out.summer_time_end = class8_.get_daylights_savings_end_text();
  out.inmetro_version = class1_.get_header_firmware_version();
  out.energy_register_mode = class1_.get_energy_register_mode();
  out.public_key = class1_.get_public_key();
  out.demand_reset_locking_time = class3_.read_long_unsigned(kDemandResetLockingTime);
  if (ng && header_.model_code == kExhibitionTypeModelCode) {
    out.exhibition_type_display = class1_.get_display_exhibition_type();
  }
  out.gmt = static_cast<std::int16_t>(class8_.get_gmt() / kMinutesPerHour);
  return out;
}

std::int32_t TolmNgService::get_register_mode() {
  const std::vector<std::uint8_t> mode = class1_.get_energy_register_mode();
  if (mode.size() != dlms_kit::kEnergyRegisterModeBytes) return 0;
  return dlms_kit::decode_energy_register_mode(mode).type;
}

TolmTmService::TolmTmService(sdk::dlms::DlmsClient& client) : TolmNgService(client, kTolmTmMeter) {}

void TolmTmService::read_header() {
  read_date_and_time(tm_header_);
  tm_header_.model = read_text_or([this] { return class1_.get_meter_model(); }, "");
  if (!tm_header_.model.empty()) tm_header_.model_code = parse_model_code(tm_header_.model);
  tm_header_.serial_number = read_text_or([this] { return class1_.get_meter_number(); }, "");
  // Both texts are read, one GET each, from the one version object.
  tm_header_.version = read_text_or([this] { return class1_.get_tm_firmware_version(); }, "");
  tm_header_.firmware_version = read_text_or([this] { return class1_.get_tm_firmware_version(); }, "");
}

TolmNgConfigurationParameters TolmTmService::get_configuration_parameters() {
  TolmNgConfigurationParameters out;
  read_configuration_tail(out);
  read_firmware_crc(out, kFullCrcLength);
  return out;
}

void make_tolm_ng_service(std::unique_ptr<TolmNgService>& holder, sdk::dlms::DlmsClient& client,
                          std::int32_t meter_type) {
  if (meter_type == kTolmTmMeter) {
    holder = std::make_unique<TolmTmService>(client);
  } else {
    holder = std::make_unique<TolmNgService>(client, kTolmNgMeter);
  }
  holder->connect();
  holder->read_header();
}

}  // namespace tvx::tolm_ng
