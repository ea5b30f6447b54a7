#include "services/tolm/tolm_replies.h"

#include <fmt/format.h>

#include "controller/dlms_kit/reply_fillers.h"

namespace tvx::tolm {

namespace {

std::string two_digits(unsigned value) { return fmt::format("{:02d}", value); }

}  // namespace

UnityProto tolm_unity_to_proto(std::int32_t unit_code) {
  UnityProto unity = UNKNOWN_UNITY;
  if (!UnityProto_Parse(dlms_kit::unit_name(unit_code, dlms_kit::UnitSpace::Tolm), &unity)) return UNKNOWN_UNITY;
  return unity;
}

void tolm_fill_value_unity(const dlms_kit::ValueUnity& reading, ValueUnityProto* out) {
  out->set_unity(tolm_unity_to_proto(reading.unity));
  out->set_value(reading.value);
}

void tolm_fill_date_time(const DateTime& date_time, DateTimeProto* out) {
  auto* date = out->mutable_date();
  date->set_day(two_digits(date_time.date.day));
  date->set_month(two_digits(date_time.date.month));
  date->set_year(fmt::format("{:04d}", unsigned{date_time.date.year}));
  auto* time = out->mutable_time();
  time->set_hour(two_digits(date_time.time.hour));
  time->set_minute(two_digits(date_time.time.minute));
  time->set_second(two_digits(date_time.time.second));
}

TolmGetDateTimeReply tolm_get_date_time_to_grpc(const DateTime& clock, const TolmHeaderInfo& header) {
  TolmGetDateTimeReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  tolm_fill_date_time(clock, reply.mutable_data()->mutable_date_time());
  return reply;
}

TolmGetDateCloseBillingReply tolm_get_date_close_billing_to_grpc(const DateTime& close, const TolmHeaderInfo& header) {
  TolmGetDateCloseBillingReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  tolm_fill_date_time(close, reply.mutable_data()->mutable_date_time());
  return reply;
}

TolmGetDemandIntervalReply tolm_get_demand_interval_to_grpc(const dlms_kit::ValueUnity& interval,
                                                            const TolmHeaderInfo& header) {
  TolmGetDemandIntervalReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  tolm_fill_value_unity(interval, reply.mutable_data()->mutable_infos()->mutable_interval());
  return reply;
}

TolmSetCommandsDefaultReply make_tolm_set_default_reply(const TolmHeaderInfo& header) {
  TolmSetCommandsDefaultReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(CMD_EXECUTION_SUCCESSFUL);
  return reply;
}

}  // namespace tvx::tolm
