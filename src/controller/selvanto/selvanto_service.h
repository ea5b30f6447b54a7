#pragma once
// The Selvanto device service: the family's own checks in front of the
// meter model, and the meter's identification header, read once per call.
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "dlms/client/dlms_client.h"
#include "dlms/selvanto/selvanto_meter.h"
#include "utils/calendar.h"

namespace tvx::selvanto {

struct SelvantoHeader {
  std::string date;
  std::string time;
  std::string serial_number;
  std::string program_version;
};

// Wi-Fi password and SSID lengths the meter takes, in bytes.
inline constexpr std::size_t wifi_text_min_bytes = 10;
inline constexpr std::size_t wifi_text_max_bytes = 32;
// Consumer units one relay operation may name.
inline constexpr std::size_t relay_operation_max_meters = 12;
// ActionRelayCtx codes that stand for a kind or operation the request left unknown.
inline constexpr std::uint32_t relay_code_unknown = 2;

class SelvantoService {
 public:
  using DateTime = sdk::utils::SdkDateTime;

  explicit SelvantoService(std::unique_ptr<sdk::selvanto::SelvantoMeter> meter);
  virtual ~SelvantoService() = default;
  SelvantoService(const SelvantoService&) = delete;
  SelvantoService& operator=(const SelvantoService&) = delete;

  virtual void connect();
  // Sends nothing: the meter model never records the association as open.
  virtual void disconnect();
  virtual void exec_act_roll_back();
  // More than 12 meters, then an unknown kind, then an unknown operation
  // are refused before anything is sent.
  virtual void exec_relay_operation(const sdk::selvanto::ActionRelayCtx& ctx);
  virtual std::list<sdk::selvanto::ConsumerUnitInfo> get_consumer_units();
  virtual DateTime get_date_time();
  virtual sdk::selvanto::MassCpuInfo get_mass_cpu();
  virtual sdk::selvanto::MassRcInfo get_mass_rc();
  virtual std::string get_wifi_password();
  virtual std::string get_wifi_ssid();
  // The cached header; four empty texts before read_header.
  virtual SelvantoHeader get_header();
  virtual sdk::selvanto::RcReadingInfo get_rc_reading();
  // Reads the mass-CPU record and caches the header from it.
  virtual void read_header();
  // A date or time that is not valid is refused; the weekday goes back by
  // one (the meter counts from Monday) before the clock is written.
  virtual void set_date_time(const DateTime& date_time);
  virtual void set_wifi_password(const std::string& password);
  virtual void set_wifi_ssid(std::string ssid);

 private:
  std::unique_ptr<sdk::selvanto::SelvantoMeter> meter_;
  SelvantoHeader header_;
};

// Builds the meter model and the service over the call's client into
// `holder`, then opens the association and reads the header.  A failure of
// either leaves the service in the holder.
void make_selvanto_service(std::unique_ptr<SelvantoService>& holder, sdk::dlms::DlmsClient& client);

}  // namespace tvx::selvanto
