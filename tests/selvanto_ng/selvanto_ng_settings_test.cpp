// The request forms as DLMS settings: the config form's mapping by unit,
// its refusals before any byte is sent, the info form's CPU without the
// gateway, and the HHU switch with its fixed identification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/selvanto_ng/selvanto_ng_service.h"
#include "dlms/dlms_exception.h"
#include "selvanto_ng/commands/get_date_time.pb.h"
#include "services/selvanto_ng/selvanto_ng_road.h"

namespace {

using tvx::selvanto_ng::chosen_form;
using tvx::selvanto_ng::GetDateTimeRequest;
using tvx::selvanto_ng::SelvantoNgRequest;
using Kind = tvx::selvanto_ng::SelvantoNgTargetKind;

SelvantoNgRequest::ProtocolParams lls_params() {
  SelvantoNgRequest::ProtocolParams params;
  params.set_security_type(tvx::dlms::LLS);
  params.set_key_format(tvx::dlms::HEXADECIMAL);
  params.set_lls_key("3030303030303030");
  params.set_meter_number("MM0000000001");
  params.set_number_of_retries(3);
  return params;
}

TEST(SelvantoNgConfigForm, AddressingFollowsTheUnit) {
  struct Case {
    Kind kind;
    std::uint32_t mode;
    bool gateway;
    bool meter_serial;
  };
  const std::vector<Case> cases = {
      {Kind::cpu, 1, false, false}, {Kind::cs, 1, false, false}, {Kind::mm, 3, true, true}, {Kind::dr, 1, false, true}};
  tvx::PhyLayerParams phy;
  phy.set_timeout_in_seconds(5);
  for (const auto& c : cases) {
    const auto s = tvx::selvanto_ng::make_dlms_client_settings_from_protocol_params(lls_params(), c.kind, phy);
    const int kind = static_cast<int>(c.kind);
    EXPECT_EQ(s.communication_mode(), c.mode) << kind;
    EXPECT_EQ(s.gateway(), c.gateway) << kind;
    EXPECT_EQ(s.meter_serial_number().has_value(), c.meter_serial) << kind;
    EXPECT_EQ(s.authentication_mechanism(), 1) << kind;
    EXPECT_EQ(s.security_level(), 0u) << kind;
    EXPECT_TRUE(s.lls_password().has_value()) << kind;
    EXPECT_EQ(s.response_timeout(), 5) << kind;
    EXPECT_EQ(s.number_of_retries(), 3) << kind;
    EXPECT_FALSE(s.broadcast()) << kind;
  }
}

// Everything the config form cannot take is refused while the settings are
// built, so no frame goes out: unknown mechanism or key format, an empty
// HLS key, a time-out or retry count that does not fit its byte.
TEST(SelvantoNgConfigForm, RefusalsBeforeAnyByte) {
  struct Case {
    const char* name;
    void (*alter)(SelvantoNgRequest::ProtocolParams&, tvx::PhyLayerParams&);
    int dlms_code;
  };
  const std::vector<Case> cases = {
      {"no mechanism", [](auto& p, auto&) { p.set_security_type(tvx::dlms::UNKNOWN_AUTHENTICATION_MODE); }, 8},
      {"no key format", [](auto& p, auto&) { p.set_key_format(tvx::dlms::UNKNOWN_KEY_FORMAT); }, 11},
      {"empty hls keys", [](auto& p, auto&) { p.set_security_type(tvx::dlms::HLS_GMAC); }, 1},
      {"259 retries", [](auto& p, auto&) { p.set_number_of_retries(259); }, 72},
      {"300 s", [](auto&, auto& phy) { phy.set_timeout_in_seconds(300); }, 72},
      {"negative time-out", [](auto&, auto& phy) { phy.set_timeout_in_seconds(-1); }, 72},
  };
  for (const auto& c : cases) {
    auto params = lls_params();
    tvx::PhyLayerParams phy;
    c.alter(params, phy);
    GetDateTimeRequest request;
    *request.mutable_config()->mutable_protocol_params() = params;
    *request.mutable_config()->mutable_phy() = phy;
    try {
      tvx::selvanto_ng::selvanto_ng_dlms_settings(chosen_form(request), Kind::mm);
      ADD_FAILURE() << c.name;
    } catch (const std::exception&) {
      const auto outcome = tvx::selvanto_ng::classify_selvanto_ng(std::current_exception());
      EXPECT_STREQ(outcome.code_field, "std.dlms_exception.result") << c.name;
      EXPECT_EQ(outcome.code, c.dlms_code) << c.name;
    }
  }
}

TEST(SelvantoNgForms, InfoWinsAndTheCpuIsNeverBehindTheGateway) {
  GetDateTimeRequest request;
  auto* info = request.mutable_info()->mutable_dlms_settings();
  info->set_security_level(tvx::dlms::NONE);
  info->set_authentication_mode(tvx::dlms::PUBLIC);
  info->set_communication_mode(tvx::dlms::HDLC_ONLY);
  info->set_key_format(tvx::dlms::HEXADECIMAL);
  info->set_dlms_communication_type(tvx::dlms::DLMS_GATEWAY);
  info->set_dlms_meter_serial_number("MM0000000001");
  info->set_serie_number("1");
  request.mutable_info()->mutable_hhu_settings()->set_is_enabled(false);
  request.mutable_info()->mutable_hhu_settings()->set_id("9999999999");
  request.mutable_config()->mutable_hhu_settings()->set_is_enabled(true);

  const auto form = chosen_form(request);
  ASSERT_NE(form.info, nullptr);
  EXPECT_FALSE(tvx::selvanto_ng::selvanto_ng_dlms_settings(form, Kind::cpu).gateway());
  EXPECT_TRUE(tvx::selvanto_ng::selvanto_ng_dlms_settings(form, Kind::mm).gateway());
  EXPECT_FALSE(tvx::selvanto_ng::selvanto_ng_hhu_settings(form).enabled);  // config's switch is not read

  request.mutable_info()->mutable_hhu_settings()->set_is_enabled(true);
  const auto hhu = tvx::selvanto_ng::selvanto_ng_hhu_settings(chosen_form(request));
  EXPECT_TRUE(hhu.enabled);
  EXPECT_EQ(hhu.id, "0000000000");

  GetDateTimeRequest empty_info;
  empty_info.mutable_info();
  EXPECT_NE(chosen_form(empty_info).info, nullptr);
  EXPECT_NE(chosen_form(GetDateTimeRequest()).config, nullptr);
}

TEST(SelvantoNgForms, TheDisplayUnitOpensAt4800Baud) {
  EXPECT_EQ(tvx::selvanto_ng::selvanto_ng_serial_defaults(Kind::dr).baudrate, 4800u);
  EXPECT_EQ(tvx::selvanto_ng::selvanto_ng_serial_defaults(Kind::cpu).baudrate, 9600u);
}

TEST(SelvantoNgHeaderTexts, WiringAndApplicationVersion) {
  EXPECT_EQ(tvx::selvanto_ng::wiring_of_model("1P2L"), 1);
  EXPECT_EQ(tvx::selvanto_ng::wiring_of_model("3P4L"), 2);
  EXPECT_EQ(tvx::selvanto_ng::wiring_of_model("Selvanto MM NG"), 0);
  EXPECT_EQ(tvx::selvanto_ng::extract_app_version("app_main: 1.4.2;boot: 3"), "1.4.2");
  EXPECT_EQ(tvx::selvanto_ng::extract_app_version("app_main: 1.4.2"), "1.4.2");
  EXPECT_EQ(tvx::selvanto_ng::extract_app_version("app_main without colon"), "");
  EXPECT_EQ(tvx::selvanto_ng::extract_app_version("app_m"), "");
}

}  // namespace
