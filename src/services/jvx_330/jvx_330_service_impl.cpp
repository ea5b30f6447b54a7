#include "services/jvx_330/jvx_330_service_impl.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "controller/jvx_330/jvx_330_exceptions.h"
#include "services/jvx_330/jvx_330_event_registers.h"
#include "services/jvx_330/jvx_330_replies.h"
#include "services/jvx_330/jvx_330_road.h"

namespace tvx::services {

namespace jv = tvx::jvx_330;
using jv::Jvx330Service;
using jv::run_jvx330_rpc;

namespace {

// Commands this meter has no object for: refused rather than answered with
// an empty stream or a success that wrote nothing.
constexpr const char* kNoBillingDailyData = "GetBillingDailyData is not available on this meter";
constexpr const char* kNoDemandRegisters = "GetDemandRegisters is not available on this meter";
constexpr const char* kNoBillingParameters = "SetBillingParameters is not available on this meter";
constexpr const char* kNoUserOutput = "SetUserOutputType is not available on this meter: it has no user output";
constexpr const char* kSyncPulsesRange = "interval_between_sync_pulses must be between 0 and 65535";

// The body of a command with no result: the operation, then the default reply.
template <typename Operation>
auto set_command(Operation operation) {
  return [operation](Jvx330Service& service) {
    operation(service);
    return jv::make_set_commands_default_reply(service.get_meter_header());
  };
}

}  // namespace

grpc::Status Jvx330ServiceImpl::ExecClockTest(grpc::ServerContext* context, const jv::Jvx330ClockTestRequest* request,
                                              Writer<DefaultReply>* writer) {
  // The meter keeps the interval in 16 bits: a value that does not fit is
  // refused before anything is sent.
  const std::int32_t interval = request->clock_test_params().interval_between_sync_pulses();
  if (interval < 0 || interval > std::numeric_limits<std::uint16_t>::max()) {
    return jv::refuse_jvx330_rpc(*context, *writer, kSyncPulsesRange);
  }
  return run_jvx330_rpc(*context, *writer, request->info(), set_command([interval](Jvx330Service& s) {
    s.exec_clock_test(static_cast<std::uint16_t>(interval));
  }));
}

grpc::Status Jvx330ServiceImpl::ExecCloseBilling(grpc::ServerContext* context,
                                                 const jv::Jvx330ExecCloseBillingRequest* request,
                                                 Writer<DefaultReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([](Jvx330Service& s) { s.exec_close_billing(); }));
}

grpc::Status Jvx330ServiceImpl::ExecDeleteEventsLog(grpc::ServerContext* context,
                                                    const jv::Jvx330ExecDeleteEventsLogRequest* request,
                                                    Writer<DefaultReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([](Jvx330Service& s) { s.exec_delete_events_log(); }));
}

grpc::Status Jvx330ServiceImpl::ExecDeleteMassMemoryLog(grpc::ServerContext* context,
                                                        const jv::Jvx330ExecDeleteMassMemoryLogRequest* request,
                                                        Writer<DefaultReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([](Jvx330Service& s) { s.exec_delete_mass_memory_log(); }));
}

grpc::Status Jvx330ServiceImpl::ExecOpenedOrClosedRelay(grpc::ServerContext* context,
                                                        const jv::Jvx330ExecOpenedOrClosedRelayRequest* request,
                                                        Writer<DefaultReply>* writer) {
  // Only opening and closing are relay operations: anything else is refused
  // before the meter is reached.
  jv::RelayOperation operation;
  switch (request->relay_state()) {
    case jv::OPENED_RELAY:
      operation = jv::RelayOperation::open;
      break;
    case jv::CLOSED_RELAY:
      operation = jv::RelayOperation::close;
      break;
    default:
      return jv::fail_jvx330_rpc(*context, *writer,
                                 std::make_exception_ptr(jv::Jvx330ErrorUnknownOpenedOrClosedRelayOption()));
  }
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([operation](Jvx330Service& s) { s.exec_opened_or_closed_relay(operation); }));
}

