#include "services/dr_ng/dr_ng_road.h"

#include "call/phy_exception_result.h"
#include "phy/phy_exceptions.h"

namespace tvx::dr_ng {

namespace {
constexpr const char* kPhyResultMember = "std.phy_exception.result";
constexpr const char* kResultMember = "std.dr_ng_exception.result";
constexpr const char* kMessageMember = "std.dr_ng_exception.message";
constexpr std::uint32_t kDrNgBaudrate = 4800;
}  // namespace

runner::Outcome classify_dr_ng(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const sdk::phy::PhyTcpExceptionServerRefusedConnection& e) {
    // No reason code of its own in this service: reported by its text.
    runner::Outcome outcome = runner::reply_code_with_text(
        kResultMember, DrNgExceptionsProto::DR_NG_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK, kMessageMember, e.what());
    outcome.log = true;
    return outcome;
  } catch (const std::exception& e) {
    if (const auto result = tvx::phy::phy_layer_result(e)) return runner::reply_code(kPhyResultMember, *result);
    runner::Outcome outcome = runner::reply_code_with_text(
        kResultMember, DrNgExceptionsProto::DR_NG_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK, kMessageMember, e.what());
    outcome.log = true;
    return outcome;
  } catch (...) {
    return runner::unexpected_error();
  }
}

runner::Road dr_ng_road(const DrNgStdRequest& info) {
  sdk::phy::PhySerialConfig defaults = runner::default_serial();
  defaults.set_baudrate(kDrNgBaudrate);
  return {&info.phy(), defaults, "DLT", classify_dr_ng};
}

DltSettings to_dlt_settings(const DrNgStdRequest& info) {
  return {info.dlt_params().meter_serial_number(), static_cast<std::uint8_t>(info.dlt_params().timeout() & 0xFF)};
}

}  // namespace tvx::dr_ng
