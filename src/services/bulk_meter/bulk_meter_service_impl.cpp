#include "services/bulk_meter/bulk_meter_service_impl.h"

#include "services/bulk_meter/bulk_replies.h"
#include "services/bulk_meter/bulk_road.h"

namespace tvx::services {

using tvx::bulk::BulkService;
using tvx::bulk::run_bulk_command;
namespace bk = tvx::bulk;

grpc::Status BulkMeterServiceImpl::GetWaterPressure03H(grpc::ServerContext* context, const Request* request,
                                                       Writer<bk::GetWaterPressureReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_water_pressure_reply(m.get_water_pressure_03h()); });
}

grpc::Status BulkMeterServiceImpl::GetCoefficient03H(grpc::ServerContext* context, const Request* request,
                                                     Writer<bk::GetCoefficientReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_coefficient_reply(m.get_coefficient()); });
}

grpc::Status BulkMeterServiceImpl::GetForwardFlow(grpc::ServerContext* context, const Request* request,
                                                  Writer<bk::GetForwardFlowReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_forward_flow_reply(m.get_forward_flow()); });
}

grpc::Status BulkMeterServiceImpl::GetReverseFlow(grpc::ServerContext* context, const Request* request,
                                                  Writer<bk::GetReverseFlowReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_reverse_flow_reply(m.get_reverse_flow()); });
}

grpc::Status BulkMeterServiceImpl::GetWaterPressure04H(grpc::ServerContext* context, const Request* request,
                                                       Writer<bk::GetWaterPressureReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_water_pressure_reply(m.get_water_pressure_04h()); });
}

grpc::Status BulkMeterServiceImpl::GetMeterNumberAcquisition(grpc::ServerContext* context, const Request* request,
                                                             Writer<bk::GetMeterNumberAcquisitionReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(), [](BulkService& m) {
    return bk::make_get_meter_number_acquisition_reply(m.get_meter_number());
  });
}

grpc::Status BulkMeterServiceImpl::GetWaterMeterVoltage(grpc::ServerContext* context, const Request* request,
                                                        Writer<bk::GetWaterMeterVoltageReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_water_meter_voltage_reply(m.get_voltage()); });
}

grpc::Status BulkMeterServiceImpl::GetWaterTemperature(grpc::ServerContext* context, const Request* request,
                                                       Writer<bk::GetWaterTemperatureReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(), [](BulkService& m) {
    return bk::make_get_water_temperature_reply(m.get_water_temperature());
  });
}

grpc::Status BulkMeterServiceImpl::GetInstantaneousFlow04dLh(grpc::ServerContext* context, const Request* request,
                                                             Writer<bk::GetInstantaneousFlowReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(), [](BulkService& m) {
    return bk::make_get_instantaneous_flow_reply(m.get_instantaneous_flow_dlh());
  });
}

grpc::Status BulkMeterServiceImpl::GetInstantaneousFlowLh(grpc::ServerContext* context, const Request* request,
                                                          Writer<bk::GetInstantaneousFlowReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(), [](BulkService& m) {
    return bk::make_get_instantaneous_flow_reply(m.get_instantaneous_flow_lh());
  });
}

grpc::Status BulkMeterServiceImpl::GetWaterMeterType(grpc::ServerContext* context, const Request* request,
                                                     Writer<bk::GetWaterMeterTypeReply>* writer) {
  return run_bulk_command(*context, *writer, request->info(),
                          [](BulkService& m) { return bk::make_get_water_meter_type_reply(m.get_meter_type()); });
}

}  // namespace tvx::services
