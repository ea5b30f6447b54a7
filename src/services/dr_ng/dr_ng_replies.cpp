#include "services/dr_ng/dr_ng_replies.h"

#include <fmt/core.h>

namespace tvx::dr_ng {

namespace {

sdk::CommandSetStatusProto status_of(bool result) {
  return result ? sdk::CMD_EXECUTION_SUCCESSFUL : sdk::CMD_EXECUTION_FAILED;
}

template <typename Reply>
Reply make_data_reply(bool result) {
  Reply reply;
  fill_dr_ng_header(*reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(status_of(result));
  return reply;
}

}  // namespace

void fill_dr_ng_header(DrNgHeaderProto& header, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  header.set_date(fmt::format("{:02d}/{:02d}/{:04d}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900));
  header.set_time(fmt::format("{:02d}:{:02d}:{:02d}", local.tm_hour, local.tm_min, local.tm_sec));
  header.set_model("DR NG");
}

ExecDisplayPairingReply make_pairing_data_reply(bool result) {
  return make_data_reply<ExecDisplayPairingReply>(result);
}

ExecDisplayRepairingReply make_repairing_data_reply(bool result) {
  return make_data_reply<ExecDisplayRepairingReply>(result);
}

}  // namespace tvx::dr_ng
