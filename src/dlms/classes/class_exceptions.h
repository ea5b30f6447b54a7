#pragma once
// Failures of the COSEM interface classes; each what() is its class name.
#include "dlms/dlms_exception.h"

namespace sdk::dlms {

class DlmsExceptionProfileGenericBufferWithNoData : public FixedTextException {
 public:
  DlmsExceptionProfileGenericBufferWithNoData() : FixedTextException("DlmsExceptionProfileGenericBufferWithNoData") {}
};
class DlmsExceptionActivityCalendarWithNoData : public FixedTextException {
 public:
  DlmsExceptionActivityCalendarWithNoData() : FixedTextException("DlmsExceptionActivityCalendarWithNoData") {}
};
class DlmsErrorImageTransferNotEnabledException : public FixedTextException {
 public:
  DlmsErrorImageTransferNotEnabledException() : FixedTextException("DlmsErrorImageTransferNotEnabledException") {}
};
class DlmsErrorInvalidPublicKey : public FixedTextException {
 public:
  DlmsErrorInvalidPublicKey() : FixedTextException("DlmsErrorInvalidPublicKey") {}
};
class DlmsErrorImageTransferVerificationFailedException : public FixedTextException {
 public:
  DlmsErrorImageTransferVerificationFailedException()
      : FixedTextException("DlmsErrorImageTransferVerificationFailedException") {}
};
class DlmsErrorImageTransferActivationFailedException : public FixedTextException {
 public:
  DlmsErrorImageTransferActivationFailedException()
      : FixedTextException("DlmsErrorImageTransferActivationFailedException") {}
};
class DlmsErrorImageActivationFailedException : public FixedTextException {
 public:
  DlmsErrorImageActivationFailedException() : FixedTextException("DlmsErrorImageActivationFailedException") {}
};
class DlmsErrorStatusReturnedToStart : public FixedTextException {
 public:
  DlmsErrorStatusReturnedToStart() : FixedTextException("DlmsErrorStatusReturnedToStart") {}
};
class DlmsErrorTimeLimitForVerificationImageExceded : public FixedTextException {
 public:
  DlmsErrorTimeLimitForVerificationImageExceded()
      : FixedTextException("DlmsErrorTimeLimitForVerificationImageExceded") {}
};
class DlmsErrorTimeLimitForActivationImageExceded : public FixedTextException {
 public:
  DlmsErrorTimeLimitForActivationImageExceded() : FixedTextException("DlmsErrorTimeLimitForActivationImageExceded") {}
};
// The transfer cannot run: the meter reports a block size of 0, the caller
// asks for fewer than one block per pass, or the image has no block.
class DlmsErrorImageTransferInvalidParameters : public FixedTextException {
 public:
  DlmsErrorImageTransferInvalidParameters() : FixedTextException("DlmsErrorImageTransferInvalidParameters") {}
};
// The meter keeps reporting the same block missing after the bounded resends.
class DlmsErrorImageTransferBlockNotAccepted : public FixedTextException {
 public:
  DlmsErrorImageTransferBlockNotAccepted() : FixedTextException("DlmsErrorImageTransferBlockNotAccepted") {}
};

}  // namespace sdk::dlms
