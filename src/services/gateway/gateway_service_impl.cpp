#include "services/gateway/gateway_service_impl.h"

#include <cstdint>

#include "modbus/modbus_exceptions.h"
#include "services/gateway/gateway_handlers.h"
#include "services/gateway/gateway_replies.h"

namespace tvx::services {

using namespace tvx::gateway;  // NOLINT: the schema's names throughout
using grpc::ServerContext;
using grpc::Status;

namespace {

// The recloser a request names, checked before anything is sent; requests
// without one read no index.
template <typename Request>
int index_of(const Request&) {
  return -1;
}
int index_of(const RecloserInputStatusRequest& r) { return recloser_index_from_proto(r.params().recloser_index()); }
int index_of(const RecloserMeteringStatusRequest& r) { return recloser_index_from_proto(r.params().recloser_index()); }
int index_of(const RecloserRemoteControlRequest& r) { return recloser_index_from_proto(r.params().recloser_index()); }

// One reading: `read(device, index)` returns the reply, which is written.
template <typename Request, typename Reply, typename Read>
Status read_once(ServerContext* context, const Request* request, grpc::ServerWriter<Reply>* writer, Read read) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& device) {
    const int index = index_of(*request);
    writer->Write(read(device, index));
  });
}

// The same reading once a second until the client cancels.
template <typename Request, typename Reply, typename Read>
Status read_continuously(ServerContext* context, const Request* request, grpc::ServerWriter<Reply>* writer,
                         int (*failure_code)(const std::exception_ptr&), Read read) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& device) {
    const int index = index_of(*request);
    continuous_reading_loop<Reply>(
        *writer, [&] { return read(device, index); }, failure_code);
  });
}

GatewayInputStatusReply gateway_input_status(GatewayService& s, int) {
  return make_gateway_input_status_reply(s.get_gateway_input_status());
}
GatewayMeteringStatusReply gateway_metering_status(GatewayService& s, int) {
  return make_gateway_metering_status_reply(s.get_gateway_metering_status());
}
RecloserInputStatusReply recloser_input_status(GatewayService& s, int index) {
  return make_recloser_input_status_reply(s.get_recloser_input_status(index));
}
RecloserMeteringStatusReply recloser_metering_status(GatewayService& s, int index) {
  return make_recloser_metering_status_reply(s.get_recloser_metering_status(index));
}

// A write the device refused (an exception answer) or did not echo as sent
// is a failed command, reported in the result; other failures leave.
template <typename Write>
bool write_confirmed(Write write) {
  try {
    write();
    return true;
  } catch (const sdk::modbus::ModbusErrorWriteNotConfirmedException&) {
    return false;
  } catch (const sdk::modbus::ModbusExceptionReply&) {
    return false;
  }
}

template <typename Reply, typename Write>
Reply battery_settings_result(Write write) {
  Reply reply;
  reply.set_results(write_confirmed(write) ? SUCCESS_COMMAND_SET_BATTERRY_SETTING : FAIL_COMMAND_SET_BATTERRY_SETTING);
  return reply;
}

using BatteryControl = std::uint16_t (GatewayService::*)();

Status battery_control(ServerContext* context, const RemoteControlBatteryRequest* request,
                       grpc::ServerWriter<RemoteControlBatteryReply>* writer, BatteryControl control) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& device) {
    RemoteControlBatteryReply reply;
    reply.set_results(write_confirmed([&] { (device.*control)(); }) ? SUCCESS_REMOTE_CONTROL : FAIL_REMOTE_CONTROL);
    writer->Write(reply);
  });
}

using RecloserControl = sdk::gateway::RecloserInputFlags (GatewayService::*)(int);

// The reply does not depend on the record the command returns.
Status recloser_control(ServerContext* context, const RecloserRemoteControlRequest* request,
                        grpc::ServerWriter<RecloserRemoteControlReply>* writer, RecloserControl control,
                        RecloserRemoteControlReply (*make_reply)()) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& device) {
    (device.*control)(index_of(*request));
    writer->Write(make_reply());
  });
}

}  // namespace

Status GatewayServiceImpl::ExecDeviceInfo(ServerContext* context, const GatewayDeviceInfoRequest* request,
                                          Writer<GatewayDeviceInfoReply>* writer) {
  return read_once(context, request, writer,
                   [](GatewayService& s, int) { return make_device_info_reply(s.get_device_info()); });
}

Status GatewayServiceImpl::GetGatewayInputStatus(ServerContext* context, const GatewayInputStatusRequest* request,
                                                 Writer<GatewayInputStatusReply>* writer) {
  return read_once(context, request, writer, gateway_input_status);
}

Status GatewayServiceImpl::GetRecloserInputStatus(ServerContext* context, const RecloserInputStatusRequest* request,
                                                  Writer<RecloserInputStatusReply>* writer) {
  return read_once(context, request, writer, recloser_input_status);
}

Status GatewayServiceImpl::GetGatewayMeteringStatus(ServerContext* context, const GatewayMeteringStatusRequest* request,
                                                    Writer<GatewayMeteringStatusReply>* writer) {
  return read_once(context, request, writer, gateway_metering_status);
}

Status GatewayServiceImpl::GetRecloserMeteringStatus(ServerContext* context,
                                                     const RecloserMeteringStatusRequest* request,
                                                     Writer<RecloserMeteringStatusReply>* writer) {
  return read_once(context, request, writer, recloser_metering_status);
}

