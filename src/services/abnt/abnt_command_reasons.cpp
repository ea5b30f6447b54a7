// The generic ABNT service's catch list as data: the first row whose class
// the failure is sets its code in the failure reply.
#include "abnt/abnt_exceptions.h"
#include "phy/phy_exceptions.h"
#include "protocols/abnt_messages.pb.h"
#include "services/abnt/abnt_command.h"

namespace tvx::abnt {
namespace {

using Abnt = tvx::AbntException;
using Phy = tvx::PhyLayerException;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kAbntField = "std.abnt_exception.result";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

bool any_standard(const std::exception&) { return true; }

struct ReasonRow {
  bool (*matches)(const std::exception&);
  const char* field;
  int code;
};

const ReasonRow reason_rows[] = {
    {is_a<sdk::phy::PhyExceptionOpenError>, kPhyField, Phy::PHY_ERROR_COULD_NOT_OPEN},
    {is_a<sdk::phy::PhyExceptionTimeout>, kPhyField, Phy::PHY_ERROR_TIMEOUT},
    {is_a<sdk::phy::PhyExceptionCancelled>, kPhyField, Phy::PHY_ERROR_SERVICE_CANCELLED},
    {is_a<tvx::phy::PhyExceptionUnknownPhy>, kPhyField, Phy::PHY_ERROR_UNKNOWN_PHY},
    {is_a<tvx::phy::PhyExceptionInvalidBaudrate>, kPhyField, Phy::PHY_ERROR_INVALID_BAUDRATE},
    {is_a<tvx::phy::PhyExceptionInvalidBytesize>, kPhyField, Phy::PHY_ERROR_INVALID_BYTESIZE},
    {is_a<tvx::phy::PhyExceptionInvalidParity>, kPhyField, Phy::PHY_ERROR_INVALID_PARITY},
    {is_a<tvx::phy::PhyExceptionInvalidStopbits>, kPhyField, Phy::PHY_ERROR_INVALID_STOPBITS},
    {is_a<tvx::phy::PhyExceptionInvalidFlowcontrol>, kPhyField, Phy::PHY_ERROR_INVALID_FLOWCONTROL},
    {is_a<sdk::abnt::AbntParserError>, kAbntField, Abnt::ABNT_PARSER_ERROR},
    {is_a<sdk::abnt::AbntErrorInvalidAddressMode>, kAbntField, Abnt::ABNT_ERROR_INVALID_ADDRESS_MODE},
    {is_a<sdk::abnt::AbntErrorInvalidReaderNumberSize>, kAbntField, Abnt::ABNT_ERROR_INVALID_READER_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidSerialNumberSize>, kAbntField, Abnt::ABNT_ERROR_INVALID_METER_SERIAL_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidHmacPasswordSize>, kAbntField, Abnt::ABNT_ERROR_INVALID_PASSWORD_HMAC_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidHmacFormat>, kAbntField, Abnt::ABNT_ERROR_INVALID_HMAC_FORMAT},
    {is_a<sdk::abnt::AbntErrorInternal>, kAbntField, Abnt::ABNT_ERROR_INTERNAL},
    {is_a<sdk::abnt::AbntErrorDifferentCmdId>, kAbntField, Abnt::ABNT_ERROR_DIFFERENT_CMD_ID},
    {is_a<sdk::abnt::AbntErrorCmdNotImplemented>, kAbntField, Abnt::ABNT_ERROR_CMD_NOT_IMPLEMENTED},
    {is_a<sdk::abnt::AbntErrorWait>, kAbntField, Abnt::ABNT_ERROR_WAIT},
    {is_a<sdk::abnt::AbntErrorAck>, kAbntField, Abnt::ABNT_ERROR_ACK},
    {is_a<sdk::abnt::AbntErrorInvalidCrc>, kAbntField, Abnt::ABNT_ERROR_INVALID_CRC},
    {is_a<sdk::abnt::AbntErrorInvalidRxSize>, kAbntField, Abnt::ABNT_ERROR_INVALID_RX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidTxSize>, kAbntField, Abnt::ABNT_ERROR_INVALID_TX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidPassword>, kAbntField, Abnt::ABNT_ERROR_INVALID_PASSWORD},
    {is_a<sdk::abnt::AbntErrorCmdKeyRequired>, kAbntField, Abnt::ABNT_ERROR_CMD_KEY_REQUIRED},
    {is_a<sdk::abnt::AbntErrorCmdNotEnabled>, kAbntField, Abnt::ABNT_ERROR_CMD_NOT_ENABLED},
    {is_a<sdk::abnt::AbntErrorCmdRepeatedMagnitude>, kAbntField, Abnt::ABNT_ERROR_CMD_REPEATED_MAGNITUDE},
    {is_a<sdk::abnt::AbntErrorCmdInitializationError>, kAbntField, Abnt::ABNT_ERROR_CMD_INITIALIZATION_ERROR},
    {is_a<sdk::abnt::AbntErrorCmdAlreadyInitialized>, kAbntField, Abnt::ABNT_ERROR_CMD_ALREADY_INITIALIZED},
    {is_a<sdk::abnt::AbntErrorCmdInvalidParameter>, kAbntField, Abnt::ABNT_ERROR_CMD_INVALID_PARAMETER},
    {is_a<sdk::abnt::AbntErrorCmdBusy>, kAbntField, Abnt::ABNT_ERROR_CMD_BUSY},
    {is_a<sdk::abnt::AbntErrorCmdHardwareFault>, kAbntField, Abnt::ABNT_ERROR_CMD_HARDWARE_FAULT},
    {is_a<sdk::abnt::AbntErrorCmdBillingDelay>, kAbntField, Abnt::ABNT_ERROR_CMD_BILLING_DELAY},
    {is_a<sdk::abnt::AbntErrorCmdAlarm>, kAbntField, Abnt::ABNT_ERROR_CMD_ALARM},
    // Requests that name no valid command, or a value outside its range, get
    // their own codes rather than the generic one below.
    {is_a<sdk::abnt::AbntInvalidPayload>, kAbntField, Abnt::ABNT_ERROR_INVALID_PAYLOAD},
    {is_a<sdk::abnt::AbntInvalidCmdType>, kAbntField, Abnt::ABNT_ERROR_INVALID_CMD_TYPE},
    {any_standard, kAbntField, Abnt::ABNT_ERROR_INTERNAL},
};

}  // namespace

runner::Outcome classify_abnt_command(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    for (const ReasonRow& row : reason_rows) {
      if (row.matches(e)) return runner::reply_code(row.field, row.code);
    }
  } catch (...) {
    // Not a standard exception: the call ends as one that escaped its handler.
  }
  return runner::unexpected_error();
}

}  // namespace tvx::abnt
