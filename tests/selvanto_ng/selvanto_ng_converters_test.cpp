// The family's converters, reply builders and request converters: the code
// maps, the text dates, the alarm, event and interruption fillers, and the
// small settings.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dlms/dlms_exception.h"
#include "dlms/tables/selvanto_ng_alarms.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "family_reason.h"
#include "services/selvanto_ng/selvanto_ng_converters.h"
#include "services/selvanto_ng/selvanto_ng_replies.h"

using namespace tvx::selvanto_ng;
using Reason = sdk::selvanto_ng::SelvantoNgExceptionReason;

using selvanto_ng_test::reason_of;

namespace {

sdk::DateTimeProto date_time(const char* day, const char* month, const char* year, const char* hour) {
  sdk::DateTimeProto value;
  value.mutable_date()->set_day(day);
  value.mutable_date()->set_month(month);
  value.mutable_date()->set_year(year);
  value.mutable_time()->set_hour(hour);
  value.mutable_time()->set_minute("0");
  value.mutable_time()->set_second("0");
  return value;
}

// The first alarm of the table in a group.
std::string first_alarm_of_group(int group) {
  for (const auto& alarm : sdk::selvanto_ng::dlms_event_descriptions()) {
    if (alarm.group() == group) return alarm.name;
  }
  return {};
}

SelvantoNgHeader header() {
  SelvantoNgHeader h;
  h.serial_number = "SNG1";
  return h;
}

}  // namespace

TEST(SelvantoNgConverters, CodeMaps) {
  struct Row {
    const char* name;
    std::function<std::int32_t(std::int32_t)> convert;
    std::int32_t in;
    std::int32_t out;
  };
  const Row rows[] = {
      {"aux to", auxiliary_led_operation_to_grpc, 0, 1},
      {"aux to", auxiliary_led_operation_to_grpc, 3, 4},
      {"aux to", auxiliary_led_operation_to_grpc, 4, 0},
      {"aux from", auxiliary_led_operation_from_grpc, 1, 0},
      {"aux from", auxiliary_led_operation_from_grpc, 0, 4},
      {"reactive from", leds_reactive_relay_from_grpc, 2, 1},
      {"reactive from", leds_reactive_relay_from_grpc, 0, 2},
      {"mode to", register_mode_to_grpc, 66, 2},
      {"mode to", register_mode_to_grpc, 4, 0},
      {"mode from", register_mode_from_grpc, 1, 3},
      {"phases", meter_type_phases_to_grpc, 2, 3},
      {"phases", meter_type_phases_to_grpc, 3, 0},
      {"info meter", info_meter_to_grpc, 16, 6},
      {"info meter", info_meter_to_grpc, 3, 0},
      {"exit", exit_status_to_grpc, 1, 2},
      {"vip", vip_user_to_grpc, 4, 2},
      {"vip", vip_user_to_grpc, 1, 0},
      // The two disconnection maps differ on 19, 32, 153, 155 and 167.
      {"status disconnection", reason_to_disconnection_to_grpc, 19, 9},
      {"status disconnection", reason_to_disconnection_to_grpc, 155, 14},
      {"status disconnection", reason_to_disconnection_to_grpc, 32, 0},
      {"disconnected reason", disconnect_reason_to_grpc, 32, 11},
      {"disconnected reason", disconnect_reason_to_grpc, 167, 13},
      {"disconnected reason", disconnect_reason_to_grpc, 19, 0},
      {"day turn", day_turn_to_grpc, 8, 8},
      {"day turn", day_turn_to_grpc, 9, 0},
      {"relay communication", relay_status_communication_to_grpc, 1, 3},
      {"relay communication", relay_status_communication_to_grpc, 8, 10},
      {"relay communication", relay_status_communication_to_grpc, 0, 0},
      {"energy type", energy_registers_reading_type_from_grpc, 3, 3},
      {"load-profile group", load_profile_group_from_grpc, 5, 4},
  };
  for (const auto& row : rows) EXPECT_EQ(row.convert(row.in), row.out) << row.name << " " << row.in;

  EXPECT_EQ(reason_of([] { register_mode_from_grpc(0); }), Reason::INVALID_REGISTER_MODE_TYPE);
  EXPECT_EQ(reason_of([] { energy_registers_reading_type_from_grpc(4); }),
            Reason::INVALID_ENERGY_REGISTERS_READING_TYPE);
  EXPECT_EQ(reason_of([] { load_profile_group_from_grpc(6); }), Reason::INVALID_LOAD_PROFILE_GROUP);
}

