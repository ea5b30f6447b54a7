#include "controller/abnt_kit/abnt_layer_reasons.h"

#include "abnt/abnt_exceptions.h"
#include "bytes/byte_buffer.h"
#include "protocols/abnt_messages.pb.h"

namespace tvx::abnt_kit {
namespace {

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  int result;
};

using A = tvx::AbntException;

const Row kRows[] = {
    {is_a<sdk::abnt::AbntParserError>, A::ABNT_PARSER_ERROR},
    {is_a<sdk::abnt::AbntErrorInvalidAddressMode>, A::ABNT_ERROR_INVALID_ADDRESS_MODE},
    {is_a<sdk::abnt::AbntErrorInvalidReaderNumberSize>, A::ABNT_ERROR_INVALID_READER_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidSerialNumberSize>, A::ABNT_ERROR_INVALID_METER_SERIAL_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidHmacPasswordSize>, A::ABNT_ERROR_INVALID_PASSWORD_HMAC_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidHmacFormat>, A::ABNT_ERROR_INVALID_HMAC_FORMAT},
    {is_a<sdk::abnt::AbntErrorInternal>, A::ABNT_ERROR_INTERNAL},
    {is_a<sdk::abnt::AbntErrorDifferentCmdId>, A::ABNT_ERROR_DIFFERENT_CMD_ID},
    {is_a<sdk::abnt::AbntErrorCmdNotImplemented>, A::ABNT_ERROR_CMD_NOT_IMPLEMENTED},
    {is_a<sdk::abnt::AbntErrorWait>, A::ABNT_ERROR_WAIT},
    {is_a<sdk::abnt::AbntErrorAck>, A::ABNT_ERROR_ACK},
    {is_a<sdk::abnt::AbntErrorInvalidCrc>, A::ABNT_ERROR_INVALID_CRC},
    {is_a<sdk::abnt::AbntErrorInvalidRxSize>, A::ABNT_ERROR_INVALID_RX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidTxSize>, A::ABNT_ERROR_INVALID_TX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidPassword>, A::ABNT_ERROR_INVALID_PASSWORD},
    {is_a<sdk::abnt::AbntErrorCmdKeyRequired>, A::ABNT_ERROR_CMD_KEY_REQUIRED},
    {is_a<sdk::abnt::AbntErrorCmdNotEnabled>, A::ABNT_ERROR_CMD_NOT_ENABLED},
    {is_a<sdk::abnt::AbntErrorCmdRepeatedMagnitude>, A::ABNT_ERROR_CMD_REPEATED_MAGNITUDE},
    {is_a<sdk::abnt::AbntErrorCmdInitializationError>, A::ABNT_ERROR_CMD_INITIALIZATION_ERROR},
    {is_a<sdk::abnt::AbntErrorCmdAlreadyInitialized>, A::ABNT_ERROR_CMD_ALREADY_INITIALIZED},
    {is_a<sdk::abnt::AbntErrorCmdInvalidParameter>, A::ABNT_ERROR_CMD_INVALID_PARAMETER},
    {is_a<sdk::abnt::AbntErrorCmdBusy>, A::ABNT_ERROR_CMD_BUSY},
    {is_a<sdk::abnt::AbntErrorCmdHardwareFault>, A::ABNT_ERROR_CMD_HARDWARE_FAULT},
    {is_a<sdk::abnt::AbntErrorCmdBillingDelay>, A::ABNT_ERROR_CMD_BILLING_DELAY},
    {is_a<sdk::abnt::AbntErrorCmdAlarm>, A::ABNT_ERROR_CMD_ALARM},
};

}  // namespace

std::optional<int> abnt_layer_result(const std::exception& failure) {
  for (const Row& row : kRows) {
    if (row.matches(failure)) return row.result;
  }
  return std::nullopt;
}

}  // namespace tvx::abnt_kit
