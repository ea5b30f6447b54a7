#include "services/tolm_ths/tolm_ths_replies.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "controller/abnt_kit/enum_conversions.h"

namespace tvx::tolm_ths {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
namespace kit = abnt_kit;

// One value of the parameter record: a text or an enum number, under the
// path of its field ("datetime_reading.week_day").
using Value = std::variant<std::string, int>;
using Fields = std::vector<std::pair<std::string, Value>>;

// Record code to reply enum (0 for anything outside the table).
int two_state(std::int32_t code) { return kit::enum_0_to_1_1_to_2_else_0(code); }

void add_date_time(Fields& out, const std::string& field, const sdk::abnt::AbntInstant& instant) {
  out.emplace_back(field + ".date", instant.date);
  out.emplace_back(field + ".time", instant.time);
}

void add_times(Fields& out, const std::string& prefix, const std::string* texts, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(prefix + std::to_string(i + 1), texts[i]);
}

void add_day_flags(Fields& out, const std::string& day, const sdk::abnt::AbntDaySchedule& flags) {
  out.emplace_back("hours_segments_" + day + "_offpeak", two_state(flags.offpeak));
  out.emplace_back("hours_segments_" + day + "_peak", two_state(flags.peak));
  out.emplace_back("hours_segments_" + day + "_reserved", two_state(flags.reserved));
}

void add_reactive_flags(Fields& out, const std::string& day, const sdk::abnt::AbntReactiveTime& flags) {
  out.emplace_back(day + "_inductive_time", two_state(flags.inductive_time));
  out.emplace_back(day + "_capacitive_time", two_state(flags.capacitive_time));
  out.emplace_back(day + "_inductive_everyday", two_state(flags.inductive_everyday));
  out.emplace_back(day + "_capacitive_everyday", two_state(flags.capacitive_everyday));
}

void add_set(Fields& out, const std::string& set, const std::array<std::string, 4>& peak,
             const std::array<std::string, 4>& offpeak, const std::array<std::string, 4>& reserved,
             const std::array<std::string, 2>& inductive, const std::array<std::string, 2>& capacitive) {
  add_times(out, set + "_peak_time_", peak.data(), peak.size());
  add_times(out, set + "_offpeak_time_", offpeak.data(), offpeak.size());
  add_times(out, set + "_reserved_time_", reserved.data(), reserved.size());
  add_times(out, set + "_inductive_reactive_time_", inductive.data(), inductive.size());
  add_times(out, set + "_capacitive_reactive_time_", capacitive.data(), capacitive.size());
}

// The 100 fields of the current-parameters data, by the conversion tables
// of the parameter readings.
Fields parameter_fields(const sdk::abnt::Cmd20& b) {
  Fields out;
  out.emplace_back("datetime_reading.date", b.date);
  out.emplace_back("datetime_reading.time", b.time);
  out.emplace_back("datetime_reading.week_day", kit::enum_same_1_to_n<7>(b.week_day));
  add_date_time(out, "last_integrated_period", b.last_integrated_period);
  add_date_time(out, "last_invoice", b.last_invoice);
  add_date_time(out, "penultimate_invoice", b.penultimate_invoice);
  out.emplace_back("number_of_words.current", b.number_of_words_current.text);
  out.emplace_back("number_of_words.previous", b.number_of_words_previous.text);
  out.emplace_back("demand_interval.current", b.demand_interval_current);
  out.emplace_back("demand_interval.previous", b.demand_interval_previous);
  out.emplace_back("number_of_demand_replacement", b.number_of_demand_replacement);
  out.emplace_back("reading_condition_reserved_time", kit::enum_1_2_else_0(b.reading_condition_reserved_time));
  out.emplace_back("fourth_post_activation_condition", two_state(b.fourth_post_activation_condition));
  out.emplace_back("battery_state", two_state(b.battery_state));
  out.emplace_back("demand_calculation_method", two_state(b.demand_calculation_method));
  out.emplace_back("tariff_execution", kit::enum_same_1_to_n<5>(b.tariff_execution));
  out.emplace_back("mass_memory_interval", b.mass_memory_interval.text);
  out.emplace_back("rd_manufacter", kit::enum_same_1_to_n<9>(b.rd_manufacter));
  out.emplace_back("automatic_invoice", two_state(b.automatic_invoice));
  out.emplace_back("daylight_saving_time", two_state(b.daylight_saving_time));
  out.emplace_back("end_of_winter_time", b.end_of_winter_time.text);
  out.emplace_back("end_of_summer_time", b.end_of_summer_time.text);
  out.emplace_back("reactive_tariff", two_state(b.reactive_tariff));
  out.emplace_back("interval", b.interval.text);
  out.emplace_back("reference_power_factor_inductive", b.reference_power_factor_inductive);
  out.emplace_back("reference_power_factor_capacitive", b.reference_power_factor_capacitive);
  out.emplace_back("multiplication_constants_channel_1", b.multiplication_constants_channel_1.text);
  out.emplace_back("multiplication_constants_channel_2", b.multiplication_constants_channel_2.text);
  out.emplace_back("multiplication_constants_channel_3", b.multiplication_constants_channel_3.text);
  out.emplace_back("magnitudes_channel_1", kit::enum_plus_one<41>(b.magnitudes_channel_1));
  out.emplace_back("magnitudes_channel_2", kit::enum_plus_one<41>(b.magnitudes_channel_2));
  out.emplace_back("magnitudes_channel_3", kit::enum_plus_one<41>(b.magnitudes_channel_3));
  out.emplace_back("composition_calc_pf_channel_1", kit::enum_plus_one<5>(b.composition_calc_pf_channel_1));
  out.emplace_back("composition_calc_pf_channel_2", kit::enum_plus_one<5>(b.composition_calc_pf_channel_2));
  out.emplace_back("composition_calc_pf_channel_3", kit::enum_plus_one<5>(b.composition_calc_pf_channel_3));
  out.emplace_back("time_segments_number", b.time_segments_number);
  add_day_flags(out, "saturday", b.hours_segments_saturday);
  add_day_flags(out, "sunday", b.hours_segments_sunday);
  add_day_flags(out, "holidays", b.hours_segments_holiday);
  add_reactive_flags(out, "working_days", b.working_days);
  add_reactive_flags(out, "saturdays", b.saturdays);
  add_reactive_flags(out, "sundays", b.sundays);
  add_reactive_flags(out, "holidays", b.holidays);
  out.emplace_back("condition_set_2_hourly_seg", two_state(b.condition_set_2_hourly_seg));
  out.emplace_back("start_day_month_set_1_hourly_seg_1", b.start_day_month_set_1_hourly_seg_1);
  out.emplace_back("start_day_month_set_1_hourly_seg_2", b.start_day_month_set_1_hourly_seg_2);
  add_set(out, "set_1", b.set_1_peak_time, b.set_1_offpeak_time, b.set_1_reserved_time, b.set_1_inductive_reactive_time,
          b.set_1_capacitive_reactive_time);
  out.emplace_back("start_day_month_set_2_hourly_seg_1", b.start_day_month_set_2_hourly_seg_1);
  out.emplace_back("start_day_month_set_2_hourly_seg_2", b.start_day_month_set_2_hourly_seg_2);
  add_set(out, "set_2", b.set_2_peak_time, b.set_2_offpeak_time, b.set_2_reserved_time, b.set_2_inductive_reactive_time,
          b.set_2_capacitive_reactive_time);
  add_times(out, "national_holidays.holiday_", b.national_holidays.data(), b.national_holidays.size());
  out.emplace_back("tax_page", two_state(b.tax_page));
  out.emplace_back("available_channels.number_of_groups", kit::enum_1_7_to_2_8(b.available_channel_groups));
  out.emplace_back("available_channels.number_of_channels", kit::enum_1_7_to_2_8(b.available_channels));
  out.emplace_back("synchronism_state", kit::enum_plus_one<4>(b.synchronism_state));
  out.emplace_back("division_by_100_of_totalizers", kit::division_by_100_to_proto(b.division_by_100_of_totalizers));
  out.emplace_back("user_output_condition", two_state(b.user_output_condition));
  return out;
}

// The mass-memory data names three fields otherwise and has one reference
// power factor only (the inductive one).
std::string mass_memory_name(const std::string& path) {
  static const std::pair<const char*, const char*> renamed[] = {
      {"last_integrated_period", "last_mass_memory_interval"},
      {"number_of_words", "number_of_words_mass_memory"},
      {"reference_power_factor_inductive", "reference_power_factor"},
  };
  for (const auto& [from, to] : renamed) {
    const std::string prefix(from);
    if (path == prefix || path.rfind(prefix + ".", 0) == 0) return to + path.substr(prefix.size());
  }
  return path;
}

// Sets one value by its path; every message on the way is created, so a
// sub-message is present even when its texts are empty.
void set_path(Message& root, const std::string& path, const Value& value) {
  Message* message = &root;
  std::string rest = path;
  for (std::size_t dot = rest.find('.'); dot != std::string::npos; dot = rest.find('.')) {
    const FieldDescriptor* field = message->GetDescriptor()->FindFieldByName(rest.substr(0, dot));
    if (field == nullptr) throw std::logic_error("no field " + path);
    message = message->GetReflection()->MutableMessage(message, field);
    rest = rest.substr(dot + 1);
  }
  const FieldDescriptor* field = message->GetDescriptor()->FindFieldByName(rest);
  if (field == nullptr) throw std::logic_error("no field " + path);
  if (const auto* text = std::get_if<std::string>(&value)) {
    message->GetReflection()->SetString(message, field, *text);
  } else {
    message->GetReflection()->SetEnumValue(message, field, std::get<int>(value));
  }
}

void fill_fields(Message& data, const sdk::abnt::Cmd20& block, bool mass_memory) {
  for (const auto& [path, value] : parameter_fields(block)) {
    if (!mass_memory) {
      set_path(data, path, value);
    } else if (path != "reference_power_factor_capacitive") {
      set_path(data, mass_memory_name(path), value);
    }
  }
}

template <typename Reply>
Reply make_parameters_reply(const HeaderRecord& header, const sdk::abnt::Cmd20& block, bool mass_memory) {
  Reply reply;
  abnt_kit::fill_abnt_response_header(reply, header);
  fill_fields(*reply.mutable_data(), block, mass_memory);
  return reply;
}

}  // namespace

tvx::TolmCurrentParametersReply make_current_parameters_reply(const HeaderRecord& header,
                                                              const sdk::abnt::Cmd21& block) {
  return make_parameters_reply<tvx::TolmCurrentParametersReply>(header, block, false);
}

tvx::TolmPreviousParametersReply make_previous_parameters_reply(const HeaderRecord& header,
                                                                const sdk::abnt::Cmd22& block) {
  return make_parameters_reply<tvx::TolmPreviousParametersReply>(header, block, false);
}

tvx::TolmParametersWithMassMemoryReply make_parameters_with_mass_memory_reply(const HeaderRecord& header,
                                                                              const sdk::abnt::Cmd51& block) {
  return make_parameters_reply<tvx::TolmParametersWithMassMemoryReply>(header, block, true);
}

void fill_parameters_info(tvx::TolmParametersInfo& info, const sdk::abnt::Cmd20& block) {
  fill_fields(info, block, false);
}

void fill_parameters_info(tvx::TolmPreviousParametersInfo& info, const sdk::abnt::Cmd20& block) {
  fill_fields(info, block, false);
}

}  // namespace tvx::tolm_ths