grpc::Status Jvx330ServiceImpl::ExecResetPowerQualityReadings(
    grpc::ServerContext* context, const jv::Jvx330ExecResetPowerQualityReadingsRequest* request,
    Writer<DefaultReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([](Jvx330Service& s) { s.exec_reset_power_quality_readings(); }));
}

grpc::Status Jvx330ServiceImpl::GetBillingDailyData(grpc::ServerContext* context,
                                                    const jv::Jvx330GetBillingDailyDataRequest*,
                                                    Writer<jv::Jvx330GetBillingDailyDataReply>* writer) {
  return jv::refuse_jvx330_rpc(*context, *writer, kNoBillingDailyData);
}

grpc::Status Jvx330ServiceImpl::GetDateCloseBilling(grpc::ServerContext* context,
                                                    const jv::Jvx330GetDateCloseBillingRequest* request,
                                                    Writer<jv::Jvx330GetDateCloseBillingReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_date_close_billing_reply(s.get_meter_header(), s.get_date_close_billing());
  });
}

grpc::Status Jvx330ServiceImpl::GetDateTime(grpc::ServerContext* context, const jv::Jvx330GetDateTimeRequest* request,
                                            Writer<jv::Jvx330GetDateTimeReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_date_time_reply(s.get_meter_header(), s.get_date_time());
  });
}

grpc::Status Jvx330ServiceImpl::GetDemandInterval(grpc::ServerContext* context,
                                                  const jv::Jvx330GetDemandIntervalRequest* request,
                                                  Writer<jv::Jvx330GetDemandIntervalReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_demand_interval_reply(s.get_meter_header(), s.get_demand_interval());
  });
}

grpc::Status Jvx330ServiceImpl::GetDemandRegisters(grpc::ServerContext* context,
                                                   const jv::Jvx330GetDemandRegistersRequest*,
                                                   Writer<jv::Jvx330GetDemandRegistersReply>* writer) {
  return jv::refuse_jvx330_rpc(*context, *writer, kNoDemandRegisters);
}

grpc::Status Jvx330ServiceImpl::GetEnergyRegisters(grpc::ServerContext* context,
                                                   const jv::GetEnergyRegistersRequest* request,
                                                   Writer<jv::GetEnergyRegistersReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_energy_registers_reply(s.get_meter_header(), s.get_energy_registers());
  });
}

grpc::Status Jvx330ServiceImpl::GetEnergyResumedRegisters(grpc::ServerContext* context,
                                                          const jv::EnergyResumedRegistersRequest* request,
                                                          Writer<jv::EnergyResumedRegistersReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_energy_resumed_registers_reply(s.get_meter_header(), s.get_energy_resumed_registers());
  });
}

grpc::Status Jvx330ServiceImpl::GetRegistersStandardEvents(grpc::ServerContext* context,
                                                           const jv::GetRegistersStandardRequest* request,
                                                           Writer<jv::RegistersStandardEventsReply>* writer) {
  return jv::stream_event_register(
      *context, *writer, *request, jv::EventRegister::standard,
      [](Jvx330Service& s, auto& listener, const auto& range) { s.get_registers_standard_events(listener, range); });
}

grpc::Status Jvx330ServiceImpl::GetRegistersFraudEvents(grpc::ServerContext* context,
                                                        const jv::GetRegistersFraudEventsRequest* request,
                                                        Writer<jv::RegistersFraudEventsReply>* writer) {
  return jv::stream_event_register(
      *context, *writer, *request, jv::EventRegister::fraud,
      [](Jvx330Service& s, auto& listener, const auto& range) { s.get_registers_fraud_events(listener, range); });
}

