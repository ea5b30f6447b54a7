// The kit's schema-free fillers against the families' generated messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/dlms_kit/change_log_records.h"
#include "jvx_330/commands/get_permanent_change_log.pb.h"
#include "tolm_ng/commands/get_permanent_change_log.pb.h"

namespace {

using namespace tvx::dlms_kit;

const std::string kCaptured = "07E80C19030A1E00FF800000";  // 25/12/2024 10:30:00

TEST(ChangeLogEntryMessages, BothFamiliesGetTheirEnumNumbers) {
  const auto reset = decode_change_log_row({kCaptured,
                                            "00010100908000FF02"
                                            "0000002A01"
                                            "13"},
                                           ChangeLogVersion::V1, kJvx330ChangeLogTexts);
  tvx::jvx_330::Jvx330PermanentChangeLogDataProto jvx;
  fill_permanent_change_log_entry(reset, kJvx330ChangeLogTexts, &jvx);
  EXPECT_EQ(jvx.date_time(), "25/12/2024 10:30:00");
  EXPECT_EQ(jvx.user(), "0000002A");
  EXPECT_EQ(static_cast<int>(jvx.type()), 3);           // new value
  EXPECT_EQ(static_cast<int>(jvx.command_name()), 14);  // reset of the quality registers
  ASSERT_EQ(jvx.command_infos_size(), 1);
  EXPECT_EQ(static_cast<int>(jvx.command_infos(0).command_info_name()), 101);
  EXPECT_EQ(jvx.command_infos(0).command_info(), "RESET_ALL");

  // The old firmware version (item 123) has a name in one family's enum only.
  const auto firmware = decode_change_log_row({kCaptured,
                                               "001200002C0000FF02"
                                               "0000002A00"
                                               "312E30322E33"},
                                              ChangeLogVersion::V2, kTolmNgChangeLogTexts);
  tvx::tolm_ng::TolmNgPermanentChangeLogDataProto tolm;
  fill_permanent_change_log_entry(firmware, kTolmNgChangeLogTexts, &tolm);
  EXPECT_EQ(static_cast<int>(tolm.type()), 2);  // old value
  EXPECT_EQ(static_cast<int>(tolm.command_name()), 12);
  ASSERT_EQ(tolm.command_infos_size(), 1);
  EXPECT_EQ(static_cast<int>(tolm.command_infos(0).command_info_name()), 121);
  EXPECT_EQ(tolm.command_infos(0).command_info(), "1.02.3");
  EXPECT_EQ(permanent_log_item_to_proto(123, kJvx330ChangeLogTexts), 0);
  EXPECT_EQ(permanent_log_item_to_proto(102, kTolmNgChangeLogTexts), 0);
  EXPECT_EQ(permanent_log_item_to_proto(124, kTolmNgChangeLogTexts), 0);
  EXPECT_EQ(permanent_log_type_to_proto(3), 0);
}

}  // namespace
