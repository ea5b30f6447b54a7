#include "controller/selvanto/selvanto_requests.h"

#include "controller/dlms_kit/local_clock.h"
#include "controller/selvanto/selvanto_exceptions.h"
#include "utils/number_text.h"

namespace tvx::selvanto {

namespace {

using sdk::selvanto::ActionRelayDataType;
using sdk::selvanto::ActionRelayOperation;

ActionRelayDataType relay_data_type(int value) {
  switch (value) {
    case UNKNOWN_DATA_TYPE:
      return static_cast<ActionRelayDataType>(2);
    case POSITION:
      return ActionRelayDataType::BY_POSITION;
    case NUMBER_METER:
      return ActionRelayDataType::BY_METER_NUMBER;
    default:
      throw SelvantoErrorDataTypeIsInvalid();
  }
}

ActionRelayOperation relay_operation(int value) {
  switch (value) {
    case UNKNOWN_OPERATION:
      return static_cast<ActionRelayOperation>(2);
    case OPEN_RELAY_OPERATION_PROTO:
      return ActionRelayOperation::OPEN;
    case CLOSED_RELAY_OPERATION_PROTO:
      return ActionRelayOperation::CLOSE;
    default:
      throw SelvantoErrorSelectedOperationIsInvalid();
  }
}

std::uint8_t byte_of(const std::string& text) { return sdk::utils::string_to_uint8(text, 255, 0); }

}  // namespace

sdk::selvanto::ActionRelayCtx to_action_relay_ctx(const SelvantoExecRelayOperationProto& request) {
  sdk::selvanto::ActionRelayCtx ctx;
  ctx.data_type = relay_data_type(request.data_type());
  ctx.operation = relay_operation(request.operation());
  for (const auto& meter : request.meters()) ctx.meters.push_back(meter.meter());
  return ctx;
}

sdk::utils::SdkDateTime to_selvanto_date_time(const SelvantoSetDateTimeParams& params) {
  if (params.has_date() && params.has_date_to_system_date()) {
    throw SelvantoErrorSelectOnlyOneDateConfigurationException();
  }
  if (params.has_time() && params.has_date_to_system_time()) {
    throw SelvantoErrorSelectOnlyOneTimeConfigurationException();
  }
  sdk::utils::SdkDateTime record{};
  if (params.has_date_to_system_date() || params.has_date_to_system_time()) {
    const sdk::utils::SdkDateTime now = dlms_kit::local_date_time_now();
    if (params.has_date_to_system_date()) record.date = now.date;
    if (params.has_date_to_system_time()) record.time = now.time;
  }
  if (params.has_date()) {
    const std::uint8_t day = byte_of(params.date().day());
    const std::uint8_t month = byte_of(params.date().month());
    record.date = sdk::utils::make_date(sdk::utils::string_to_uint16(params.date().year()), month, day);
  }
  if (params.has_time()) {
    record.time = sdk::utils::pack_u32_le(byte_of(params.time().hour()), byte_of(params.time().minute()),
                                          byte_of(params.time().second()), 0);
  }
  return record;
}

}  // namespace tvx::selvanto
