// The generic DLMS service's catch lists: the transport's reason, then the
// DLMS stack's (shared with the DLMS families), then the generic code.
#include "call/dlms_layer_reasons.h"
#include "call/phy_exception_result.h"
#include "protocols/dlms_messages.pb.h"
#include "services/dlms/dlms_client_commands.h"

namespace tvx::dlms {
namespace {

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kClientField = "std.client_exception.error";

std::optional<runner::Outcome> transport_outcome(const std::exception& failure) {
  if (const auto phy = tvx::phy::phy_layer_result(failure)) return runner::reply_code(kPhyField, *phy);
  return std::nullopt;
}

// Any other standard exception: its text on the console, the generic code.
runner::Outcome missing_exception(const std::exception& failure) {
  runner::Outcome outcome = runner::reply_code(kClientField, ClientExceptionsProto::MISSING_EXCEPTION_TARVEX_SDK);
  outcome.log = true;
  outcome.message = failure.what();
  return outcome;
}

}  // namespace

runner::Outcome classify_dlms_command(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    if (auto outcome = transport_outcome(e)) return *outcome;
    if (const auto reason = tvx::call::dlms_layer_reason(e)) {
      return runner::reply_code(tvx::call::dlms_layer_field(reason->member), reason->code);
    }
    return missing_exception(e);
  } catch (...) {
  }
  return runner::reply_code(kClientField, ClientExceptionsProto::MISSING_EXCEPTION_TARVEX_SDK);
}

runner::Outcome classify_dlms_disconnect(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    if (auto outcome = transport_outcome(e)) return *outcome;
    return missing_exception(e);
  } catch (...) {
  }
  return runner::reply_code(kClientField, ClientExceptionsProto::MISSING_EXCEPTION_TARVEX_SDK);
}

}  // namespace tvx::dlms
