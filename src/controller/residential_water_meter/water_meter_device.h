#pragma once
// The residential water meter's device layer: each operation turns one
// command of the meter's RPCs into Vrk exchanges, checks what it is given
// before the first frame and what the meter answers, and returns plain
// records. Every refusal is an exception of residential_exceptions.h or of
// the protocol layers.
#include <cstdint>
#include <string>
#include <vector>

#include "controller/residential_water_meter/load_profile_buffer.h"
#include "jvg/jvg_client.h"
#include "phy/phy.h"
#include "utils/calendar.h"
#include "utils/waits.h"
#include "vrk/vrk_client.h"

namespace tvx::residential_water_meter {

struct ResidentialWaterMeterHeader {
  sdk::utils::SdkDateTime clock{};
  std::string model;
  std::string serial_number;
  std::string software_version;
};

// 0 the meter accepted the write, 1 it refused.
using WritingCommandsStandardResponse = std::uint8_t;
constexpr WritingCommandsStandardResponse kWriteAccepted = 0;
constexpr WritingCommandsStandardResponse kWriteRefused = 1;

// 0 disabled, 1 enabled.
using JvgWaterMeterEnabledDisabled = int;

struct LoadProfileParametersData {
  std::uint8_t interval_one = 0;
  std::vector<std::uint16_t> channels_one;
  bool has_interval_one = false;
  std::uint8_t interval_two = 0;
  std::vector<std::uint16_t> channels_two;
  bool has_interval_two = false;
  WritingCommandsStandardResponse interval_one_outcome = 0;
  WritingCommandsStandardResponse channels_one_outcome = 0;
  WritingCommandsStandardResponse interval_two_outcome = 0;
  WritingCommandsStandardResponse channels_two_outcome = 0;
};

struct PulseInformationsCtx {
  std::uint32_t pulse_weight = 0;  // millilitres
  std::uint8_t pulse_switch = 0;   // 0 off, 1 low speed, 2 high speed, 3 invalid
  std::uint32_t pulse_period = 0;  // milliseconds
  WritingCommandsStandardResponse weight_outcome = 0;
  WritingCommandsStandardResponse switch_outcome = 0;
  WritingCommandsStandardResponse period_outcome = 0;
  bool has_pulse_weight = false;
  bool has_pulse_switch = false;
  bool has_pulse_period = false;
};

struct TextUnitValue {
  std::string value;
  int unit = 0;  // device-layer unit code
  int scale = 1;
};

struct PulseInformations {
  TextUnitValue pulse_weight;
  TextUnitValue pulse_period;
  std::uint8_t pulse_switch = 0;
};

struct VrkGeneralCmdCtx {
  std::uint16_t id = 0;
  std::vector<std::uint8_t> payload;
  std::uint16_t size = 0;
  int type = 0;  // 1 read, 2 write, 0 neither
};

struct ChannelTemplateItem {
  std::uint16_t code;
  std::uint8_t length;
};

struct LoadProfileTemplate {
  std::uint16_t count = 0;
  std::vector<ChannelTemplateItem> items;  // at most kTemplateItemsKept
};

constexpr std::size_t kTemplateItemsKept = 51;
constexpr std::size_t kMaxGroupChannels = 8;
constexpr std::uint8_t kInvalidIntervalCode = 0x1A;
constexpr std::uint8_t kInvalidPulseSwitch = 3;
constexpr std::uint32_t kMaxPulsePeriodMs = 450;
// Device-layer unit codes of the pulse readings.
constexpr int kMillilitresUnit = 26;
constexpr int kMillisecondsUnit = 27;

// The value length the meter is told for a channel code; 0 for a code it
// does not know.
std::uint8_t channel_code_length(std::uint16_t code);

// The fixed one-byte values of the verify-mode writes and what the
// factory-mode access payload is built from (meter_mode_values.json).
struct MeterModeValues {
  std::uint8_t verify_first = 0;
  std::uint8_t verify_second = 0;
  std::vector<std::uint8_t> factory_prefix;  // 3 bytes
  std::uint8_t factory_offset = 0;
};
const MeterModeValues& meter_mode_values();

// The 14-byte access payload from the meter's clock bytes (as it sent them,
// year first) and its address.
std::vector<std::uint8_t> factory_access_payload(const std::uint8_t clock[6], const sdk::vrk::MeterNumber& address,
                                                 const MeterModeValues& values = meter_mode_values());

class ResidentialWaterMeterService {
 public:
  ResidentialWaterMeterService(const sdk::jvg_water_meter::JvgMeterSettings& jvg, sdk::phy::Phy& link,
                               const sdk::vrk::VrkMeterSettings& vrk, sdk::utils::Sleeper& sleeper,
                               sdk::utils::Clock& clock = sdk::utils::system_clock());
  virtual ~ResidentialWaterMeterService() = default;
  ResidentialWaterMeterService(const ResidentialWaterMeterService&) = delete;
  ResidentialWaterMeterService& operator=(const ResidentialWaterMeterService&) = delete;

  virtual LoadProfileTemplate get_load_one_frozen_template();
  virtual std::string get_load_one_time_period_config();
  virtual LoadProfileTemplate get_load_two_frozen_template();
  virtual std::string get_load_two_time_period_config();

  // The meter's clock and number. A cancelled call ends here with its own
  // failure; any other failure leaves the record empty.
  virtual void read_header();
  const ResidentialWaterMeterHeader* get_header() const { return &header_; }

  virtual WritingCommandsStandardResponse exec_verify_mode(const JvgWaterMeterEnabledDisabled& mode);
  virtual PulseInformations get_pulse_informations();
  // Selector 0 group one, 1 group two, anything else nothing.
  virtual void load_profile_reading(ILoadProfileListener& listener, int selector);
  virtual LoadProfileParametersData get_load_profile_parameters();
  virtual WritingCommandsStandardResponse set_load_profile_parameters(LoadProfileParametersData& data);
  virtual WritingCommandsStandardResponse set_pulse_period(const std::uint32_t& milliseconds);
  // Every value is checked before the first write.
  virtual WritingCommandsStandardResponse set_pulse_informations(PulseInformationsCtx& ctx);
  virtual void exec_enter_factory_mode();

  static std::string general_cmd(sdk::vrk::VrkClient& client, const VrkGeneralCmdCtx& ctx);

 private:
  LoadProfileTemplate read_template(std::uint16_t command);
  std::string read_interval(std::uint16_t command);
  sdk::utils::SdkDateTime read_meter_clock();
  std::string read_meter_number();
  WritingCommandsStandardResponse write_u8(std::uint16_t command, std::uint8_t value);
  WritingCommandsStandardResponse write_u32(std::uint16_t command, std::uint32_t value);
  WritingCommandsStandardResponse write_channels(std::uint16_t command, const std::vector<std::uint16_t>& codes);

  sdk::jvg_water_meter::JvgMeterSettings jvg_settings_;
  sdk::jvg_water_meter::JvgWaterMeterClient jvg_;
  sdk::vrk::VrkClient vrk_;
  sdk::utils::Sleeper& sleeper_;
  ResidentialWaterMeterHeader header_;
};

// The status byte of a write's answer: 1 accepted (0), 0 refused (1);
// anything else raises JvgWaterMeterParserError.
WritingCommandsStandardResponse to_writing_commands_standard_response(std::uint8_t status);

}  // namespace tvx::residential_water_meter
