#include "controller/dlms_kit/object_failures.h"

#include "dlms/dlms_exception.h"

namespace tvx::dlms_kit {
namespace {

// DlmsException codes of a GET/SET data-access result (33 to 47) and of the
// value layer (a value of the wrong tag, size or type; the parser's error).
bool is_object_code(std::int32_t code) {
  if (code >= 33 && code <= 47) return true;
  switch (code) {
    case sdk::dlms::kInvalidData:
    case sdk::dlms::kInvalidTag:
    case sdk::dlms::kInvalidSize:
    case sdk::dlms::kNoSuchType:
    case sdk::dlms::kParserError:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool is_object_failure(const std::exception& failure) {
  if (const auto* dlms = dynamic_cast<const sdk::dlms::DlmsException*>(&failure)) return is_object_code(dlms->code());
  return dynamic_cast<const sdk::dlms::DlmsParserInternalError*>(&failure) != nullptr;
}

}  // namespace tvx::dlms_kit
