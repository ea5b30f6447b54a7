#pragma once
// The Tolm NG device service: one object per call over the call's DLMS
// client, one operation per device command.  TolmTmService is the same
// driver for the Tolm TM variant.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/tolm_ng/tolm_ng_classes.h"
#include "controller/tolm_ng/tolm_ng_registers.h"
#include "dlms/client/dlms_client.h"
#include "utils/calendar.h"

namespace tvx::tolm_ng {

// Meter types of the requests' `meter_type`.
inline constexpr std::int32_t kTolmNgMeter = 1;
inline constexpr std::int32_t kTolmTmMeter = 2;

// The meter's identification, read once per call and copied into every reply.
struct TolmNgHeader {
  std::string date;
  std::string time;
  std::string model;
  std::string serial_number;
  std::string version;
  std::string firmware_version;
  std::int32_t model_code = 0;  // 0 unknown, 1 to 7 by model text
};

// "1Z2I0" 1, "1Z3I0" 2, "2V3E0" 3, "3D4O0" 4, "2R3E0" 5, "3Z4E0" 6, "3V4O0" 7,
// exactly as written; anything else 0.
std::int32_t parse_model_code(const std::string& model);

struct TolmNgDateTime {
  sdk::utils::SdkDateTime date_time{};
  std::optional<std::int16_t> gmt;  // whole hours
};

// The daylight-saving settings: state 0 disabled, 1 enabled.
struct TolmNgSummerTime {
  std::uint8_t state = 0;
  sdk::utils::SdkDateTime begin{};
  sdk::utils::SdkDateTime end{};
};

// The instrument-transformer ratios; the exhibition type only where the
// meter has one (a Tolm NG of model code 6).
struct TolmNgMultiplicationConstants {
  std::optional<std::uint32_t> rtc_numerator;
  std::optional<std::uint32_t> rtc_denominator;
  std::optional<std::uint32_t> rtp_numerator;
  std::optional<std::uint32_t> rtp_denominator;
  std::optional<std::uint8_t> exhibition_type_display;
};

// The configuration reading.  Baud codes are the ports' one-byte codes
// (0 for 300 bit/s to 9 for 115200); the CRC text only when it was read.
struct TolmNgConfigurationParameters {
  std::string firmware_version;
  std::string function_switch;
  std::string pcb_number;
  std::string public_key;
  std::uint8_t enable_firmware_update = 0;
  std::string meter_number;
  std::string user_id;
  std::string meter_version;
  std::uint8_t optical_baud_code = 0xFF;
  std::uint8_t rs485_baud_code = 0xFF;
  std::uint8_t nic_baud_code = 0xFF;
  bool firmware_crc_read = false;
  std::string meter_firmware_crc;
};

// The general-parameters reading; the optional members are those a Tolm TM
// does not have.
struct TolmNgGeneralParameters {
  std::string inmetro_version;
  std::string installation_code;
  ValueUnity demand_interval;  // whole minutes
  std::string number_of_intervals;
  std::string time_of_last_demand_close;
  std::string number_of_resets;
  std::optional<std::string> password_expiration;
  std::optional<std::array<std::string, 4>> multiplication_constants;  // tc and tp, numerator then denominator
  std::uint8_t summer_time_enabled = 0;
  std::string summer_time_begin;
  std::string summer_time_end;
  std::vector<std::uint8_t> energy_register_mode;
  std::string public_key;
  // Read but refused or undecodable: the unknown value (-1).
  std::optional<std::int32_t> user_output;
  std::optional<std::uint8_t> exhibition_type_display;
  std::int16_t gmt = 0;
  std::uint16_t demand_reset_locking_time = 0;
};

// The firmware CRC's range length: the two gated versions (first 18
// characters) leave out the last four bytes of the image.
std::uint32_t firmware_crc_length(const std::string& meter_version);

// Model code of the only model whose display has an exhibition type.
inline constexpr std::int32_t kExhibitionTypeModelCode = 6;

class TolmNgService {
 public:
  TolmNgService(sdk::dlms::DlmsClient& client, std::int32_t meter_type);
  virtual ~TolmNgService() = default;
  TolmNgService(const TolmNgService&) = delete;
  TolmNgService& operator=(const TolmNgService&) = delete;

  // Opens the association once; a time-out leaves it closed for a retry.
  void connect();
  // Releases the association; never raises.
  void disconnect();
  std::int32_t get_meter_type() const { return meter_type_; }
  void set_meter_type(std::int32_t meter_type) { meter_type_ = meter_type; }

  // Reads the identification.  A field whose object the meter refuses, or
  // whose value does not decode, gets its fixed text; a transport,
  // link or association failure ends the call.
  virtual void read_header();
  virtual const TolmNgHeader& get_header() const { return header_; }
  void set_header(const TolmNgHeader& header) { header_ = header; }

  // Clock time, then the time zone (minutes / 60, toward zero).
  TolmNgDateTime get_date_time();
  // State, begin, end.
  TolmNgSummerTime get_summer_time();
  // The demand integration period in whole minutes; written in seconds.
  ValueUnity get_demand_interval();
  void set_demand_interval(std::uint8_t minutes);
  // RTC numerator and denominator, RTP numerator and denominator, then the
  // exhibition type on a Tolm NG of model code 6; no read falls back.
  TolmNgMultiplicationConstants get_multiplication_constants();
  // Firmware version, function switch, PCB number ("NaN" when the meter
  // refuses it), public key, firmware-update flag, meter number, user id
  // (empty when refused), version, the three ports' baud codes, then the
  // firmware CRC (left out when the meter refuses it).
  virtual TolmNgConfigurationParameters get_configuration_parameters();
  TolmNgGeneralParameters get_general_parameters();
  // The register-mode object's type: 1 to 3 for the byte strings of the
  // three presets, 0 for anything else (another length included).
  std::int32_t get_register_mode();

 protected:
  void read_date_and_time(TolmNgHeader& header);
  // Steps shared by both variants, from the public key on.
  void read_configuration_tail(TolmNgConfigurationParameters& out);
  void read_firmware_crc(TolmNgConfigurationParameters& out, std::uint32_t length);

  sdk::dlms::DlmsClient& client_;
  // The interface-class mixins, all on the one client.
  TolmNgClass1 class1_;
  TolmNgClass3 class3_;
  TolmNgClass5 class5_;
  TolmNgClass8 class8_;
  // The ports' baud codes (classes 19 and 23) and the image-transfer flag
  // (class 18): one attribute each.
  DlmsClassMixin class18_;
  DlmsClassMixin class19_;
  DlmsClassMixin class23_;
  TolmNgHeader header_;

 private:
  std::int32_t meter_type_;
  bool connected_ = false;
};

class TolmTmService : public TolmNgService {
 public:
  explicit TolmTmService(sdk::dlms::DlmsClient& client);
  // Both version texts come from the one version object, as characters.
  void read_header() override;
  const TolmNgHeader& get_header() const override { return tm_header_; }
  // No firmware version, function switch or PCB number; the full CRC range.
  TolmNgConfigurationParameters get_configuration_parameters() override;

 private:
  TolmNgHeader tm_header_;
};

// The driver of the meter type (TolmTmService for 2), connected, header read.
// A failure after the association opened leaves the service in `holder`, so
// that its owner still closes the association.
void make_tolm_ng_service(std::unique_ptr<TolmNgService>& holder, sdk::dlms::DlmsClient& client,
                          std::int32_t meter_type);

}  // namespace tvx::tolm_ng
