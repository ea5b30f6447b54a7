#include "services/selvanto_ng/selvanto_ng_failures.h"

#include <google/protobuf/message.h>

#include "call/phy_exception_result.h"
#include "controller/dlms_kit/failure_texts.h"
#include "controller/dlms_kit/stack_reasons.h"
#include "controller/selvanto_ng/selvanto_ng_reasons.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "protocols/dlms_messages.pb.h"
#include "selvanto_ng/models/selvanto_ng_exceptions.pb.h"

namespace tvx::selvanto_ng {
namespace {

using Dlms = tvx::dlms::DlmsExceptionProto;
using Family = SelvantoNgExceptionsProto;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kDlmsField = "std.dlms_exception.result";
constexpr const char* kHdlcField = "std.hdlc_exception.result";
constexpr const char* kFamilyField = "std.selvanto_ng_exception.result";
constexpr const char* kFamilyMessage = "std.selvanto_ng_exception.message";
// The message member of the family's reasoned failure: its reply also
// carries the advice texts (compared by address, it marks that row).
constexpr char kAdvisedMessage[] = "std.selvanto_ng_exception.message";
constexpr const char* kTechnicalMessage = "std.selvanto_ng_exception.technical_message";
constexpr const char* kSolution = "std.selvanto_ng_exception.solution";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  int code;
};

// DLMS classes of the family's list that the shared stack table does not
// carry (firmware image, key and status-returned failures).
const Row kFamilyDlmsRows[] = {
    {is_a<sdk::dlms::DlmsErrorStatusReturnedToStart>, Dlms::DLMS_ERROR_STATUS_RETURNED_TO_START},
    {is_a<sdk::dlms::DlmsErrorImageActivationFailedException>, Dlms::DLMS_ERROR_TIME_IMAGE_ACTIVATION_FAILED},
    {is_a<sdk::dlms::DlmsErrorInvalidPublicKey>, Dlms::DLMS_ERROR_INVALID_PUBLIC_KEY},
    {is_a<sdk::dlms::DlmsErrorImageTransferActivationFailedException>,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_ACTIVATION_FAILED_EXCEPTION},
    {is_a<sdk::dlms::DlmsErrorImageTransferVerificationFailedException>,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_VERIFICATION_FAILED_EXCEPTION},
};

runner::Outcome family_reason(const sdk::selvanto_ng::SelvantoNgExceptions& failure) {
  return runner::reply_code_with_text(kFamilyField, selvanto_ng_exception_result(static_cast<int>(failure.reason())),
                                      kAdvisedMessage, dlms_kit::reply_safe_text(failure.what()));
}

// Any other standard exception: logged and printed on standard error, its
// text in the reply (made valid UTF-8, so the reply always serialises).
runner::Outcome unlisted(const std::exception& failure) {
  runner::Outcome outcome =
      runner::reply_code_with_text(kFamilyField, Family::SELVANTO_NG_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK,
                                   kFamilyMessage, dlms_kit::reply_safe_text(failure.what()));
  outcome.log = true;
  return outcome;
}

runner::Outcome listed(const std::exception& failure) {
  if (const auto phy = tvx::phy::phy_layer_result(failure)) return runner::reply_code(kPhyField, *phy);
  for (const Row& row : kFamilyDlmsRows) {
    if (row.matches(failure)) return runner::reply_code(kDlmsField, row.code);
  }
  if (const auto stack = dlms_kit::dlms_stack_reason(failure)) {
    using Member = dlms_kit::StackReason::Member;
    // The family's standard response has no mode E member.
    if (stack->member == Member::dlms) return runner::reply_code(kDlmsField, stack->code);
    if (stack->member == Member::hdlc) return runner::reply_code(kHdlcField, stack->code);
    return unlisted(failure);
  }
  if (is_a<sdk::selvanto_ng::SelvantoNgErrorNoValuesInBuffer>(failure)) {
    return runner::reply_code(kFamilyField, Family::SELVANTO_NG_ERROR_NO_VALUES_IN_BUFFER);
  }
  if (is_a<sdk::selvanto_ng::SelvantoNgErrorNoValuesInCaptureObject>(failure)) {
    return runner::reply_code(kFamilyField, Family::SELVANTO_NG_ERROR_NO_VALUES_IN_CAPTURE_OBJECT);
  }
  if (const auto* family = dynamic_cast<const sdk::selvanto_ng::SelvantoNgExceptions*>(&failure)) {
    return family_reason(*family);
  }
  return unlisted(failure);
}

}  // namespace

runner::Outcome classify_selvanto_ng(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return listed(e);
  } catch (...) {
    return runner::unexpected_error();
  }
}

void fill_selvanto_ng_failure(google::protobuf::Message& reply, const runner::Outcome& outcome) {
  runner::fill_failure(reply, outcome);
  if (outcome.message_field != kAdvisedMessage) return;
  runner::fill_failure(
      reply, runner::reply_code_with_text(kFamilyField, outcome.code, kTechnicalMessage, "Problema no servico"));
  runner::fill_failure(reply, runner::reply_code_with_text(kFamilyField, outcome.code, kSolution, "Corrija o erro"));
}

}  // namespace tvx::selvanto_ng
