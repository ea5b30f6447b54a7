#include "call/meter_protocol_reasons.h"

#include "jvd/jvd_exceptions.h"
#include "jvg/jvg_exceptions.h"
#include "vrk/vrk_client.h"
#include "vrk/vrk_exceptions.h"

namespace tvx::protocols {
namespace {

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

using Jvd = tvx::JvdExceptions;

struct JvdRow {
  bool (*matches)(const std::exception&);
  Jvd::JvdExceptionsResult result;
};

const JvdRow jvd_rows[] = {
    {is_a<sdk::jvd::JvdErrorSourceAddressOutOfRangeException>, Jvd::JVD_ERROR_SOURCE_ADDRESS_OUT_OF_RANGE},
    {is_a<sdk::jvd::JvdErrorDestinationAddressOutOfRangeException>, Jvd::JVD_ERROR_DESTINATION_ADDRESS_OUT_OF_RANGE},
    {is_a<sdk::jvd::JvdErrorInvalidSourceAddressException>, Jvd::JVD_ERROR_INVALID_SOURCE_ADDRESS},
    {is_a<sdk::jvd::JvdErrorInvalidDestinationAddressException>, Jvd::JVD_ERROR_INVALID_DESTINATION_ADDRESS},
    {is_a<sdk::jvd::JvdErrorInvalidStartByteException>, Jvd::JVD_ERROR_INVALID_START_BYTE},
    {is_a<sdk::jvd::JvdErrorInvalidControlCodeException>, Jvd::JVD_ERROR_INVALID_CONTROL_CODE},
    {is_a<sdk::jvd::JvdErrorInvalidEndByteException>, Jvd::JVD_ERROR_INVALID_END_BYTE},
    {is_a<sdk::jvd::JvdErrorInvalidCmdsReadingCountException>, Jvd::JVD_ERROR_INVALID_COMMANDS_READING_COUNT},
    {is_a<sdk::jvd::JvdErrorInvalidCRCException>, Jvd::JVD_ERROR_INVALID_CRC},
    {is_a<sdk::jvd::JvdParserError>, Jvd::JVD_PARSER_ERROR},
};

using Jvg = tvx::JvgWaterMeterExceptions;
using Vrk = tvx::vrk::VrkExceptionProto;
constexpr auto kJvg = WaterMeterReason::Message::jvg;
constexpr auto kVrk = WaterMeterReason::Message::vrk;

struct WaterRow {
  bool (*matches)(const std::exception&);
  WaterMeterReason reason;
};

const WaterRow water_rows[] = {
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidMeterNumberSizeException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_METER_NUMBER_SIZE}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidPasswordNumberSizeException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_METER_PASSWORD_SIZE}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidStartByteException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_START_BYTE}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidMeterNumberException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_METER_NUMBER}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidMeterPasswordException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_METER_PASSWORD}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidIdException>, {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_ID}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidEndByteException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_END_BYTE}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidCmdAnswerMessageSizeException>,
     {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_CMD_ANSWER_MESSAGE_SIZE}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterInvalidCRCException>, {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_CRC}},
    {is_a<sdk::jvg_water_meter::JvgWaterMeterParserError>, {kJvg, Jvg::JVG_WATER_METER_PARSER_ERROR}},
    // A Vrk reply from another meter: the namesake code of the shared enum.
    {is_a<sdk::vrk::VrkErrorInvalidMeterNumberException>, {kJvg, Jvg::JVG_WATER_METER_ERROR_INVALID_METER_NUMBER}},
    {is_a<sdk::vrk::VrkErrorWritingCommandFailedException>, {kVrk, Vrk::VRK_ERROR_WRITING_COMMAND_FAILED_EXCEPTION}},
    {is_a<sdk::vrk::VrkInvalidMeterHmacPasswordSizeException>,
     {kVrk, Vrk::VRK_ERROR_INVALID_HMAC_PASSWORD_SIZE_EXCEPTION}},
    {is_a<sdk::vrk::VrkInvalidMeterHmacPasswordFormatException>,
     {kVrk, Vrk::VRK_ERROR_INVALID_HMAC_PASSWORD_FORMAT_EXCEPTION}},
};

}  // namespace

std::optional<tvx::JvdExceptions::JvdExceptionsResult> jvd_result(const std::exception& failure) {
  for (const auto& row : jvd_rows) {
    if (row.matches(failure)) return row.result;
  }
  return std::nullopt;
}

std::optional<WaterMeterReason> water_meter_reason(const std::exception& failure) {
  for (const auto& row : water_rows) {
    if (row.matches(failure)) return row.reason;
  }
  return std::nullopt;
}

}  // namespace tvx::protocols
