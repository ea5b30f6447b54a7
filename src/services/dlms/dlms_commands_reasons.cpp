// The generic DLMS service's catch lists as data: the first row whose class
// the failure is sets its code in the failure reply.
#include "call/dlms_request_settings.h"
#include "call/hdlc_exception_result.h"
#include "call/phy_exception_result.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "protocols/dlms_messages.pb.h"
#include "protocols/emode_messages.pb.h"
#include "services/dlms/dlms_client_commands.h"

namespace tvx::dlms {
namespace {

using Dlms = tvx::dlms::DlmsExceptionProto;
using Emode = tvx::e_mode::EmodeExceptionProto;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kDlmsField = "std.dlms_exception.result";
constexpr const char* kHdlcField = "std.hdlc_exception.result";
constexpr const char* kEmodeField = "std.emode_exception.result";
constexpr const char* kClientField = "std.client_exception.error";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct ReasonRow {
  bool (*matches)(const std::exception&);
  const char* field;
  int code;
};

// After the transport classes (every one with a result of its own).
const ReasonRow reason_rows[] = {
    {is_a<sdk::dlms::DLMSErrorOBISMustHave6BytesException>, kDlmsField,
     Dlms::DLMS_ERROR_OBIS_MUST_HAVE_6_BYTES_EXCEPTION},
    {is_a<sdk::dlms::DLMSErrorInvalidArgumentException>, kDlmsField, Dlms::DLMS_ERROR_INVALID_ARGUMENT_EXCEPTION},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidLlsPassword>, kDlmsField, Dlms::DLMS_SETTINGS_ERROR_INVALID_LLS_PASSWORD},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAkKey>, kDlmsField, Dlms::DLMS_SETTINGS_ERROR_INVALID_AK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidEkKey>, kDlmsField, Dlms::DLMS_SETTINGS_ERROR_INVALID_EK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidClientAddress>, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_CLIENT_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode>, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_AUTHENTICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidCommunicationMode>, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_COMMUNICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSecurityLevel>, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SECURITY_LEVEL},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidKeyFormat>, kDlmsField, Dlms::DLMS_SETTINGS_ERROR_INVALID_KEY_FORMAT},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSerieNumber>, kDlmsField, Dlms::DLMS_SETTINGS_ERROR_INVALID_SERIE_NUMBER},
    {is_a<sdk::dlms::DlmsErrorStatusReturnedToStart>, kDlmsField, Dlms::DLMS_ERROR_STATUS_RETURNED_TO_START},
    {is_a<sdk::dlms::DlmsErrorTimeLimitForVerificationImageExceded>, kDlmsField,
     Dlms::DLMS_ERROR_TIME_LIMIT_FOR_VERIFICATION_IMAGE_EXCEDED},
    {is_a<sdk::dlms::DlmsErrorImageActivationFailedException>, kDlmsField,
     Dlms::DLMS_ERROR_TIME_IMAGE_ACTIVATION_FAILED},
    {is_a<sdk::dlms::DlmsErrorTimeLimitForActivationImageExceded>, kDlmsField,
     Dlms::DLMS_ERROR_TIME_LIMIT_FOR_ACTIVATION_IMAGE_EXCEDED},
    {is_a<sdk::dlms::DlmsErrorInvalidPublicKey>, kDlmsField, Dlms::DLMS_ERROR_INVALID_PUBLIC_KEY},
    {is_a<sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter>, kDlmsField,
     Dlms::DLMS_ERROR_RESPONSE_IS_NOT_FROM_GATEWAY_METER},
    {is_a<sdk::dlms::DlmsErrorImageTransferActivationFailedException>, kDlmsField,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_ACTIVATION_FAILED_EXCEPTION},
    {is_a<sdk::dlms::DlmsErrorImageTransferVerificationFailedException>, kDlmsField,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_VERIFICATION_FAILED_EXCEPTION},
    {is_a<sdk::dlms::DlmsExceptionProfileGenericBufferWithNoData>, kDlmsField,
     Dlms::DLMS_EXCEPTION_PROFILE_GENERIC_BUFFER_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionLostDataBlockInCommunication>, kDlmsField,
     Dlms::DLMS_EXCEPTION_LOST_DATA_BLOCK_IN_COMMUNICATION},
    {is_a<sdk::dlms::DlmsExceptionActivityCalendarWithNoData>, kDlmsField,
     Dlms::DLMS_EXCEPTION_ACTIVITY_CALENDAR_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionInvalidObisFormat>, kDlmsField, Dlms::DLMS_EXCEPTION_INVALID_OBIS_FORMAT},
    {is_a<sdk::e_mode::EModeErrorInvalidIdentificationMessageSizeException>, kEmodeField,
     Emode::EMODE_ERROR_INVALID_IDENTIFICATION_MESSAGE_SIZE},
    {is_a<sdk::e_mode::EModeErrorInvalidStartCharacterByte>, kEmodeField, Emode::EMODE_ERROR_INVALID_START_CHARACTER},
    {is_a<sdk::e_mode::EModeErrorInvalidSequenceDelimiterByte>, kEmodeField,
     Emode::EMODE_ERROR_INVALID_SEQUENCE_DELIMITER},
    {is_a<sdk::e_mode::EModeErrorInvalidCRByte>, kEmodeField, Emode::EMODE_ERROR_INVALID_CR},
    {is_a<sdk::e_mode::EModeErrorInvalidLFByte>, kEmodeField, Emode::EMODE_ERROR_INVALID_LF},
};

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
  } catch (const sdk::dlms::link_layer::HdlcException& e) {
    tvx::dlms::link_layer::HdlcExceptionProto result;
    tvx::call::fill_hdlc_exception_proto(result, e.code());
    return runner::reply_code(kHdlcField, result.result());
  } catch (const sdk::dlms::DlmsException& e) {
    tvx::dlms::DlmsExceptionProto result;
    sdk::dlms::set_dlms_exception_reason(e.code(), result);
    return runner::reply_code(kDlmsField, result.result());
  } catch (const std::exception& e) {
    if (auto outcome = transport_outcome(e)) return *outcome;
    for (const ReasonRow& row : reason_rows) {
      if (row.matches(e)) return runner::reply_code(row.field, row.code);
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
