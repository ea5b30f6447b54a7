#include "server/service_registry.h"

#include <grpcpp/impl/service_type.h>

#include "server/service_factories.h"

namespace tvx {

// Registration order is fixed: application information first, serial ports
// tenth among all the families; families slot in at their places as built.
// A new service adds its factory to service_factories.h, one file under
// factories/ that includes its header, and its line here.
const std::vector<ServiceEntry>& service_registry() {
  static const std::vector<ServiceEntry> registry = {
      {"tvx.AppInfo", make_app_info_service},
      {"tvx.MirathNgPlus", make_mirath_ng_plus_service},
      {"tvx.ext.MirathNgPlusExt", make_mirath_ng_plus_ext_service},
      {"tvx.dr_ng.DrNg", make_dr_ng_service},
      {"tvx.BulkMeterProto", make_bulk_meter_service},
      {"tvx.gateway.Gateway", make_gateway_service},
      {"tvx.Jvx330", make_jvx_330_service},
      {"tvx.MonophaseRecloser", make_monophase_recloser_service},
      {"tvx.residential_water_meter.ResidentialWaterMeter", make_residential_water_meter_service},
      {"tvx.SerialPort", make_serial_port_service},
      {"tvx.Tolm", make_tolm_service},
      {"tvx.TolmNG", make_tolm_ng_service},
      {"tvx.TolmTHS", make_tolm_ths_service},
      {"tvx.ext.TolmTHSExt", make_tolm_ths_ext_service},
      {"tvx.selvanto.SelvantoProto", make_selvanto_service},
      {"tvx.selvanto_ng.SelvantoNG", make_selvanto_ng_service},
      {"tvx.dlms.DlmsCommands", make_dlms_commands_service},
      {"tvx.abnt.AbntCommand", make_abnt_command_service},
      {"tvx.dlt645.Dlt645Command", make_dlt645_command_service},
      {"qz.MetrologyNg", make_metrology_service},
  };
  return registry;
}

}  // namespace tvx
