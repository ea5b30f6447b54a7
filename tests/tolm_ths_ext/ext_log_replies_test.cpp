// The log replies: the call's header texts, every field from its record
// field, and the enum copy that turns an unknown number into 0.
#include "services/tolm_ths_ext/ext_log_replies.h"

#include <gtest/gtest.h>

#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"
#include "services/tolm_ths_ext/ext_log_requests.h"

namespace {

using namespace tvx::tolm_ths::ext;
namespace pb = tvx::ext;

Header header() {
  Header h;
  h.meter_number = "12345678";
  h.date = "06/05/2024";
  h.time = "12:34:56";
  h.model = "0A1B";
  h.version = "0107";
  h.reader = "12a3";
  return h;
}

TEST(ExtLogReplies, HeaderTextsAndDataAlwaysPresent) {
  const auto reply = make_ext_alarms_log_reply(header(), Cmd98AD02{});
  ASSERT_EQ(reply.resp_case(), pb::TolmThsExtAlarmsLogReply::kData);
  const auto& h = reply.data().header();
  EXPECT_EQ(h.meter_number(), "12345678");
  EXPECT_EQ(h.date(), "06/05/2024");
  EXPECT_EQ(h.time(), "12:34:56");
  EXPECT_EQ(h.model(), "0A1B");
  EXPECT_EQ(h.version(), "0107");
  EXPECT_EQ(h.reader(), "12a3");
  EXPECT_TRUE(reply.data().has_alarms_log());
}

TEST(ExtLogReplies, UnknownEnumerationNumbersBecomeZero) {
  Cmd98AD03 display;
  display.quadrant = 7;
  display.test_mode = 3;
  display.analysis_mode = 2;
  display.magnitude = 23;
  display.indicators[35] = 2;  // minutes
  display.indicators[36] = 1;  // hours
  const auto d = make_ext_display_log_reply(header(), display).data().display_log();
  EXPECT_EQ(d.quadrant(), pb::UNKNOWN_DISPLAY_QUADRANT_VALUE);
  EXPECT_EQ(d.test_mode(), pb::UNKNONWN_STANDARD_ENABLED_DISABLED_VALUE);
  EXPECT_EQ(d.analysis_mode(), pb::DISABLED);
  EXPECT_EQ(d.magnitude(), pb::DISPLAY_MAGNITUDE_ALL_UNITS);
  EXPECT_EQ(d.minutes(), pb::DISABLED);
  EXPECT_EQ(d.hours(), pb::ENABLED);
  EXPECT_EQ(d.l1(), pb::UNKNONWN_STANDARD_ENABLED_DISABLED_VALUE);

  Cmd98AD04 status;
  status.bootloader_response_to_application = 11;
  status.transfer_status = 9;
  const auto s = make_ext_firmware_update_status_reply(header(), status).data().firmware_update_status();
  EXPECT_EQ(s.bootloader_response_to_application(), pb::BOOTLOADER_INTERNAL_ERROR);
  EXPECT_EQ(s.transfer_status(), pb::UNKNONWN_IMAGE_TRANSFER_STATUS_VALUE);
}

TEST(ExtLogReplies, ErrorLogAndGlobalResetEntry) {
  Cmd98AD01 errors;
  errors.entries[32] = {"07", "300", "02"};
  const auto e = make_ext_error_log_reply(header(), errors).data();
  ASSERT_EQ(e.error_log_size(), 33);
  EXPECT_EQ(e.error_log(32).linenum(), "300");

  Cmd9895 resets;
  resets.selector = 2;
  resets.log.is_valid = 2;
  resets.log.dmcr = "0000000001";
  const auto r = make_ext_global_reset_log_read_reply(header(), resets).data().global_reset_log_read();
  EXPECT_EQ(r.selector(), pb::NEXT);
  EXPECT_EQ(r.log().is_valid(), pb::DISABLED);
  EXPECT_EQ(r.log().dmcr(), "0000000001");
}

TEST(ExtLogRequests, InmetroParametersPositionFirstThenType) {
  pb::TolmThsExtInmetroLogParams params;
  EXPECT_THROW(convert_inmetro_log_params(params), TolmThsExtErrorInvalidInmetroLogPositionEnumException);
  params.set_position(pb::INMETRO_LOG_POSITION_LAST);
  EXPECT_THROW(convert_inmetro_log_params(params), TolmThsExtErrorInvalidInmetroLogTypeEnumException);
  params.set_type(static_cast<pb::InmetroLogTypeProto>(3));
  EXPECT_THROW(convert_inmetro_log_params(params), TolmThsExtErrorInvalidInmetroLogTypeEnumException);
  params.set_type(pb::FIRMWARE_MODIFICATION);
  const auto ctx = convert_inmetro_log_params(params);
  EXPECT_EQ(ctx.position, 4);
  EXPECT_EQ(ctx.type, 2);
}

}  // namespace
