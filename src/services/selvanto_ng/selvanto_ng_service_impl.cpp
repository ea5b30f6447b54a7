#include "services/selvanto_ng/selvanto_ng_service_impl.h"

#include <cstdint>

#include "dlms/tables/selvanto_ng_exceptions.h"
#include "services/selvanto_ng/selvanto_ng_replies.h"
#include "services/selvanto_ng/selvanto_ng_road.h"

namespace tvx::selvanto_ng {
namespace {

using Kind = SelvantoNgTargetKind;
using SetReply = SelvantoNgSetCommandsDefaultReply;

// The clock test's interval is a 16-bit count on the unit: a request value
// outside it is refused, never cut.
std::uint16_t clock_test_interval_from_grpc(std::int32_t interval) {
  if (interval < 0 || interval > 0xFFFF) {
    throw sdk::selvanto_ng::SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind,
                                                 sdk::selvanto_ng::SelvantoNgExceptionReason::INVALID_VALUE);
  }
  return static_cast<std::uint16_t>(interval);
}

}  // namespace

grpc::Status SelvantoNgServiceImpl::ExecClockTest(grpc::ServerContext* context,
                                                  const SelvantoNGExecClockTestRequest* request,
                                                  grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_command(
      *context, *request, *writer, Kind::mm, [&] { return clock_test_interval_from_grpc(request->interval()); },
      [](SelvantoNgManager& manager, std::uint16_t interval) {
        manager.service().exec_clock_test(interval);
        return make_set_commands_default_reply(manager.header());
      });
}

grpc::Status SelvantoNgServiceImpl::ExecClearLoadProfileMemory(grpc::ServerContext* context,
                                                               const ExecClearLoadProfileRequest* request,
                                                               grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_command(
      *context, *request, *writer, Kind::mm, [&] { return exec_clear_load_profile_memory_from_grpc(request->group()); },
      [](SelvantoNgManager& manager, std::int32_t selector) {
        manager.service().exec_clear_load_profile_memory(selector);
        return make_set_commands_default_reply(manager.header());
      });
}

grpc::Status SelvantoNgServiceImpl::ExecCloseBilling(grpc::ServerContext* context,
                                                     const ExecCloseBillingRequest* request,
                                                     grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_rpc(*context, *request, *writer, Kind::mm, [](SelvantoNgManager& manager) {
    manager.service().exec_close_billing();
    return make_set_commands_default_reply(manager.header());
  });
}

grpc::Status SelvantoNgServiceImpl::ExecIndividualRelayReset(grpc::ServerContext* context,
                                                             const IndividualRelayResetRequest* request,
                                                             grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_rpc(*context, *request, *writer, Kind::mm, [](SelvantoNgManager& manager) {
    manager.service().exec_individual_relay_reset();
    return make_set_commands_default_reply(manager.header());
  });
}

grpc::Status SelvantoNgServiceImpl::ExecResetPowerQualityIndicators(
    grpc::ServerContext* context, const ExecResetPowerQualityIndicatorsRequest* request,
    grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_rpc(*context, *request, *writer, Kind::mm, [](SelvantoNgManager& manager) {
    manager.service().exec_reset(kResetPowerQualityIndicators);
    return make_set_commands_default_reply(manager.header());
  });
}

grpc::Status SelvantoNgServiceImpl::ExecResetRegisters(grpc::ServerContext* context,
                                                       const ExecResetRegistersRequest* request,
                                                       grpc::ServerWriter<SetReply>* writer) {
  return run_selvanto_ng_command(
      *context, *request, *writer, Kind::mm, [&] { return exec_reset_registers_from_grpc(request->event()); },
      [](SelvantoNgManager& manager, std::uint8_t selector) {
        manager.service().exec_reset(selector);
        return make_set_commands_default_reply(manager.header());
      });
}

grpc::Status SelvantoNgServiceImpl::GetDateTime(grpc::ServerContext* context, const GetDateTimeRequest* request,
                                                grpc::ServerWriter<GetDateTimeReply>* writer) {
  return run_selvanto_ng_rpc(*context, *request, *writer, Kind::cpu, [](SelvantoNgManager& manager) {
    const auto clock = manager.service().get_date_time();
    return get_date_time_to_grpc(manager.header(), clock);
  });
}

}  // namespace tvx::selvanto_ng
