#include "services/selvanto_ng/selvanto_ng_replies.h"

#include "controller/dlms_kit/reply_fillers.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {

void fill_selvanto_ng_header(const SelvantoNgHeader& header, SelvantoNgHeaderProto* out) {
  out->set_date(header.date);
  out->set_time(header.time);
  out->set_model(header.model);
  out->set_serial_number(header.serial_number);
  out->set_software_version(header.software_version);
}

SelvantoNgSetCommandsDefaultReply make_set_commands_default_reply(const SelvantoNgHeader& header) {
  SelvantoNgSetCommandsDefaultReply reply;
  fill_selvanto_ng_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(sdk::CMD_EXECUTION_SUCCESSFUL);
  return reply;
}

GetDateTimeReply get_date_time_to_grpc(const SelvantoNgHeader& header, const sdk::utils::SdkDateTime& clock) {
  GetDateTimeReply reply;
  fill_selvanto_ng_header(header, reply.mutable_data()->mutable_header());
  dlms_kit::fill_date_time_proto(clock, reply.mutable_data()->mutable_date_time());
  return reply;
}

std::uint8_t exec_reset_registers_from_grpc(int event) {
  switch (event) {
    case CLEAR_EVENT:
      return 0x01;
    case CLEAR_DRPC:
      return 0x11;
    case CLEAR_V_INT:
      return 0x12;
    case CLEAR_V_INT_DRPC:
      return 0x13;
    default:
      throw sdk::selvanto_ng::SelvantoNgExceptions(
          sdk::selvanto_ng::kSelvantoNgKind, sdk::selvanto_ng::SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
  }
}

}  // namespace tvx::selvanto_ng
