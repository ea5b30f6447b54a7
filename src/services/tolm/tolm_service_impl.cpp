#include "services/tolm/tolm_service_impl.h"

#include "controller/tolm/tolm_requests.h"
#include "services/tolm/tolm_replies.h"
#include "services/tolm/tolm_road.h"

namespace tvx::services {

namespace tl = tvx::tolm;
using tl::TolmService;

namespace {

// A setting or execution command: the checked request value, the operation,
// then the confirmation with the header read when the session opened.
template <typename Request, typename Check, typename Operation>
grpc::Status run_set_command(grpc::ServerContext* context, const Request* request,
                             TolmServiceImpl::SetReplyWriter* writer, Check&& check, Operation&& operation) {
  return tl::run_tolm_checked_rpc(*context, *writer, request->info(), std::forward<Check>(check),
                                  [&](TolmService& s, const auto& checked) {
                                    operation(s, checked);
                                    writer->Write(tl::make_tolm_set_default_reply(s.get_header()));
                                  });
}

template <typename Request, typename Operation>
grpc::Status run_plain_command(grpc::ServerContext* context, const Request* request,
                               TolmServiceImpl::SetReplyWriter* writer, Operation&& operation) {
  return run_set_command(
      context, request, writer, [] { return true; }, [&](TolmService& s, bool) { operation(s); });
}

}  // namespace

grpc::Status TolmServiceImpl::ExecClockTest(grpc::ServerContext* context, const tl::TolmClockTestRequest* request,
                                            SetReplyWriter* writer) {
  return run_set_command(
      context, request, writer,
      [request] { return tl::tolm_clock_test_interval_from_grpc(request->clock_test_params()); },
      [](TolmService& s, std::uint16_t interval) { s.exec_clock_test(interval); });
}

grpc::Status TolmServiceImpl::ExecCloseBilling(grpc::ServerContext* context,
                                               const tl::TolmExecCloseBillingRequest* request, SetReplyWriter* writer) {
  return run_plain_command(context, request, writer, [](TolmService& s) { s.exec_close_billing(); });
}

grpc::Status TolmServiceImpl::ExecDeleteEventsLog(grpc::ServerContext* context,
                                                  const tl::TolmExecDeleteEventsLogRequest* request,
                                                  SetReplyWriter* writer) {
  return run_plain_command(context, request, writer, [](TolmService& s) { s.exec_delete_events_log(); });
}

grpc::Status TolmServiceImpl::ExecDeleteMassMemoryLog(grpc::ServerContext* context,
                                                      const tl::TolmExecDeleteMassMemoryLogRequest* request,
                                                      SetReplyWriter* writer) {
  return run_plain_command(context, request, writer, [](TolmService& s) { s.exec_delete_mass_memory_log(); });
}

grpc::Status TolmServiceImpl::ExecOpenedOrClosedRelay(grpc::ServerContext* context,
                                                      const tl::TolmExecOpenedOrClosedRelayRequest* request,
                                                      SetReplyWriter* writer) {
  return run_set_command(
      context, request, writer, [request] { return tl::tolm_checked_relay_operation(request->relay_state()); },
      [](TolmService& s, std::int32_t operation) { s.exec_opened_or_closed_relay(operation); });
}

grpc::Status TolmServiceImpl::ExecResetPowerQualityReadings(grpc::ServerContext* context,
                                                            const tl::TolmExecResetPowerQualityReadingsRequest* request,
                                                            SetReplyWriter* writer) {
  return run_plain_command(context, request, writer, [](TolmService& s) { s.exec_reset_power_quality_readings(); });
}

grpc::Status TolmServiceImpl::GetDateCloseBilling(grpc::ServerContext* context,
                                                  const tl::TolmGetDateCloseBillingRequest* request,
                                                  grpc::ServerWriter<tl::TolmGetDateCloseBillingReply>* writer) {
  return tl::run_tolm_rpc(*context, *writer, request->info(), [writer](TolmService& s) {
    const auto header = s.get_header();
    writer->Write(tl::tolm_get_date_close_billing_to_grpc(s.get_date_close_billing(), header));
  });
}

grpc::Status TolmServiceImpl::GetDateTime(grpc::ServerContext* context, const tl::TolmGetDateTimeRequest* request,
                                          grpc::ServerWriter<tl::TolmGetDateTimeReply>* writer) {
  return tl::run_tolm_rpc(*context, *writer, request->info(), [writer](TolmService& s) {
    const auto header = s.get_header();
    writer->Write(tl::tolm_get_date_time_to_grpc(s.get_date_time(), header));
  });
}

grpc::Status TolmServiceImpl::GetDemandInterval(grpc::ServerContext* context,
                                                const tl::TolmGetDemandIntervalRequest* request,
                                                grpc::ServerWriter<tl::TolmGetDemandIntervalReply>* writer) {
  return tl::run_tolm_rpc(*context, *writer, request->info(), [writer](TolmService& s) {
    const auto header = s.get_header();
    writer->Write(tl::tolm_get_demand_interval_to_grpc(s.get_demand_interval(), header));
  });
}

// Every value, the device's range checks included, is checked before the
// association opens: a refused setting writes neither schedule.
grpc::Status TolmServiceImpl::SetBillingParameters(grpc::ServerContext* context,
                                                   const tl::TolmSetBillingParametersRequest* request,
                                                   SetReplyWriter* writer) {
  return run_set_command(
      context, request, writer,
      [request] {
        auto setting = tl::tolm_set_billing_parameters_from_grpc(request->params());
        tl::check_billing_parameters(setting);
        return setting;
      },
      [](TolmService& s, const tl::TolmBillingParametersSetting& setting) { s.set_billing_parameters(setting); });
}

grpc::Status TolmServiceImpl::SetDateTime(grpc::ServerContext* context, const tl::TolmSetDateTimeRequest* request,
                                          SetReplyWriter* writer) {
  return run_set_command(
      context, request, writer, [request] { return tl::tolm_set_date_time_from_grpc(request->params()); },
      [](TolmService& s, const tl::DateTime& date_time) { s.set_date_time(date_time); });
}

grpc::Status TolmServiceImpl::SetDemandInterval(grpc::ServerContext* context,
                                                const tl::TolmSetDemandIntervalRequest* request,
                                                SetReplyWriter* writer) {
  return run_set_command(
      context, request, writer, [request] { return tl::tolm_set_demand_interval_from_grpc(request->params()); },
      [](TolmService& s, std::uint8_t minutes) { s.set_demand_interval(minutes); });
}

}  // namespace tvx::services
