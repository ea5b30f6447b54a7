#pragma once
// The Tolm device service: one meter over one DLMS/COSEM association, for
// one call. It opens the association, reads the meter's identification once
// (the header of every reply), runs the call's operations through the
// family's COSEM wrappers and releases the association when told.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controller/dlms_kit/reply_fillers.h"
#include "controller/dlms_kit/value_unity.h"
#include "controller/tolm/tolm_classes.h"

namespace tvx::tolm {

// date "DD/MM/YYYY", time "hh:mm:ss" (placeholders for unspecified parts),
// model, serial number, firmware version.
using TolmHeaderInfo = dlms_kit::MeterHeaderTexts;

// The relay codes of exec_opened_or_closed_relay.
inline constexpr std::int32_t kRelayOpen = 0;
inline constexpr std::int32_t kRelayClose = 1;
inline constexpr std::int32_t kRelayPostVoltage = 2;
// What ExecResetPowerQualityReadings always clears.
inline constexpr std::uint8_t kResetAllPowerQualityReadings = 19;

// The demand-register reading, 81 entries in the order of the reply's fields.
struct TolmGetDemandRegistersResult {
  std::array<dlms_kit::ValueUnity, 6> maximum;                     // entries 1-6
  std::array<dlms_kit::ValueUnityDateTime, 30> maximum_with_time;  // 7-36, five tariff posts each
  std::array<dlms_kit::ValueUnity, 5> dmcr_occurrence_time;        // 37-41
  std::array<dlms_kit::ValueUnityDateTime, 10> reactive_maximum;   // 42-51, positive then negative
  std::array<dlms_kit::ValueUnity, 30> accumulated_maximum;        // 52-81
};

// The billing schedules as read: the monthly billing (its day and hour
// count) and the daily data (its hour and minute count).
struct TolmGetBillingParametersResult {
  DateTime month_billing{};
  DateTime daily_data{};
};

// Monthly billing and daily-data times to write (74.207's setting): a part
// whose flag is 0 is left unchanged in the meter.
struct TolmBillingParametersSetting {
  std::uint8_t month_billing = 0;
  DateTime month_billing_date{};  // year 0xFFFF, month 0xFF, the day, weekday 0xFF, the hour
  std::uint8_t daily_data = 0;
  DateTime daily_data_time{};  // date not specified, the hour and minute
};
// The device's checks of a billing setting, all made before anything is
// written: neither part enabled, a day above 31, an hour above 23, a minute
// above 59 (month billing first).
void check_billing_parameters(const TolmBillingParametersSetting& setting);

class TolmService : public TolmClass1,
                    public TolmClass3,
                    public TolmClass4,
                    public TolmClass5,
                    public TolmClass7,
                    public TolmClass8,
                    public TolmClass11,
                    public TolmClass15,
                    public TolmClass18,
                    public TolmClass20,
                    public TolmClass22,
                    public TolmClass40,
                    public TolmClass41,
                    public TolmClass45,
                    public TolmClass64,
                    public TolmClass70 {
 public:
  explicit TolmService(DlmsClient& client);
  virtual ~TolmService() = default;
  TolmService(const TolmService&) = delete;
  TolmService& operator=(const TolmService&) = delete;

  // Opens the association once; a second call sends nothing.
  virtual void connect();
  // Releases the association only if this service opened it; never raises
  // (the client absorbs failures of the release).
  virtual void disconnect();
  // Clock text, firmware version, serial number and model, one GET each; the
  // header changes only when all four were read.
  void read_identification();
  virtual TolmHeaderInfo get_header() const { return header_; }

  virtual DateTime get_date_close_billing();
  DateTime get_date_time() override;
  // Minutes, unit code 11 (minute) of the Tolm unit space.
  virtual dlms_kit::ValueUnity get_demand_interval();
  void set_date_time(const DateTime& date_time) override;
  virtual void set_demand_interval(std::uint8_t minutes);
  // check_billing_parameters, then the enabled parts: the monthly billing
  // date (0.0.15.0.0.255), then the daily-data time (0.1.15.0.0.255).
  virtual void set_billing_parameters(const TolmBillingParametersSetting& setting);

  virtual void exec_clock_test(std::uint16_t interval_between_sync_pulses);
  virtual void exec_close_billing();
  virtual void exec_delete_events_log();
  virtual void exec_delete_mass_memory_log();
  virtual void exec_reset_power_quality_readings();
  // kRelayOpen, kRelayClose; kRelayPostVoltage and any other code are
  // refused before anything is sent.
  virtual void exec_opened_or_closed_relay(std::int32_t operation);

 private:
  DlmsClient* client_;
  TolmHeaderInfo header_;
  bool connected_ = false;
};

// connect, then read_identification, on the service the holder holds.
void open_tolm_session(std::unique_ptr<TolmService>& service);

}  // namespace tvx::tolm
