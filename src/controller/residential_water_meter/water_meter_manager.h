#pragma once
// The per-call holder of the residential water meter's device service: made
// on first use (reading the meter's header), kept for the rest of the call;
// only the factory mode makes a fresh one without the header read.
#include <memory>

#include "controller/residential_water_meter/water_meter_device.h"

namespace tvx::residential_water_meter {

class ResidentialWaterMeterManager {
 public:
  ResidentialWaterMeterManager(sdk::phy::Phy& link, const sdk::vrk::VrkMeterSettings& vrk,
                               const sdk::jvg_water_meter::JvgMeterSettings& jvg,
                               sdk::utils::Sleeper& sleeper = sdk::utils::system_sleeper());

  void exec_enter_factory_mode();
  WritingCommandsStandardResponse exec_verify_mode(const JvgWaterMeterEnabledDisabled& mode);
  const ResidentialWaterMeterHeader* get_header();
  LoadProfileParametersData get_load_profile_parameters();
  void load_profile_reading(ILoadProfileListener& listener, int selector);
  PulseInformations get_pulse_informations();
  WritingCommandsStandardResponse set_load_profile_parameters(LoadProfileParametersData& data);
  WritingCommandsStandardResponse set_pulse_informations(PulseInformationsCtx& ctx);

 private:
  ResidentialWaterMeterService& service();
  std::unique_ptr<ResidentialWaterMeterService> make_service() const;

  sdk::vrk::VrkMeterSettings vrk_;
  sdk::jvg_water_meter::JvgMeterSettings jvg_;
  sdk::phy::Phy& link_;
  sdk::utils::Sleeper& sleeper_;
  std::unique_ptr<ResidentialWaterMeterService> service_;
};

}  // namespace tvx::residential_water_meter