TEST(SelvantoNgConverters, TextDatesAndTimes) {
  const auto leap = date_time_from_grpc(date_time("31", "2", "2024", "25"));
  EXPECT_EQ(leap.date.day, 29);   // clamped to the month
  EXPECT_EQ(leap.time.hour, 25);  // no range check beyond the byte
  EXPECT_EQ(reason_of([] { date_time_from_grpc(date_time("", "2", "2024", "1")); }), Reason::INVALID_DATE_SELECTED);
  EXPECT_EQ(reason_of([] { date_time_from_grpc(date_time("1", "2", "70000", "1")); }), Reason::INVALID_DATE_SELECTED);
  EXPECT_EQ(reason_of([] { date_time_from_grpc(date_time("1", "2", "2024", "300")); }), Reason::INVALID_TIME_SELECTED);

  // 1 January 2023 is a Sunday: 1 in the date-time, 7 in the date form.
  EXPECT_EQ(date_time_from_grpc(date_time("1", "1", "2023", "0")).date.weekday, 1);
  sdk::DateProto date;
  date.set_day("1");
  date.set_month("1");
  date.set_year("2023");
  EXPECT_EQ(date_from_grpc(date).weekday, 7);

  sdk::DateMDProto day_month;
  day_month.set_day("25");
  day_month.set_month("12");
  const auto any_year = date_md_from_grpc(day_month);
  EXPECT_EQ(any_year.year, 0xFFFF);
  EXPECT_EQ(any_year.month, 12);
  EXPECT_EQ(any_year.day, 25);
  EXPECT_EQ(any_year.weekday, 0);

  sdk::DateTimeProto filled;
  fill_date_time_proto(sdk::utils::make_date_time(2024, 3, 5, 7, 8, 9, 0), &filled);
  EXPECT_EQ(filled.date().day() + filled.date().month() + filled.date().year(), "05032024");
  EXPECT_EQ(filled.time().hour() + filled.time().minute() + filled.time().second(), "070809");
  EXPECT_EQ(default_calendar_names().week, "SEMANA");
}

TEST(SelvantoNgConverters, VoltageInterruptionDurations) {
  using Column = sdk::dlms::special_cmd::CaptureObjCtx;
  VoltageInterruptionData reply;
  voltage_interruptions_ms_to_grpc(&reply, {{233, 0}, {234, 0}}, {"x", "61001"});
  voltage_interruptions_s_to_grpc(&reply, {{235, 0}}, {"3723"});
  voltage_interruptions_s_to_grpc(&reply, {{235, 0}}, {"4294968"});  // past 2^32 ms: kept whole
  ASSERT_EQ(reply.data_size(), 3);
  const auto& first = reply.data(0);
  EXPECT_FALSE(first.values(0).has_duration());
  EXPECT_EQ(first.values(1).channel_number(), 2u);
  const auto& ms = first.values(1).duration();
  EXPECT_EQ(ms.day() + ms.hour() + ms.minute() + ms.second() + ms.milliseconds(), "0000010101");
  const auto& s = reply.data(1).values(0).duration();
  EXPECT_EQ(s.day() + s.hour() + s.minute() + s.second() + s.milliseconds(), "0001020300");
  const auto& long_one = reply.data(2).values(0).duration();
  EXPECT_EQ(long_one.day() + long_one.hour() + long_one.minute() + long_one.second(), "49170248");

  for (const char* bad : {"18446744073709551615", "abc", ""}) {
    EXPECT_THROW(voltage_interruptions_s_to_grpc(&reply, {Column{235, 0}}, {bad}), std::exception) << bad;
  }
  EXPECT_THROW(voltage_interruptions_ms_to_grpc(&reply, {Column{234, 0}}, {"999999999999999"}),
               sdk::dlms::DlmsParserInternalError);
}

