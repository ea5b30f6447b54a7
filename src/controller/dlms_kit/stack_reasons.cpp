#include "controller/dlms_kit/stack_reasons.h"

#include "call/dlms_request_settings.h"
#include "call/hdlc_exception_result.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "protocols/dlms_messages.pb.h"
#include "protocols/emode_messages.pb.h"
#include "protocols/hdlc_messages.pb.h"

namespace tvx::dlms_kit {
namespace {

using Dlms = tvx::dlms::DlmsExceptionProto;
using Emode = tvx::e_mode::EmodeExceptionProto;
using Member = StackReason::Member;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct StackRow {
  bool (*matches)(const std::exception&);
  Member member;
  int code;
};

// Every class derives from std::exception alone, so the order only follows
// the catch lists' order.
const StackRow stack_rows[] = {
    {is_a<sdk::dlms::DLMSErrorOBISMustHave6BytesException>, Member::dlms,
     Dlms::DLMS_ERROR_OBIS_MUST_HAVE_6_BYTES_EXCEPTION},
    {is_a<sdk::dlms::DLMSErrorInvalidArgumentException>, Member::dlms, Dlms::DLMS_ERROR_INVALID_ARGUMENT_EXCEPTION},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidLlsPassword>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_LLS_PASSWORD},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAkKey>, Member::dlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_AK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidEkKey>, Member::dlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_EK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidClientAddress>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_CLIENT_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_AUTHENTICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidCommunicationMode>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_COMMUNICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSecurityLevel>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SECURITY_LEVEL},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidKeyFormat>, Member::dlms, Dlms::DLMS_SETTINGS_ERROR_INVALID_KEY_FORMAT},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSerieNumber>, Member::dlms,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SERIE_NUMBER},
    {is_a<sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter>, Member::dlms,
     Dlms::DLMS_ERROR_RESPONSE_IS_NOT_FROM_GATEWAY_METER},
    {is_a<sdk::dlms::DlmsExceptionProfileGenericBufferWithNoData>, Member::dlms,
     Dlms::DLMS_EXCEPTION_PROFILE_GENERIC_BUFFER_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionLostDataBlockInCommunication>, Member::dlms,
     Dlms::DLMS_EXCEPTION_LOST_DATA_BLOCK_IN_COMMUNICATION},
    {is_a<sdk::dlms::DlmsExceptionActivityCalendarWithNoData>, Member::dlms,
     Dlms::DLMS_EXCEPTION_ACTIVITY_CALENDAR_WITH_NO_DATA},
    {is_a<sdk::dlms::DlmsExceptionInvalidObisFormat>, Member::dlms, Dlms::DLMS_EXCEPTION_INVALID_OBIS_FORMAT},
    {is_a<sdk::e_mode::EModeErrorInvalidIdentificationMessageSizeException>, Member::emode,
     Emode::EMODE_ERROR_INVALID_IDENTIFICATION_MESSAGE_SIZE},
    {is_a<sdk::e_mode::EModeErrorInvalidStartCharacterByte>, Member::emode, Emode::EMODE_ERROR_INVALID_START_CHARACTER},
    {is_a<sdk::e_mode::EModeErrorInvalidSequenceDelimiterByte>, Member::emode,
     Emode::EMODE_ERROR_INVALID_SEQUENCE_DELIMITER},
    {is_a<sdk::e_mode::EModeErrorInvalidCRByte>, Member::emode, Emode::EMODE_ERROR_INVALID_CR},
    {is_a<sdk::e_mode::EModeErrorInvalidLFByte>, Member::emode, Emode::EMODE_ERROR_INVALID_LF},
};

}  // namespace

std::optional<StackReason> dlms_stack_reason(const std::exception& failure) {
  if (const auto* hdlc = dynamic_cast<const sdk::dlms::link_layer::HdlcException*>(&failure)) {
    tvx::dlms::link_layer::HdlcExceptionProto result;
    tvx::call::fill_hdlc_exception_proto(result, hdlc->code());
    return StackReason{Member::hdlc, result.result()};
  }
  for (const StackRow& row : stack_rows) {
    if (row.matches(failure)) return StackReason{row.member, row.code};
  }
  // The stack's own codes come last: the classes above carry fixed reasons.
  if (const auto* dlms = dynamic_cast<const sdk::dlms::DlmsException*>(&failure)) {
    Dlms result;
    sdk::dlms::set_dlms_exception_reason(dlms->code(), result);
    return StackReason{Member::dlms, result.result()};
  }
  return std::nullopt;
}

}  // namespace tvx::dlms_kit
