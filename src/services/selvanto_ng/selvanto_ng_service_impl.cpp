#include "services/selvanto_ng/selvanto_ng_service_impl.h"

#include <cstdint>

#include "dlms/tables/selvanto_ng_exceptions.h"
#include "services/selvanto_ng/selvanto_ng_bodies.h"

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

// One row per RPC: its unit, then its converter and operation (and builder).

grpc::Status SelvantoNgServiceImpl::ExecClearLoadProfileMemory(grpc::ServerContext* context,
                                                               const ExecClearLoadProfileRequest* request,
                                                               grpc::ServerWriter<SetReply>* writer) {
  return exec_row(
      *context, *request, *writer, Kind::mm,
      [request] { return exec_clear_load_profile_memory_from_grpc(request->group()); },
      &SelvantoNgService::exec_clear_load_profile_memory);
}

grpc::Status SelvantoNgServiceImpl::ExecClockTest(grpc::ServerContext* context,
                                                  const SelvantoNGExecClockTestRequest* request,
                                                  grpc::ServerWriter<SetReply>* writer) {
  return exec_row(
      *context, *request, *writer, Kind::mm, [request] { return clock_test_interval_from_grpc(request->interval()); },
      &SelvantoNgService::exec_clock_test);
}

grpc::Status SelvantoNgServiceImpl::ExecCloseBilling(grpc::ServerContext* context,
                                                     const ExecCloseBillingRequest* request,
                                                     grpc::ServerWriter<SetReply>* writer) {
  return exec_row(*context, *request, *writer, Kind::mm, &SelvantoNgService::exec_close_billing);
}

grpc::Status SelvantoNgServiceImpl::ExecIndividualRelayReset(grpc::ServerContext* context,
                                                             const IndividualRelayResetRequest* request,
                                                             grpc::ServerWriter<SetReply>* writer) {
  return exec_row(*context, *request, *writer, Kind::mm, &SelvantoNgService::exec_individual_relay_reset);
}

grpc::Status SelvantoNgServiceImpl::ExecResetPowerQualityIndicators(
    grpc::ServerContext* context, const ExecResetPowerQualityIndicatorsRequest* request,
    grpc::ServerWriter<SetReply>* writer) {
  return exec_row(
      *context, *request, *writer, Kind::mm, [] { return kResetPowerQualityIndicators; },
      &SelvantoNgService::exec_reset);
}

grpc::Status SelvantoNgServiceImpl::ExecResetRegisters(grpc::ServerContext* context,
                                                       const ExecResetRegistersRequest* request,
                                                       grpc::ServerWriter<SetReply>* writer) {
  return exec_row(
      *context, *request, *writer, Kind::mm, [request] { return exec_reset_registers_from_grpc(request->event()); },
      &SelvantoNgService::exec_reset);
}

grpc::Status SelvantoNgServiceImpl::GetDateTime(grpc::ServerContext* context, const GetDateTimeRequest* request,
                                                grpc::ServerWriter<GetDateTimeReply>* writer) {
  return read_row(*context, *request, *writer, Kind::cpu, &SelvantoNgService::get_date_time, get_date_time_to_grpc);
}

}  // namespace tvx::selvanto_ng
