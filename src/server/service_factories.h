#pragma once
#include <memory>

namespace grpc {
class Service;
}

namespace tvx {

// One factory per service, each defined in its own file under factories/ so
// that no translation unit includes the generated headers of every family
// (all of them together take gigabytes and minutes to compile).
std::unique_ptr<grpc::Service> make_app_info_service();
std::unique_ptr<grpc::Service> make_mirath_ng_plus_service();
std::unique_ptr<grpc::Service> make_mirath_ng_plus_ext_service();
std::unique_ptr<grpc::Service> make_dr_ng_service();
std::unique_ptr<grpc::Service> make_bulk_meter_service();
std::unique_ptr<grpc::Service> make_gateway_service();
std::unique_ptr<grpc::Service> make_jvx_330_service();
std::unique_ptr<grpc::Service> make_monophase_recloser_service();
std::unique_ptr<grpc::Service> make_residential_water_meter_service();
std::unique_ptr<grpc::Service> make_serial_port_service();
std::unique_ptr<grpc::Service> make_tolm_service();
std::unique_ptr<grpc::Service> make_tolm_ng_service();
std::unique_ptr<grpc::Service> make_tolm_ths_service();
std::unique_ptr<grpc::Service> make_tolm_ths_ext_service();
std::unique_ptr<grpc::Service> make_selvanto_service();
std::unique_ptr<grpc::Service> make_selvanto_ng_service();
std::unique_ptr<grpc::Service> make_dlms_commands_service();
std::unique_ptr<grpc::Service> make_abnt_command_service();
std::unique_ptr<grpc::Service> make_dlt645_command_service();
std::unique_ptr<grpc::Service> make_metrology_service();

}  // namespace tvx
