#include "call/dlms_layer_reasons.h"

#include "call/hdlc_exception_result.h"

#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "protocols/dlms_messages.pb.h"
#include "protocols/emode_messages.pb.h"

namespace tvx::call {
namespace {

using Dlms = tvx::dlms::DlmsExceptionProto;
using Emode = tvx::e_mode::EmodeExceptionProto;
constexpr DlmsLayerReason::Member kDlms = DlmsLayerReason::Member::dlms_exception;
constexpr DlmsLayerReason::Member kEmode = DlmsLayerReason::Member::emode_exception;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct ReasonRow {
  bool (*matches)(const std::exception&);
  DlmsLayerReason::Member member;
  int code;
};

// After the transport classes (every one with a result of its own).
const ReasonRow reason_rows[] = {
    {is_a<sdk::dlms::DLMSErrorOBISMustHave6BytesException>, kDlms, Dlms::DLMS_ERROR_OBIS_MUST_HAVE_6_BYTES_EXCEPTION},
    {is_a<sdk::dlms::DLMSErrorInvalidArgumentException>, kDlms, Dlms::DLMS_ERROR_INVALID_ARGUMENT_EXCEPTION},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidLlsPassword>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_LLS_PASSWORD},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAkKey>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_AK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidEkKey>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_EK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidClientAddress>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_CLIENT_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode>, kDlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_AUTHENTICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidCommunicationMode>, kDlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_COMMUNICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSecurityLevel>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_SECURITY_LEVEL},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidKeyFormat>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_KEY_FORMAT},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSerieNumber>, kDlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_SERIE_NUMBER},
    {is_a<sdk::dlms::DlmsErrorStatusReturnedToStart>, kDlms, Dlms::DLMS_ERROR_STATUS_RETURNED_TO_START},
    {is_a<sdk::dlms::DlmsErrorTimeLimitForVerificationImageExceded>, kDlms,
     Dlms::DLMS_ERROR_TIME_LIMIT_FOR_VERIFICATION_IMAGE_EXCEDED},
    {is_a<sdk::dlms::DlmsErrorImageActivationFailedException>, kDlms, Dlms::DLMS_ERROR_TIME_IMAGE_ACTIVATION_FAILED},
    {is_a<sdk::dlms::DlmsErrorTimeLimitForActivationImageExceded>, kDlms,
     Dlms::DLMS_ERROR_TIME_LIMIT_FOR_ACTIVATION_IMAGE_EXCEDED},
    {is_a<sdk::dlms::DlmsErrorInvalidPublicKey>, kDlms, Dlms::DLMS_ERROR_INVALID_PUBLIC_KEY},
    {is_a<sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter>, kDlms,
     Dlms::DLMS_ERROR_RESPONSE_IS_NOT_FROM_GATEWAY_METER},
    {is_a<sdk::dlms::DlmsErrorImageTransferActivationFailedException>, kDlms,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_ACTIVATION_FAILED_EXCEPTION},
    {is_a<sdk::dlms::DlmsErrorImageTransferVerificationFailedException>, kDlms,
     Dlms::DLMS_ERROR_IMAGE_TRANSFER_VERIFICATION_FAILED_EXCEPTION},
    {is_a<sdk::dlms::DlmsExceptionProfileGenericBufferWithNoData>, kDlms,
     Dlms::DLMS_EXCEPTION_PROFILE_GENERIC_BUFFER_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionLostDataBlockInCommunication>, kDlms,
     Dlms::DLMS_EXCEPTION_LOST_DATA_BLOCK_IN_COMMUNICATION},
    {is_a<sdk::dlms::DlmsExceptionActivityCalendarWithNoData>, kDlms,
     Dlms::DLMS_EXCEPTION_ACTIVITY_CALENDAR_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionInvalidObisFormat>, kDlms, Dlms::DLMS_EXCEPTION_INVALID_OBIS_FORMAT},
    {is_a<sdk::e_mode::EModeErrorInvalidIdentificationMessageSizeException>, kEmode,
     Emode::EMODE_ERROR_INVALID_IDENTIFICATION_MESSAGE_SIZE},
    {is_a<sdk::e_mode::EModeErrorInvalidStartCharacterByte>, kEmode, Emode::EMODE_ERROR_INVALID_START_CHARACTER},
    {is_a<sdk::e_mode::EModeErrorInvalidSequenceDelimiterByte>, kEmode, Emode::EMODE_ERROR_INVALID_SEQUENCE_DELIMITER},
    {is_a<sdk::e_mode::EModeErrorInvalidCRByte>, kEmode, Emode::EMODE_ERROR_INVALID_CR},
    {is_a<sdk::e_mode::EModeErrorInvalidLFByte>, kEmode, Emode::EMODE_ERROR_INVALID_LF},
};

}  // namespace

std::optional<DlmsLayerReason> dlms_layer_reason(const std::exception& failure) {
  if (const auto* hdlc = dynamic_cast<const sdk::dlms::link_layer::HdlcException*>(&failure)) {
    tvx::dlms::link_layer::HdlcExceptionProto result;
    fill_hdlc_exception_proto(result, hdlc->code());
    return DlmsLayerReason{DlmsLayerReason::Member::hdlc_exception, result.result()};
  }
  if (const auto* dlms = dynamic_cast<const sdk::dlms::DlmsException*>(&failure)) {
    tvx::dlms::DlmsExceptionProto result;
    sdk::dlms::set_dlms_exception_reason(dlms->code(), result);
    return DlmsLayerReason{kDlms, result.result()};
  }
  for (const ReasonRow& row : reason_rows) {
    if (row.matches(failure)) return DlmsLayerReason{row.member, row.code};
  }
  return std::nullopt;
}

const char* dlms_layer_field(DlmsLayerReason::Member member) {
  switch (member) {
    case DlmsLayerReason::Member::hdlc_exception:
      return "std.hdlc_exception.result";
    case DlmsLayerReason::Member::emode_exception:
      return "std.emode_exception.result";
    case DlmsLayerReason::Member::dlms_exception:
      break;
  }
  return "std.dlms_exception.result";
}

}  // namespace tvx::call
