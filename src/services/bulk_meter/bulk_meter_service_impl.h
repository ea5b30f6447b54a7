#pragma once
// tvx.BulkMeterProto: eleven register readings over the shared runner.
#include "bulk_meter/bulk_meter_service.grpc.pb.h"

namespace tvx::services {

class BulkMeterServiceImpl final : public tvx::BulkMeterProto::Service {
 public:
  using Request = tvx::bulk::SimpleCommandRequest;
  template <typename Reply>
  using Writer = grpc::ServerWriter<Reply>;

  grpc::Status GetWaterPressure03H(grpc::ServerContext* context, const Request* request,
                                   Writer<tvx::bulk::GetWaterPressureReply>* writer) override;
  grpc::Status GetCoefficient03H(grpc::ServerContext* context, const Request* request,
                                 Writer<tvx::bulk::GetCoefficientReply>* writer) override;
  grpc::Status GetForwardFlow(grpc::ServerContext* context, const Request* request,
                              Writer<tvx::bulk::GetForwardFlowReply>* writer) override;
  grpc::Status GetReverseFlow(grpc::ServerContext* context, const Request* request,
                              Writer<tvx::bulk::GetReverseFlowReply>* writer) override;
  grpc::Status GetWaterPressure04H(grpc::ServerContext* context, const Request* request,
                                   Writer<tvx::bulk::GetWaterPressureReply>* writer) override;
  grpc::Status GetMeterNumberAcquisition(grpc::ServerContext* context, const Request* request,
                                         Writer<tvx::bulk::GetMeterNumberAcquisitionReply>* writer) override;
  grpc::Status GetWaterMeterVoltage(grpc::ServerContext* context, const Request* request,
                                    Writer<tvx::bulk::GetWaterMeterVoltageReply>* writer) override;
  grpc::Status GetWaterTemperature(grpc::ServerContext* context, const Request* request,
                                   Writer<tvx::bulk::GetWaterTemperatureReply>* writer) override;
  grpc::Status GetInstantaneousFlow04dLh(grpc::ServerContext* context, const Request* request,
                                         Writer<tvx::bulk::GetInstantaneousFlowReply>* writer) override;
  grpc::Status GetInstantaneousFlowLh(grpc::ServerContext* context, const Request* request,
                                      Writer<tvx::bulk::GetInstantaneousFlowReply>* writer) override;
  grpc::Status GetWaterMeterType(grpc::ServerContext* context, const Request* request,
                                 Writer<tvx::bulk::GetWaterMeterTypeReply>* writer) override;
};

}  // namespace tvx::services
