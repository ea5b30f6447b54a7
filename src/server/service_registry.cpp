#include "server/service_registry.h"

#include "services/abnt/abnt_command_service.h"
#include "services/bulk_meter/bulk_meter_service_impl.h"
#include "services/dlms/dlms_commands_service.h"
#include "services/dlt645/dlt645_command_service.h"
#include "services/dr_ng/dr_ng_service_impl.h"
#include "services/gateway/gateway_service_impl.h"
#include "services/jvx_330/jvx_330_service_impl.h"
#include "services/metrology/metrology_service_impl.h"
#include "services/mirath_ng_plus/mirath_ng_plus_service_impl.h"
#include "services/monophase_recloser/monophase_recloser_service_impl.h"
#include "services/residential_water_meter/residential_water_meter_service_impl.h"
#include "services/selvanto/selvanto_service_impl.h"
#include "services/selvanto_ng/selvanto_ng_service_impl.h"
#include "services/tolm/tolm_service_impl.h"
#include "services/tolm_ng/tolm_ng_service_impl.h"
#include "services/tolm_ths/tolm_ths_service_impl.h"
#include "services/tolm_ths_ext/tolm_ths_ext_service_impl.h"
#include "services/utils/app_info_service.h"
#include "services/utils/serial_port_service.h"

namespace tvx {
namespace {

template <typename Service>
ServiceEntry entry(std::string grpc_name) {
  return {std::move(grpc_name), [] { return std::unique_ptr<grpc::Service>(new Service()); }};
}

}  // namespace

// Registration order is fixed: application information first, serial ports
// tenth among all the families; families slot in at their places as built.
const std::vector<ServiceEntry>& service_registry() {
  static const std::vector<ServiceEntry> registry = {
      entry<services::AppInfoServiceImpl>("tvx.AppInfo"),
      entry<mirath_ng_plus::MirathNgPlusServiceImpl>("tvx.MirathNgPlus"),
      entry<mirath_ng_plus::MirathNgPlusExtServiceImpl>("tvx.ext.MirathNgPlusExt"),
      entry<dr_ng::DrNgServiceImpl>("tvx.dr_ng.DrNg"),
      entry<services::BulkMeterServiceImpl>("tvx.BulkMeterProto"),
      entry<services::GatewayServiceImpl>("tvx.gateway.Gateway"),
      entry<services::Jvx330ServiceImpl>("tvx.Jvx330"),
      entry<services::MonophaseRecloserServiceImpl>("tvx.MonophaseRecloser"),
      entry<services::ResidentialWaterMeterServicev2Impl>("tvx.residential_water_meter.ResidentialWaterMeter"),
      entry<services::SerialPortServiceImpl>("tvx.SerialPort"),
      entry<services::TolmServiceImpl>("tvx.Tolm"),
      entry<tolm_ng::TolmNgServiceImpl>("tvx.TolmNG"),
      entry<tolm_ths::TolmTHSServiceImpl>("tvx.TolmTHS"),
      entry<tolm_ths::TolmTHSExtServiceImpl>("tvx.ext.TolmTHSExt"),
      entry<services::SelvantoServiceImpl>("tvx.selvanto.SelvantoProto"),
      entry<selvanto_ng::SelvantoNgServiceImpl>("tvx.selvanto_ng.SelvantoNG"),
      entry<dlms::DlmsCommandsImpl>("tvx.dlms.DlmsCommands"),
      entry<abnt::AbntCommandsImpl>("tvx.abnt.AbntCommand"),
      entry<dlt645::Dlt645CommandsImpl>("tvx.dlt645.Dlt645Command"),
      entry<qz::MetrologyNgImpl>("qz.MetrologyNg"),
  };
  return registry;
}

}  // namespace tvx
