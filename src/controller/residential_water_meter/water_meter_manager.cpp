#include "controller/residential_water_meter/water_meter_manager.h"

namespace tvx::residential_water_meter {

ResidentialWaterMeterManager::ResidentialWaterMeterManager(sdk::phy::Phy& link, const sdk::vrk::VrkMeterSettings& vrk,
                                                           const sdk::jvg_water_meter::JvgMeterSettings& jvg,
                                                           sdk::utils::Sleeper& sleeper)
    : vrk_(vrk), jvg_(jvg), link_(link), sleeper_(sleeper) {}

std::unique_ptr<ResidentialWaterMeterService> ResidentialWaterMeterManager::make_service() const {
  return std::make_unique<ResidentialWaterMeterService>(jvg_, link_, vrk_, sleeper_);
}

ResidentialWaterMeterService& ResidentialWaterMeterManager::service() {
  if (!service_) {
    // A failed header read leaves no service: the next operation tries again.
    auto made = make_service();
    made->read_header();
    service_ = std::move(made);
  }
  return *service_;
}

void ResidentialWaterMeterManager::exec_enter_factory_mode() {
  service_ = make_service();
  service_->exec_enter_factory_mode();
}

WritingCommandsStandardResponse ResidentialWaterMeterManager::exec_verify_mode(
    const JvgWaterMeterEnabledDisabled& mode) {
  return service().exec_verify_mode(mode);
}

const ResidentialWaterMeterHeader* ResidentialWaterMeterManager::get_header() { return service().get_header(); }

LoadProfileParametersData ResidentialWaterMeterManager::get_load_profile_parameters() {
  return service().get_load_profile_parameters();
}

void ResidentialWaterMeterManager::load_profile_reading(ILoadProfileListener& listener, int selector) {
  service().load_profile_reading(listener, selector);
}

PulseInformations ResidentialWaterMeterManager::get_pulse_informations() { return service().get_pulse_informations(); }

WritingCommandsStandardResponse ResidentialWaterMeterManager::set_load_profile_parameters(
    LoadProfileParametersData& data) {
  return service().set_load_profile_parameters(data);
}

WritingCommandsStandardResponse ResidentialWaterMeterManager::set_pulse_informations(PulseInformationsCtx& ctx) {
  return service().set_pulse_informations(ctx);
}

}  // namespace tvx::residential_water_meter
