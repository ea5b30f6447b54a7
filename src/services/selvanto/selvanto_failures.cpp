#include "services/selvanto/selvanto_failures.h"

#include "controller/selvanto/selvanto_exceptions.h"
#include "selvanto/utils_selvanto.pb.h"

namespace tvx::selvanto {

namespace {

constexpr const char* result_member = "std.selvanto_exception.result";

runner::Outcome reason(SelvantoExceptionsProto::SelvantoExceptionsResult code) {
  return runner::reply_code(result_member, code);
}

}  // namespace

runner::Outcome classify_selvanto(std::exception_ptr failure) {
  using Proto = SelvantoExceptionsProto;
  try {
    std::rethrow_exception(failure);
  } catch (const SelvantoErrorDateException&) {
    return reason(Proto::SELVANTO_ERROR_DATE_EXCEPTION);
  } catch (const SelvantoErrorTimeException&) {
    return reason(Proto::SELVANTO_ERROR_TIME_EXCEPTION);
  } catch (const SelvantoErrornWifiSSidException&) {
    return reason(Proto::SELVANTO_ERROR_WIFI_SSID_EXCEPTION);
  } catch (const SelvantoErrorWifiPasswordException&) {
    return reason(Proto::SELVANTO_ERROR_WIFI_PASSWORD_EXCEPTION);
  } catch (const SelvantoErrorExecOperationActionException&) {
    return reason(Proto::SELVANTO_ERROR_EXEC_OPERATION_ACTION_EXCEPTION);
  } catch (const SelvantoErrorDataTypeIsInvalid&) {
    return reason(Proto::SELVANTO_ERROR_DATA_TYPE_IS_INVALID);
  } catch (const SelvantoErrorSelectedOperationIsInvalid&) {
    return reason(Proto::SELVANTO_ERROR_SELECTED_OPERATION_IS_INVALID);
  } catch (const SelvantoErrorUnityInvalid&) {
    return reason(Proto::SELVANTO_ERROR_UNITY_INVALID);
  } catch (const SelvantoErrorSelectOnlyOneDateConfigurationException&) {
    return reason(Proto::SELVANTO_ERROR_SELECT_ONLY_ONE_DATE_CONFIGURATION_EXCEPTION);
  } catch (const SelvantoErrorSelectOnlyOneTimeConfigurationException&) {
    return reason(Proto::SELVANTO_ERROR_SELECT_ONLY_ONE_TIME_CONFIGURATION_EXCEPTION);
  } catch (...) {
    return runner::unexpected_error();
  }
}

}  // namespace tvx::selvanto
