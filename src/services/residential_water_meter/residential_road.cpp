#include "services/residential_water_meter/residential_road.h"

namespace tvx::residential_water_meter {

runner::Road residential_road(const ResidentialWaterMeterStdRequest& info) {
  return {&info.phy(), runner::default_serial(), kFrameProtocol, classify_residential};
}

runner::WaterMeterSession::Options residential_session(const ResidentialWaterMeterStdRequest& info) {
  runner::WaterMeterSession::Options options;
  options.meter = &info.jvg_water_meter();
  options.phy = &info.phy();
  return options;
}

}  // namespace tvx::residential_water_meter
