#pragma once
// The two coded failures of the family carry the device layer's own numbers;
// these tables turn such a number into the reply's reason
// (MirathNgPlusExceptions.MirathNgPlusExceptionsResult). The handler's catch
// list and the parameter-file replies read the same tables.
#include <cstdint>

namespace tvx::mirath_ng_plus {

// A DisplayConfigurationsExceptions code (0 to 13); 0 for a code without a row.
int display_configuration_error_to_reason(const int& code);
// A MirathNgPlusExceptionErrors code (53 rows between 0 and 66); 0 for a code
// without a row (20, 28, 38 to 45, 48 to 50, 54, and anything outside).
int mirath_ng_plus_error_to_reason(const int& code);

// Internal codes the device layer raises.
enum DeviceErrorCode : std::int32_t {
  kInvalidScreen = 61,            // a screen value without a meter byte
  kInvalidScreenByte = 62,        // a meter byte without a screen
  kNotImplemented = 63,           // the 7021's brief command
  kNotAvailableOnThisModel = 64,  // what the 7021 meter lacks
  kNoDataInLoadProfile = 65,
};

}  // namespace tvx::mirath_ng_plus
