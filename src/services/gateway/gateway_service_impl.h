#pragma once
// tvx.gateway.Gateway: the whole 42-method surface is registered; the 30
// Modbus device RPCs run on the device handler. Task and inline methods are
// not built yet and answer UNIMPLEMENTED (the generated defaults).
#include "gateway/gateway_service.grpc.pb.h"

namespace tvx::services {

class GatewayServiceImpl final : public tvx::gateway::Gateway::Service {
 public:
  template <typename Reply>
  using Writer = grpc::ServerWriter<Reply>;

  grpc::Status ExecDeviceInfo(grpc::ServerContext* context, const tvx::gateway::GatewayDeviceInfoRequest* request,
                              Writer<tvx::gateway::GatewayDeviceInfoReply>* writer) override;
  grpc::Status GetGatewayInputStatus(grpc::ServerContext* context,
                                     const tvx::gateway::GatewayInputStatusRequest* request,
                                     Writer<tvx::gateway::GatewayInputStatusReply>* writer) override;
  grpc::Status GetRecloserInputStatus(grpc::ServerContext* context,
                                      const tvx::gateway::RecloserInputStatusRequest* request,
                                      Writer<tvx::gateway::RecloserInputStatusReply>* writer) override;
  grpc::Status GetGatewayMeteringStatus(grpc::ServerContext* context,
                                        const tvx::gateway::GatewayMeteringStatusRequest* request,
                                        Writer<tvx::gateway::GatewayMeteringStatusReply>* writer) override;
  grpc::Status GetRecloserMeteringStatus(grpc::ServerContext* context,
                                         const tvx::gateway::RecloserMeteringStatusRequest* request,
                                         Writer<tvx::gateway::RecloserMeteringStatusReply>* writer) override;
  grpc::Status GetContinuousReadGatewayMeteringStatus(
      grpc::ServerContext* context, const tvx::gateway::GatewayMeteringStatusRequest* request,
      Writer<tvx::gateway::GatewayMeteringStatusReply>* writer) override;
  grpc::Status GetContinuousReadRecloserMeteringStatus(
      grpc::ServerContext* context, const tvx::gateway::RecloserMeteringStatusRequest* request,
      Writer<tvx::gateway::RecloserMeteringStatusReply>* writer) override;
  grpc::Status GetContinuousReadGatewayInputStatus(grpc::ServerContext* context,
                                                   const tvx::gateway::GatewayInputStatusRequest* request,
                                                   Writer<tvx::gateway::GatewayInputStatusReply>* writer) override;
  grpc::Status GetContinuousReadRecloserInputStatus(grpc::ServerContext* context,
                                                    const tvx::gateway::RecloserInputStatusRequest* request,
                                                    Writer<tvx::gateway::RecloserInputStatusReply>* writer) override;
  grpc::Status GetBatterySettings(grpc::ServerContext* context, const tvx::gateway::GetBatterySettingsRequest* request,
                                  Writer<tvx::gateway::GetBatterySettingsReply>* writer) override;
  grpc::Status SetBatterySettings(grpc::ServerContext* context, const tvx::gateway::SetBatterySettingsRequest* request,
                                  Writer<tvx::gateway::SetBatterySettingsReply>* writer) override;
  grpc::Status ExecRemoteControlSetStopBatteryActivation(
      grpc::ServerContext* context, const tvx::gateway::RemoteControlBatteryRequest* request,
      Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlResetStopBatteryActivation(
      grpc::ServerContext* context, const tvx::gateway::RemoteControlBatteryRequest* request,
      Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlSetStopBatteryDischarge(
      grpc::ServerContext* context, const tvx::gateway::RemoteControlBatteryRequest* request,
      Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlResetStopBatteryDischarge(
      grpc::ServerContext* context, const tvx::gateway::RemoteControlBatteryRequest* request,
      Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlSetBatteryActivation(grpc::ServerContext* context,
                                                     const tvx::gateway::RemoteControlBatteryRequest* request,
                                                     Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlResetBatteryActivation(
      grpc::ServerContext* context, const tvx::gateway::RemoteControlBatteryRequest* request,
      Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlResetBatteryLife(grpc::ServerContext* context,
                                                 const tvx::gateway::RemoteControlBatteryRequest* request,
                                                 Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecRemoteControlSetBatteryLife(grpc::ServerContext* context,
                                               const tvx::gateway::RemoteControlBatteryRequest* request,
                                               Writer<tvx::gateway::RemoteControlBatteryReply>* writer) override;
  grpc::Status ExecResetBatterySettings(grpc::ServerContext* context,
                                        const tvx::gateway::ExecResetBatterySettingsRequest* request,
                                        Writer<tvx::gateway::ExecResetBatterySettingsReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlReclosingOpening(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlReclosingClose(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserControlOn(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlReclosingControlOff(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserSignalResetAlarmsOn(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserSignalResetAlarmsOff(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorActivate(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorDeactivate(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserControlModuleRebootOn(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
  grpc::Status ExecRecloserRemoteControlRecloserControlModuleRebootOff(
      grpc::ServerContext* context, const tvx::gateway::RecloserRemoteControlRequest* request,
      Writer<tvx::gateway::RecloserRemoteControlReply>* writer) override;
};

}  // namespace tvx::services
