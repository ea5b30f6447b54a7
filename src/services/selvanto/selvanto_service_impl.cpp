#include "services/selvanto/selvanto_service_impl.h"

#include "controller/selvanto/selvanto_requests.h"
#include "services/selvanto/selvanto_replies.h"
#include "services/selvanto/selvanto_road.h"

namespace tvx::services {

using tvx::selvanto::run_selvanto_rpc;
using tvx::selvanto::SelvantoService;
namespace sv = tvx::selvanto;

grpc::Status SelvantoServiceImpl::ExecActRollBack(grpc::ServerContext* context, const Simple* request,
                                                  grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    s.exec_act_roll_back();
    return sv::make_selvanto_set_command_reply(s.get_header());
  });
}

grpc::Status SelvantoServiceImpl::ExecRelayOperation(grpc::ServerContext* context,
                                                     const sv::SelvantoExecRelayOperationRequest* request,
                                                     grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [request](SelvantoService& s) {
    s.exec_relay_operation(sv::to_action_relay_ctx(request->data().exec_operation()));
    return sv::make_selvanto_set_command_reply(s.get_header());
  });
}

grpc::Status SelvantoServiceImpl::GetConsumerUnits(grpc::ServerContext* context, const Simple* request,
                                                   grpc::ServerWriter<sv::SelvantoGetConsumerUnitsReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    return sv::selvanto_consumer_units_to_grpc(s.get_consumer_units());
  });
}

grpc::Status SelvantoServiceImpl::GetDateTime(grpc::ServerContext* context, const Simple* request,
                                              grpc::ServerWriter<sv::SelvantoGetDateTimeReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    const auto header = s.get_header();
    return sv::selvanto_date_time_to_grpc(s.get_date_time(), header);
  });
}

grpc::Status SelvantoServiceImpl::GetMassCpu(grpc::ServerContext* context, const Simple* request,
                                             grpc::ServerWriter<sv::SelvantoGetMassCpuReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(),
                          [](SelvantoService& s) { return sv::selvanto_mass_cpu_to_grpc(s.get_mass_cpu()); });
}

grpc::Status SelvantoServiceImpl::GetMassRc(grpc::ServerContext* context, const Simple* request,
                                            grpc::ServerWriter<sv::SelvantoGetMassRcReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(),
                          [](SelvantoService& s) { return sv::selvanto_mass_rc_to_grpc(s.get_mass_rc()); });
}

grpc::Status SelvantoServiceImpl::GetRcReading(grpc::ServerContext* context, const Simple* request,
                                               grpc::ServerWriter<sv::SelvantoGetRcReadingReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    const auto header = s.get_header();
    return sv::selvanto_rc_reading_to_grpc(s.get_rc_reading(), header);
  });
}

grpc::Status SelvantoServiceImpl::GetWifiPassword(grpc::ServerContext* context, const Simple* request,
                                                  grpc::ServerWriter<sv::SelvantoGetWifiPasswordReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    const auto header = s.get_header();
    return sv::selvanto_wifi_password_to_grpc(s.get_wifi_password(), header);
  });
}

grpc::Status SelvantoServiceImpl::GetWifiSSid(grpc::ServerContext* context, const Simple* request,
                                              grpc::ServerWriter<sv::SelvantoGetWifiSSidReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [](SelvantoService& s) {
    const auto header = s.get_header();
    return sv::selvanto_wifi_ssid_to_grpc(s.get_wifi_ssid(), header);
  });
}

grpc::Status SelvantoServiceImpl::SetDateTime(grpc::ServerContext* context,
                                              const sv::SelvantoSetDateTimeRequest* request,
                                              grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [request](SelvantoService& s) {
    s.set_date_time(sv::to_selvanto_date_time(request->params()));
    return sv::make_selvanto_set_command_reply(s.get_header());
  });
}

grpc::Status SelvantoServiceImpl::SetWifiPassword(grpc::ServerContext* context,
                                                  const sv::SelvantoSetWifiPasswordRequest* request,
                                                  grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [request](SelvantoService& s) {
    s.set_wifi_password(request->wifi_password());
    return sv::make_selvanto_set_command_reply(s.get_header());
  });
}

grpc::Status SelvantoServiceImpl::SetWifiSSid(grpc::ServerContext* context,
                                              const sv::SelvantoSetWifiSSidRequest* request,
                                              grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_rpc(*context, *writer, request->info(), [request](SelvantoService& s) {
    s.set_wifi_ssid(request->wifi_ssid());
    return sv::make_selvanto_set_command_reply(s.get_header());
  });
}

}  // namespace tvx::services
