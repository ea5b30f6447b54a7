// Reply and request converters of the billing, display and channel readings,
// and the family's fixed tables.
#include <gtest/gtest.h>

#include "controller/mirath_ng_plus/code_maps.h"
#include "controller/mirath_ng_plus/settings_replies.h"
#include "controller/mirath_ng_plus/static_tables.h"

namespace tvx::mirath_ng_plus {
namespace {

const MeterIdentificationStrings kTexts{"12345678", "06/05/2024", "10:20:30", "7023", "0201", "125ab"};

TEST(MirathNgPlusConverters, BillingBothWays) {
  const auto unknown = convert_billing_parameters_reply(kTexts, {3, 5, 7}).data();
  EXPECT_EQ(unknown.infos().state(), 0);
  EXPECT_EQ(unknown.infos().day(), 5);
  EXPECT_EQ(unknown.header().reader(), "125ab");
  EXPECT_EQ(convert_billing_parameters_reply(kTexts, {1, 28, 23}).data().infos().state(), 1);
  EXPECT_EQ(convert_billing_parameters_reply(kTexts, {0, 28, 23}).data().infos().state(), 2);

  SetBillingParametersRequest request;
  request.mutable_params()->set_day(300);
  const BillingParameters refused = billing_parameters_from_request(request);
  EXPECT_EQ(refused.state, 3) << "an unknown state is kept for the setting to refuse";
  EXPECT_EQ(refused.day, 44) << "low 8 bits";
  request.mutable_params()->set_state(sdk::DISABLED);
  EXPECT_EQ(billing_parameters_from_request(request).state, 0);
}

TEST(MirathNgPlusConverters, DisplayPartFollowsTheModel) {
  DisplayParameters display;
  display.model_7021 = {0, 1, 1, false};
  display.model_7023.numbers_of_integer_digits_for_demand = 0;
  display.display_codes_selected = {0, 95, 96};
  const auto v7021 = convert_display_parameters_v2_reply(kTexts, display, kModel7021).data().infos();
  EXPECT_TRUE(v7021.has_display_parameters_7021());
  EXPECT_FALSE(v7021.has_display_parameters_7023());
  EXPECT_EQ(v7021.display_parameters_7021().low_battery_indication(), 1);
  EXPECT_EQ(v7021.display_parameters_7021().integer_digits(), SIX_DIGITS);
  EXPECT_EQ(std::vector<int>(v7021.display_codes_selected().begin(), v7021.display_codes_selected().end()),
            (std::vector<int>{1, 96, 0}));
  const auto generic = convert_display_parameters_v2_reply(kTexts, display, kModelUnknown).data().infos();
  ASSERT_TRUE(generic.has_display_parameters_7023());
  EXPECT_TRUE(generic.display_parameters_7023().has_numbers_of_integer_digits_for_demand());
  EXPECT_TRUE(generic.display_parameters_7023().has_numbers_of_decimal_digits_for_demand());
}

TEST(MirathNgPlusConverters, DisplayRequestKeepsOrderAndMarksUnknowns) {
  DisplayParametersData params;
  for (int code : {1, 0, 96, 97}) params.add_display_codes_selected(static_cast<DisplayCodesProto>(code));
  params.mutable_display_parameters_7023()->set_center_displays(tvx::proto::abnt::UNKNOWN_ENABLED_DISABLED_VALUE);
  params.mutable_display_parameters_7021()->set_low_battery_indication(tvx::proto::abnt::ENABLED);
  const DisplayParameters display = display_parameters_from_request(params);
  EXPECT_EQ(display.selected_display_codes(), (std::vector<std::int32_t>{0, 97, 95, 97}));
  EXPECT_EQ(display.model_7023.center_displays, 3);
  EXPECT_TRUE(display.model_7023.present);
  EXPECT_EQ(display.model_7021.low_battery_indication, 0);
  EXPECT_EQ(display.model_7021.integer_digits, 3);
}

TEST(MirathNgPlusConverters, ChannelsStatusAndLoadProfileType) {
  MirathNgPlusMagnitudesAndConstChannels channels;
  channels.channels = {{7, 0, "000002/000001"}, {8, 42, "000001/000010"}};
  const auto data = convert_magnitudes_and_const_channels_reply(kTexts, channels).data();
  ASSERT_EQ(data.channels_info_size(), 2);
  EXPECT_EQ(data.channels_info(0).code(), 7);
  EXPECT_EQ(data.channels_info(0).magnitude(), 1);
  EXPECT_EQ(data.channels_info(0).multiplication_constant(), "K = 000002/000001");
  EXPECT_EQ(data.channels_info(1).magnitude(), 0);
  EXPECT_EQ(convert_set_default_response_reply(kTexts, 0).data().response(), CMD_SUCCESS);
  EXPECT_EQ(convert_set_default_response_reply(kTexts, 5).data().response(), CMD_FAIL);
  const std::pair<int, int> types[] = {{1, 0}, {2, 1}, {0, 2}, {3, 2}};
  for (const auto& [proto, type] : types) EXPECT_EQ(load_profile_type_from_proto(proto), type);
}

TEST(MirathNgPlusTables, FixedRows) {
  const std::pair<int, int> outputs[] = {{0, 1},   {12, 13}, {13, 31}, {14, 14}, {16, 30}, {17, 16},
                                         {30, 29}, {31, 32}, {54, 55}, {55, 0},  {-1, 0}};
  for (const auto& [kind, proto] : outputs) EXPECT_EQ(user_output_type_to_proto(kind), proto) << kind;
  const std::pair<int, int> units[] = {{0, 16},  {1, 7},   {13, 7},  {2, 28}, {24, 37},
                                       {35, 11}, {40, 11}, {41, 16}, {42, 16}};
  for (const auto& [magnitude, unit] : units) EXPECT_EQ(magnitude_unit(magnitude), unit) << magnitude;
  EXPECT_EQ(kParameterFileCommands.front(), "SetDate");
  EXPECT_EQ(kParameterFileCommands.back(), "SetTime");
  EXPECT_EQ(kParameterFileKeys.front(), "2_segments_schedules_condition");
  EXPECT_EQ(kParameterFileKeys.back(), "year");
  EXPECT_TRUE(std::is_sorted(kParameterFileKeys.begin(), kParameterFileKeys.end())) << "byte order";
  EXPECT_EQ(enabled_disabled_to_proto(1), 1);
  EXPECT_EQ(enabled_disabled_to_proto(0), 2);
  EXPECT_EQ(display_7021_flag_from_proto(0), 2);
  EXPECT_EQ(display_7023_flag_to_proto(1), 1);
}

}  // namespace
}  // namespace tvx::mirath_ng_plus
