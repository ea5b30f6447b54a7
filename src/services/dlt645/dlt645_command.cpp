#include "services/dlt645/dlt645_command.h"

#include <cstdint>

#include "call/phy_exception_result.h"
#include "common/dlt645_request.h"
#include "common/numeric_tables.h"
#include "dlt645/dlt645_exceptions.h"
#include "protocols/dlt645_messages.pb.h"
#include "utils/hex_text.h"

namespace tvx::dlt645 {

namespace {

using sdk::dlt645::Dlt645Exceptions;
using Result = tvx::Dlt645ExceptionProto;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kDlt645Field = "std.dlt645_exception.result";
constexpr const char* kSuccessText = "SUCCESS";

std::uint8_t byte_setting(std::int32_t value) {
  if (value < 0 || value > 0xFF) throw Dlt645Exceptions(sdk::dlt645::kDlt645InvalidPayload);
  return static_cast<std::uint8_t>(value);
}

std::optional<std::string> optional_text(bool present, const std::string& text) {
  if (!present) return std::nullopt;
  return text;
}

// Short passwords and operator codes get their own results, not the invalid
// identifier that the shared code table gives them.
int result_of(const Dlt645Exceptions& failure) {
  switch (failure.reason()) {
    case sdk::dlt645::kDlt645InvalidPassword:
      return Result::DLT645_INVALID_PASSWORD;
    case sdk::dlt645::kDlt645InvalidOperatorCode:
      return Result::DLT645_INVALID_OPERATOR_CODE;
    default:
      return sdk::common::dlt645_exception_result(failure.reason());
  }
}

}  // namespace

sdk::dlt645::Dlt645Settings make_settings(const Dlt645SettingsProto& request) {
  sdk::dlt645::Dlt645Settings settings;
  settings.set_meter_address(request.meter_address());
  settings.set_number_of_retries(byte_setting(request.number_of_retries()));
  settings.set_timeout_in_seconds(byte_setting(request.timeout_in_seconds()));
  if (request.has_operator_code()) settings.set_operator_code(request.operator_code());
  if (request.has_password()) settings.set_password(request.password());
  return settings;
}

sdk::dlt645::Dlt645Request make_request(const Dlt645CommandParams& command) {
  const sdk::common::Dlt645CommandRecord record =
      sdk::common::dlt645_request_to_command({command.type(), optional_text(command.has_cmd_id(), command.cmd_id()),
                                              optional_text(command.has_payload(), command.payload())});
  sdk::dlt645::Dlt645Request request;
  request.control =
      static_cast<std::uint8_t>(record.function_code | (record.follow_up ? sdk::dlt645::kDlt645FollowUpBit : 0) |
                                (record.abnormal_response ? sdk::dlt645::kDlt645AbnormalBit : 0) |
                                (record.direction ? sdk::dlt645::kDlt645FromMeterBit : 0));
  request.data_identifier = record.data_identifier;
  request.payload = record.data;
  return request;
}

std::string execute_command(sdk::dlt645::Dlt645Client& client, const sdk::dlt645::Dlt645Request& request) {
  if (request.function_code() == sdk::dlt645::kDlt645WriteData && (!request.payload || request.payload->empty())) {
    throw Dlt645Exceptions(sdk::dlt645::kDlt645InvalidPayload);
  }
  const sdk::dlt645::Dlt645Reply reply = client.execute(request);
  if (!reply.payload) return kSuccessText;
  return sdk::utils::byte_vector_to_hex_text(*reply.payload);
}

runner::Outcome classify_dlt645_command(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Dlt645Exceptions& e) {
    return runner::reply_code(kDlt645Field, result_of(e));
  } catch (const std::exception& e) {
    // Every transport failure gets its own result, a refused TCP connection
    // included; anything else is the layer's unknown error, told on stderr.
    if (const auto phy = tvx::phy::phy_layer_result(e)) return runner::reply_code(kPhyField, *phy);
    runner::Outcome outcome = runner::reply_code(kDlt645Field, Result::DLT645_UNKNOWN_ERROR);
    outcome.log = true;
    outcome.message = e.what();
    return outcome;
  } catch (...) {
    // Not a standard exception: the call ends as one that escaped its handler.
  }
  return runner::unexpected_error();
}

}  // namespace tvx::dlt645