TEST(SelvantoNgConverters, AlarmAndEventMaps) {
  ConfigurateAlarm none;
  alarm_settings_to_grpc(std::vector<AlarmFlag>(18), 0, &none);
  EXPECT_TRUE(none.cpu().empty());

  AlarmConfiguration alarms;
  alarms.cpu[0] = true;
  alarms.rc[0] = false;
  const auto reply = get_alarm_configuration_to_grpc(header(), alarms);
  EXPECT_EQ(reply.data().header().serial_number(), "SNG1");
  ASSERT_EQ(reply.data().alarm_settings().cpu_size(), 1);
  EXPECT_EQ(reply.data().alarm_settings().cpu().at(first_alarm_of_group(0)), sdk::ENABLED);
  ASSERT_EQ(reply.data().alarm_settings().rc_size(), 1);
  EXPECT_EQ(reply.data().alarm_settings().rc().at(first_alarm_of_group(1)), sdk::DISABLED);

  Events events;
  EventLists enabled{};
  enabled[0] = {{80, 0}};
  events_enabled_to_grpc(enabled, &events);
  EXPECT_EQ(events.standard_event_size(), 12);
  EXPECT_EQ(events.fraud_event_size(), 4);
  EXPECT_EQ(events.relay_event_size(), 6);
  EXPECT_EQ(events.electric_grid_event_size(), 34);
  EXPECT_EQ(events.standard_event().at("HIGH_TEMPERATURE_START"), sdk::ENABLED);
  EXPECT_EQ(events.electric_grid_event().at("REVERSE_CURRENT_PHASE_B_START"), sdk::DISABLED);
  enabled[0] = {{7, 0}};
  Events unknown;
  EXPECT_THROW(events_enabled_to_grpc(enabled, &unknown), std::runtime_error);
}

TEST(SelvantoNgReplies, CsAlarmRegisters) {
  std::vector<CsAlarmRecord> records(2);
  records[0] = {"01/02/2024 10:00:00", "DOOR_OPEN", {}};
  records[1] = {"02/02/2024 10:00:00", "X", {{}, {{"k", "1"}, {"k", "2"}, {"j", "3"}}}};
  const auto reply = get_alarms_cs_registers_to_grpc(header(), records);
  ASSERT_EQ(reply.data().alarms_size(), 2);
  EXPECT_EQ(reply.data().alarms(0).event(), "DOOR_OPEN");
  EXPECT_EQ(reply.data().alarms(0).meter_infos_size(), 0);
  ASSERT_EQ(reply.data().alarms(1).meter_infos_size(), 2);
  EXPECT_TRUE(reply.data().alarms(1).meter_infos(0).information().empty());
  EXPECT_EQ(reply.data().alarms(1).meter_infos(1).information().at("k"), "2");
  EXPECT_EQ(get_alarms_cs_registers_to_grpc(header(), {}).data().alarms_size(), 0);
}

TEST(SelvantoNgReplies, ResetsAndClearing) {
  EXPECT_EQ(exec_clear_load_profile_memory_from_grpc(GROUP_8), 7);
  EXPECT_EQ(exec_clear_load_profile_memory_from_grpc(GROUP_1), 0);
  EXPECT_EQ(exec_clear_load_profile_memory_from_grpc(ALL_GROUPS), 8);
  for (int bad : {static_cast<int>(UNKNOWN_GROUP), 10, -1}) {
    EXPECT_EQ(reason_of([bad] { exec_clear_load_profile_memory_from_grpc(bad); }), Reason::INVALID_VALUE) << bad;
  }
}

