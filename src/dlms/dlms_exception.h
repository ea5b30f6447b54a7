#pragma once
// Failures of the DLMS/COSEM stack and the code-to-reason table.
#include <cstdint>
#include <exception>
#include <string>

namespace sdk::dlms {

// The stack's failure codes, shared by every layer that raises or tests them.
// Codes 33-47 are data-access results and 48-60 action results (see
// data_access_result_code, action_result_code).
enum DlmsErrorCode : int32_t {
  kInternalError = 0,
  kInvalidSetting = 1,
  kInvalidData = 3,
  kInvalidTag = 4,
  kInvalidSize = 5,
  kInvalidCommandId = 6,  // a reply of another service, or a foreign/stale one
  kNoSuchType = 7,
  kMalformedAare = 8,
  kConnectionRejected = 9,
  kRejectedPermanent = 10,
  kRejectedTransient = 11,
  kFailToAuthenticateServer = 18,
  kServiceNotSupported = 24,
  kInvocationCounterError = 28,
  kSecurityFail = 29,
  kInvalidGetResponse = 30,
  kInvalidSetResponse = 31,
  kUnknownAccessResult = 32,
  kAccessResultOtherReason = 47,
  kActionSuccess = 48,
  kActionTemporaryFailure = 50,
  kActionOtherReason = 60,
  kRelayConnectingFirst = 61,  // action results 241-247 of the relay commands: 61-67
  kParserError = 68,
  kSerializerError = 69,
};

class DlmsException : public std::exception {
 public:
  explicit DlmsException(int32_t code);
  // From a meter's result byte of a GET/SET reply or of an ACTION reply.
  static DlmsException from_data_access_result(uint8_t result);
  static DlmsException from_action_result(uint8_t result);

  int32_t code() const { return code_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  int32_t code_;
  std::string text_;
};

// Codes of an answer the meter gave: a refused association (9-17), an
// exception response (19-28), a data-access or action result (32-67). Such
// an answer is final: it is reported at once, never read again nor repeated.
bool is_meter_answer(int32_t code);

int32_t data_access_result_code(uint8_t result);
int32_t action_result_code(uint8_t result);
// The reply reason of a code; 99 (not mapped) for codes outside the table.
int dlms_exception_reason(int32_t code);

// Failures without data; what() is a fixed text.
class FixedTextException : public std::exception {
 public:
  explicit FixedTextException(const char* text) : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

class DlmsSettingsErrorInvalidAuthenticationMode : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidAuthenticationMode() : FixedTextException("DlmsErrorInvalidAuthenticationMode") {}
};
class DlmsSettingsErrorInvalidCommunicationMode : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidCommunicationMode() : FixedTextException("DlmsErrorInvalidCommunicationMode") {}
};
class DlmsSettingsErrorInvalidSecurityLevel : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidSecurityLevel() : FixedTextException("DlmsErrorInvalidSecurityLevel") {}
};
class DlmsSettingsErrorInvalidKeyFormat : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidKeyFormat() : FixedTextException("DlmsErrorInvalidKeyFormat") {}
};
class DlmsSettingsErrorInvalidLlsPassword : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidLlsPassword() : FixedTextException("DlmsErrorInvalidLlsPassword") {}
};
class DlmsSettingsErrorInvalidAkKey : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidAkKey() : FixedTextException("DlmsErrorInvalidAkKey") {}
};
class DlmsSettingsErrorInvalidEkKey : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidEkKey() : FixedTextException("DlmsErrorInvalidEkKey") {}
};
// HLS mechanisms 2 to 4 without the server's HLS secret setting, or a
// setting that is not 32 hexadecimal digits.
class DlmsSettingsErrorInvalidHlsSecret : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidHlsSecret() : FixedTextException("DlmsErrorInvalidHlsSecret") {}
};
class DlmsSettingsErrorInvalidClientAddress : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidClientAddress() : FixedTextException("DlmsErrorInvalidClientAddress") {}
};
class DlmsSettingsErrorInvalidSerieNumber : public FixedTextException {
 public:
  DlmsSettingsErrorInvalidSerieNumber() : FixedTextException("DlmsSettingsErrorInvalidSerieNumber") {}
};
class DLMSErrorInvalidArgumentException : public FixedTextException {
 public:
  DLMSErrorInvalidArgumentException() : FixedTextException("DLMSErrorInvalidArgumentException") {}
};
class DlmsExceptionLostDataBlockInCommunication : public FixedTextException {
 public:
  DlmsExceptionLostDataBlockInCommunication() : FixedTextException("DlmsExceptionLostDataBlockInCommunication") {}
};
class DLMSErrorOBISMustHave6BytesException : public FixedTextException {
 public:
  DLMSErrorOBISMustHave6BytesException() : FixedTextException("DLMSErrorOBISMustHave6BytesException") {}
};
class DlmsExceptionInvalidObisFormat : public FixedTextException {
 public:
  DlmsExceptionInvalidObisFormat() : FixedTextException("DlmsExceptionInvalidObisFormat") {}
};
class DlmsParserInternalError : public FixedTextException {
 public:
  DlmsParserInternalError() : FixedTextException("DlmsParserInternalError") {}
};

}  // namespace sdk::dlms