Status GatewayServiceImpl::GetContinuousReadGatewayMeteringStatus(ServerContext* context,
                                                                  const GatewayMeteringStatusRequest* request,
                                                                  Writer<GatewayMeteringStatusReply>* writer) {
  return read_continuously(context, request, writer, any_failure_code, gateway_metering_status);
}

Status GatewayServiceImpl::GetContinuousReadRecloserMeteringStatus(ServerContext* context,
                                                                   const RecloserMeteringStatusRequest* request,
                                                                   Writer<RecloserMeteringStatusReply>* writer) {
  return read_continuously(context, request, writer, timeout_failure_code, recloser_metering_status);
}

Status GatewayServiceImpl::GetContinuousReadGatewayInputStatus(ServerContext* context,
                                                               const GatewayInputStatusRequest* request,
                                                               Writer<GatewayInputStatusReply>* writer) {
  return read_continuously(context, request, writer, any_failure_code, gateway_input_status);
}

Status GatewayServiceImpl::GetContinuousReadRecloserInputStatus(ServerContext* context,
                                                                const RecloserInputStatusRequest* request,
                                                                Writer<RecloserInputStatusReply>* writer) {
  return read_continuously(context, request, writer, any_failure_code, recloser_input_status);
}

Status GatewayServiceImpl::GetBatterySettings(ServerContext* context, const GetBatterySettingsRequest* request,
                                              Writer<GetBatterySettingsReply>* writer) {
  return read_once(context, request, writer,
                   [](GatewayService& s, int) { return make_battery_settings_reply(s.get_battery_setting()); });
}

Status GatewayServiceImpl::SetBatterySettings(ServerContext* context, const SetBatterySettingsRequest* request,
                                              Writer<SetBatterySettingsReply>* writer) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& s) {
    sdk::gateway::BatterySettings settings = battery_settings_from_params(request->params());
    writer->Write(battery_settings_result<SetBatterySettingsReply>([&] { s.set_battery_setting(settings); }));
  });
}

Status GatewayServiceImpl::ExecRemoteControlSetStopBatteryActivation(ServerContext* context,
                                                                     const RemoteControlBatteryRequest* request,
                                                                     Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::set_stop_battery_activation);
}

Status GatewayServiceImpl::ExecRemoteControlResetStopBatteryActivation(ServerContext* context,
                                                                       const RemoteControlBatteryRequest* request,
                                                                       Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::reset_stop_battery_activation);
}

Status GatewayServiceImpl::ExecRemoteControlSetStopBatteryDischarge(ServerContext* context,
                                                                    const RemoteControlBatteryRequest* request,
                                                                    Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::set_stop_battery_discharge);
}

Status GatewayServiceImpl::ExecRemoteControlResetStopBatteryDischarge(ServerContext* context,
                                                                      const RemoteControlBatteryRequest* request,
                                                                      Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::reset_stop_battery_discharge);
}

Status GatewayServiceImpl::ExecRemoteControlSetBatteryActivation(ServerContext* context,
                                                                 const RemoteControlBatteryRequest* request,
                                                                 Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::set_battery_activation);
}

Status GatewayServiceImpl::ExecRemoteControlResetBatteryActivation(ServerContext* context,
                                                                   const RemoteControlBatteryRequest* request,
                                                                   Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::reset_battery_activation);
}

Status GatewayServiceImpl::ExecRemoteControlResetBatteryLife(ServerContext* context,
                                                             const RemoteControlBatteryRequest* request,
                                                             Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::reset_battery_life);
}

Status GatewayServiceImpl::ExecRemoteControlSetBatteryLife(ServerContext* context,
                                                           const RemoteControlBatteryRequest* request,
                                                           Writer<RemoteControlBatteryReply>* writer) {
  return battery_control(context, request, writer, &GatewayService::set_battery_life);
}

Status GatewayServiceImpl::ExecResetBatterySettings(ServerContext* context,
                                                    const ExecResetBatterySettingsRequest* request,
                                                    Writer<ExecResetBatterySettingsReply>* writer) {
  return run_device_command(*context, request->info(), *writer, [&](GatewayService& s) {
    writer->Write(battery_settings_result<ExecResetBatterySettingsReply>([&] { s.exec_reset_battery_setting(); }));
  });
}

Status GatewayServiceImpl::ExecRecloserRemoteControlReclosingOpening(ServerContext* context,
                                                                     const RecloserRemoteControlRequest* request,
                                                                     Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_reclosing_opening,
                          make_empty_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlReclosingClose(ServerContext* context,
                                                                   const RecloserRemoteControlRequest* request,
                                                                   Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_reclosing_close,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserControlOn(ServerContext* context,
                                                                      const RecloserRemoteControlRequest* request,
                                                                      Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_control_on,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlReclosingControlOff(ServerContext* context,
                                                                        const RecloserRemoteControlRequest* request,
                                                                        Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_reclosing_control_off,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserSignalResetAlarmsOn(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_signal_reset_alarms_on,
                          make_recloser_alarm_reset_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserSignalResetAlarmsOff(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_signal_reset_alarms_off,
                          make_recloser_alarm_reset_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorActivate(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_battery_charging_for_capacitor_activate,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorDeactivate(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_battery_charging_for_capacitor_deactivate,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserControlModuleRebootOn(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_control_module_reboot_on,
                          make_recloser_remote_control_reply);
}

Status GatewayServiceImpl::ExecRecloserRemoteControlRecloserControlModuleRebootOff(
    ServerContext* context, const RecloserRemoteControlRequest* request, Writer<RecloserRemoteControlReply>* writer) {
  return recloser_control(context, request, writer, &GatewayService::recloser_control_module_reboot_off,
                          make_recloser_remote_control_reply);
}

}  // namespace tvx::services