grpc::Status Jvx330ServiceImpl::GetRegistersGridEvents(grpc::ServerContext* context,
                                                       const jv::GetRegistersGridEventsRequest* request,
                                                       Writer<jv::RegistersGridEventsReply>* writer) {
  return jv::stream_event_register(
      *context, *writer, *request, jv::EventRegister::grid,
      [](Jvx330Service& s, auto& listener, const auto& range) { s.get_registers_grid_events(listener, range); });
}

grpc::Status Jvx330ServiceImpl::GetRegistersControlRelayEvents(grpc::ServerContext* context,
                                                               const jv::GetRegistersControlRelayRequest* request,
                                                               Writer<jv::RegistersControlRelayReply>* writer) {
  return jv::stream_event_register(*context, *writer, *request, jv::EventRegister::control_relay,
                                   [](Jvx330Service& s, auto& listener, const auto& range) {
                                     s.get_registers_control_relay_events(listener, range);
                                   });
}

grpc::Status Jvx330ServiceImpl::GetRelayControlParameters(grpc::ServerContext* context,
                                                          const jv::GetRelayControlParametersRequest* request,
                                                          Writer<jv::GetRelayControlParametersReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_relay_control_parameters_reply(s.get_meter_header(), s.get_relay_control_parameters());
  });
}

grpc::Status Jvx330ServiceImpl::GetPreBillingParameters(grpc::ServerContext* context,
                                                        const jv::PreBillingParametersRequest* request,
                                                        Writer<jv::PreBillingParametersReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_pre_billing_parameters_reply(s.get_meter_header(), s.get_pre_billing_parameters());
  });
}

grpc::Status Jvx330ServiceImpl::GetInstallationCode(grpc::ServerContext* context,
                                                    const jv::Jvx330GetInstallationCodeRequest* request,
                                                    Writer<jv::Jvx330GetInstallationCodeReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_installation_code_reply(s.get_meter_header(), s.get_installation_code());
  });
}

grpc::Status Jvx330ServiceImpl::GetPasswordExpiration(grpc::ServerContext* context,
                                                      const jv::Jvx330GetPasswordExpirationRequest* request,
                                                      Writer<jv::Jvx330GetPasswordExpirationReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_password_expiration_reply(s.get_meter_header(), s.get_password_expiration());
  });
}

grpc::Status Jvx330ServiceImpl::GetRelayStatus(grpc::ServerContext* context,
                                               const jv::Jvx330GetRelayStatusRequest* request,
                                               Writer<jv::Jvx330GetRelayStatusReply>* writer) {
  return run_jvx330_rpc(*context, *writer, request->info(), [](Jvx330Service& s) {
    return jv::make_get_relay_status_reply(s.get_meter_header(), s.get_relay_status());
  });
}

grpc::Status Jvx330ServiceImpl::SetBillingParameters(grpc::ServerContext* context,
                                                     const jv::Jvx330SetBillingParametersRequest*,
                                                     Writer<DefaultReply>* writer) {
  return jv::refuse_jvx330_rpc(*context, *writer, kNoBillingParameters);
}

grpc::Status Jvx330ServiceImpl::SetInstallationCode(grpc::ServerContext* context,
                                                    const jv::Jvx330SetInstallationCodeRequest* request,
                                                    Writer<DefaultReply>* writer) {
  std::string code = request->params().installation_code();
  // A code the meter cannot keep is refused before anything is sent.
  if (code.size() > jv::kInstallationCodeMaxBytes) {
    return jv::fail_jvx330_rpc(*context, *writer,
                               std::make_exception_ptr(jv::Jvx330ErrorInvalidInstallationCodeSize()));
  }
  return run_jvx330_rpc(*context, *writer, request->info(),
                        set_command([code](Jvx330Service& s) { s.set_installation_code(code); }));
}

grpc::Status Jvx330ServiceImpl::SetUserOutputType(grpc::ServerContext* context,
                                                  const jv::Jvx330SetUserOutputTypeRequest*,
                                                  Writer<DefaultReply>* writer) {
  return jv::refuse_jvx330_rpc(*context, *writer, kNoUserOutput);
}

}  // namespace tvx::services
