#include "services/bulk_meter/bulk_road.h"

namespace tvx::bulk {

namespace {
constexpr const char* kResultMember = "std.bulk_meter_exception.result";
constexpr const char* kMessageMember = "std.bulk_meter_exception.message";
}  // namespace

runner::Outcome classify_bulk(std::exception_ptr failure) {
  constexpr int code = BulkMeterExceptions::BULK_METER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return runner::reply_code_with_text(kResultMember, code, kMessageMember, e.what());
  } catch (...) {
    return runner::reply_code_with_text(kResultMember, code, kMessageMember, "");
  }
}

// The meter and the link are closed before a failure is answered.
runner::Road bulk_road(const BulkMeterStdRequest& info) {
  return {&info.phy(), runner::default_serial(), "MODBUS", classify_bulk, runner::FailureOrder::release_then_reply};
}

}  // namespace tvx::bulk
