#include "services/tolm/tolm_replies.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "controller/dlms_kit/reply_fillers.h"

namespace tvx::tolm {

namespace {

std::string two_digits(unsigned value) { return fmt::format("{:02d}", value); }

using google::protobuf::FieldDescriptor;

// The message's fields in field-number order.
std::vector<const FieldDescriptor*> fields_by_number(const google::protobuf::Descriptor& type) {
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < type.field_count(); ++i) fields.push_back(type.field(i));
  std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
  return fields;
}

// Fills the message fields of `out` in number order from a sequence of
// readings, each through the filler of its own reply type.
class FieldCursor {
 public:
  explicit FieldCursor(google::protobuf::Message& out) : out_(out), fields_(fields_by_number(*out.GetDescriptor())) {}

  template <typename Proto, typename Reading, std::size_t N>
  void fill(const std::array<Reading, N>& readings, void (*filler)(const Reading&, Proto*)) {
    for (const auto& reading : readings) filler(reading, next<Proto>());
  }
  bool at_end() const { return next_ == fields_.size(); }

 private:
  template <typename Proto>
  Proto* next() {
    if (next_ >= fields_.size() || fields_[next_]->message_type() != Proto::descriptor()) {
      throw std::logic_error("reply field does not take this reading");
    }
    return static_cast<Proto*>(out_.GetReflection()->MutableMessage(&out_, fields_[next_++]));
  }

  google::protobuf::Message& out_;
  std::vector<const FieldDescriptor*> fields_;
  std::size_t next_ = 0;
};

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

void tolm_fill_value_unity_dt(const dlms_kit::ValueUnityDateTime& reading, ValueUnityDTProto* out) {
  out->set_unity(tolm_unity_to_proto(reading.unity));
  out->set_value(reading.value);
  out->set_date_time(reading.date_time);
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

TolmGetDemandRegistersReply tolm_get_demand_registers_to_grpc(const TolmGetDemandRegistersResult& result,
                                                              const TolmHeaderInfo& header) {
  TolmGetDemandRegistersReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  FieldCursor cursor(*reply.mutable_data()->mutable_infos());
  cursor.fill<ValueUnityProto>(result.maximum, tolm_fill_value_unity);
  cursor.fill<ValueUnityDTProto>(result.maximum_with_time, tolm_fill_value_unity_dt);
  cursor.fill<ValueUnityProto>(result.dmcr_occurrence_time, tolm_fill_value_unity);
  cursor.fill<ValueUnityDTProto>(result.reactive_maximum, tolm_fill_value_unity_dt);
  cursor.fill<ValueUnityProto>(result.accumulated_maximum, tolm_fill_value_unity);
  if (!cursor.at_end()) throw std::logic_error("demand reply has fields the reading does not fill");
  return reply;
}

TolmGetBillingParametersReply tolm_get_billing_parameters_to_grpc(const TolmGetBillingParametersResult& result,
                                                                  const TolmHeaderInfo& header) {
  TolmGetBillingParametersReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  auto* billing = reply.mutable_data()->mutable_billing_params();
  billing->mutable_month_billing()->set_day(two_digits(result.month_billing.date.day));
  billing->mutable_month_billing()->set_hour(two_digits(result.month_billing.time.hour));
  billing->mutable_time_of_daily_data()->set_hour(two_digits(result.daily_data.time.hour));
  billing->mutable_time_of_daily_data()->set_minute(two_digits(result.daily_data.time.minute));
  return reply;
}

TolmSetCommandsDefaultReply make_tolm_set_default_reply(const TolmHeaderInfo& header) {
  TolmSetCommandsDefaultReply reply;
  dlms_kit::fill_header_proto(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(CMD_EXECUTION_SUCCESSFUL);
  return reply;
}

}  // namespace tvx::tolm