TEST(SelvantoNgReplies, SmallSettings) {
  // Reversion relay: only present and enabled options set their bit.
  SetReversionRelayRequest door;
  door.mutable_params()->set_door_open_alarm_enabled(sdk::ENABLED);
  EXPECT_EQ(reversion_relay_mask(set_reversion_relay_from_grpc(door)), 0b0001);
  SetReversionRelayRequest hhu;
  hhu.mutable_params()->set_hhu_write_commands_enabled(sdk::DISABLED);
  const auto hhu_write = set_reversion_relay_from_grpc(hhu);
  EXPECT_EQ(reversion_relay_mask(hhu_write), 0);
  EXPECT_EQ(hhu_write.code[3], 0);
  const auto options =
      get_reversion_relay_to_grpc(header(), {1, 0, 1, 7}).data().reversion_relay().option_to_configure();
  EXPECT_EQ(options.door_open_alarm_enabled(), sdk::ENABLED);
  EXPECT_EQ(options.relay_collective_open_enabled(), sdk::DISABLED);
  EXPECT_EQ(options.hhu_write_commands_enabled(), sdk::UNKNOWN_ENABLED_DISABLED);

  const auto empty_leds = set_leds_configuration_from_grpc(SetLedsConfigurationParams());
  EXPECT_EQ(empty_leds.reactive, 2);
  EXPECT_EQ(empty_leds.auxiliary, 4);
  const auto leds = get_leds_configuration_to_grpc(header(), {1, 3}).data();
  EXPECT_EQ(leds.reactive_relay(), REACTIVE_PULSE);
  EXPECT_EQ(leds.auxiliary(), static_cast<SelvantoNgAuxiliaryLedOperationProto>(4));

  SetRegisterModeRequest mode;
  EXPECT_EQ(reason_of([&] { set_register_mode_from_grpc(mode); }), Reason::INVALID_REGISTER_MODE_TYPE);
  mode.mutable_params()->set_register_mode(UNIDIRECTIONAL);
  EXPECT_EQ(set_register_mode_from_grpc(mode), 66);
  EXPECT_EQ(get_register_mode_to_grpc(header(), 3).data().register_mode(), BIDIRECTIONAL);

  EXPECT_EQ(get_user_vip_to_grpc(header(), 4).data().user_status(), sdk::DISABLED);
  EXPECT_EQ(get_user_vip_to_grpc(header(), 0).data().user_status(), sdk::ENABLED);
  UserVipData vip;
  vip.set_user_status(sdk::DISABLED);
  EXPECT_EQ(set_user_vip_from_grpc(vip), 4);
  vip.set_user_status(sdk::ENABLED);
  EXPECT_EQ(set_user_vip_from_grpc(vip), 0);

  const auto wifi = get_wifi_parameters_to_grpc(header(), {"net", "secret-pass"}).data();
  EXPECT_EQ(wifi.wifi_ssid(), "net");
  EXPECT_EQ(wifi.wifi_password(), "secret-pass");
  EXPECT_EQ(make_set_commands_default_reply(header()).data().status(), sdk::CMD_EXECUTION_SUCCESSFUL);
}

TEST(SelvantoNgReplies, AlarmConfigurationRequest) {
  const std::string cpu_alarm = first_alarm_of_group(0);
  const std::string rc_alarm = first_alarm_of_group(1);
  SetAlarmConfigurationRequest request;
  auto* settings = request.mutable_params()->mutable_alarm_settings();
  (*settings->mutable_cpu())[cpu_alarm] = sdk::DISABLED;
  (*settings->mutable_cpu())[rc_alarm] = sdk::ENABLED;  // the RC's alarm in the CPU map: left alone
  const AlarmStates states = set_alarm_configuration_from_grpc(request);
  const auto cpu_id = sdk::selvanto_ng::alarm_id_of_name(cpu_alarm);
  EXPECT_EQ(states.cpu[cpu_id & 0xFF].present, 1);
  EXPECT_EQ(states.cpu[cpu_id & 0xFF].state, 0);
  for (const auto& state : states.rc) EXPECT_EQ(state.present, 0);

  (*settings->mutable_rc())[rc_alarm] = sdk::UNKNOWN_ENABLED_DISABLED;
  EXPECT_EQ(reason_of([&] { set_alarm_configuration_from_grpc(request); }), Reason::NOT_FOUND_PARAMS_EVENTS);
  SetAlarmConfigurationRequest unknown;
  (*unknown.mutable_params()->mutable_alarm_settings()->mutable_cpu())["NO_SUCH_ALARM"] = sdk::ENABLED;
  EXPECT_EQ(reason_of([&] { set_alarm_configuration_from_grpc(unknown); }), Reason::UNKNOWN_ALARM_NAME);
}
