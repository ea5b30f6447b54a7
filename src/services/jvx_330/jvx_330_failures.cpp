#include "services/jvx_330/jvx_330_failures.h"

#include <utility>

#include "call/phy_exception_result.h"
#include "controller/dlms_kit/stack_reasons.h"
#include "dlms/tables/jvx_exceptions.h"
#include "jvx_330/jvx_330_exceptions.pb.h"
#include "services/jvx_330/jvx_330_reasons.h"

namespace tvx::jvx_330 {
namespace {

using R = Jvx330ExceptionsProto;
using Member = dlms_kit::StackReason::Member;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kJvxField = "std.jvx_330_exception.result";
constexpr const char* kJvxMessage = "std.jvx_330_exception.message";

const char* stack_field(Member member) {
  switch (member) {
    case Member::hdlc:
      return "std.hdlc_exception.result";
    case Member::emode:
      return "std.emode_exception.result";
    case Member::dlms:
      break;
  }
  return "std.dlms_exception.result";
}

// Reason 0 with the failure's text in the log: a failure nothing names.
runner::Outcome missing_exception(const std::exception& failure) {
  runner::Outcome outcome = runner::reply_code(kJvxField, R::JVX_330_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  outcome.log = true;
  outcome.message = failure.what();
  return outcome;
}

runner::Outcome classify_standard(const std::exception& failure) {
  if (const auto phy = tvx::phy::phy_layer_result(failure)) return runner::reply_code(kPhyField, *phy);
  if (const auto stack = dlms_kit::dlms_stack_reason(failure)) {
    return runner::reply_code(stack_field(stack->member), stack->code);
  }
  if (const auto* command = dynamic_cast<const sdk::jvx::JvxExceptions*>(&failure)) {
    return jvx330_refusal(command->message());
  }
  const Jvx330ReasonRow* row = find_jvx330_reason(failure);
  if (row == nullptr || row->source == Jvx330ReasonRow::Source::generic) return missing_exception(failure);
  return runner::reply_code(kJvxField, row->code);
}

}  // namespace

runner::Outcome jvx330_refusal(std::string text) {
  return runner::reply_code_with_text(kJvxField, R::ERROR_METER_UNAVAILABLE_COMMAND, kJvxMessage, std::move(text));
}

runner::Outcome classify_jvx330(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& e) {
    return classify_standard(e);
  } catch (...) {
    return runner::reply_code(kJvxField, R::JVX_330_ERROR_MISSING_TARVEX_SDK_EXCEPTION);
  }
}

}  // namespace tvx::jvx_330
