#include <gtest/gtest.h>

#include <fmt/format.h>

#include "dlms/activity_calendar_records.h"
#include "dlms/dlms_exception.h"
#include "dlms/serializer.h"
#include "dlms/stack_constants.h"
#include "dlms/type_table.h"
#include "phy/phy_serial_config.h"
#include "utils/utils_exceptions.h"

namespace {
using namespace sdk::dlms;

TEST(TypeTable, LookupAndComparison) {
  EXPECT_EQ(dlms_type_info(9).type_id, DlmsDataTypeId::OCTET_STRING);
  EXPECT_EQ(dlms_type_info(27).type_id, DlmsDataTypeId::TIME);
  for (uint32_t tag : {0u, 19u, 256u}) {
    try {
      dlms_type_info(tag);
      ADD_FAILURE() << tag;
    } catch (const DlmsException& e) {
      EXPECT_EQ(e.code(), 7);
    }
  }
  EXPECT_FALSE(dlms_type_info(9) != dlms_type_row(DlmsDataTypeId::OCTET_STRING_12));
  EXPECT_TRUE(dlms_type_row(DlmsDataTypeId::INT8) != dlms_type_row(DlmsDataTypeId::UINT8));
}

TEST(ActivityCalendarRecords, SeasonStartHasNoWeekdayAndDayIdsFitAByte) {
  classes::CosemDateTime start;
  start.day_of_week = 3;
  classes::SeasonProfile season("S1", start, "W1");
  EXPECT_EQ(season.season_start().day_of_week, 0xFF);
  classes::WeekProfile week("W1", 1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(week.sunday(), 7);
  EXPECT_THROW(classes::WeekProfile("W", 256, 1, 1, 1, 1, 1, 1), DLMSErrorInvalidArgumentException);
  classes::DayProfile day(1, {classes::DayProfileAction(0x0000060A, {0, 0, 10, 0, 100, 255}, 1)});
  EXPECT_EQ(day.day_schedule().at(0).script_selector(), 1);
}

TEST(StackText, ConstantsAndDivisorFormats) {
  EXPECT_EQ(sdk::stack_text::kProtocolDlmsCosem, "DLMS/COSEM");
  EXPECT_EQ(sdk::stack_text::kProtocolJvd, "JVD 822");
  EXPECT_EQ(fmt::format(fmt::runtime(sdk::stack_text::format_for_divisor(100)), 12345 / 100.0), "123.45");
  EXPECT_EQ(fmt::format(fmt::runtime(sdk::stack_text::format_for_divisor(3600)), 12345 / 3600.0), "3.4292");
  EXPECT_EQ(sdk::stack_text::load_profile_command_map().at(2), 0x52);
  EXPECT_THROW(sdk::stack_text::load_profile_command_map().at(3), std::out_of_range);
}

TEST(DefaultObjects, IdentityConverterAndEmptyWriter) {
  EXPECT_EQ(kIdentityTextConverter(""), "");
  EXPECT_EQ(kIdentityTextConverter("1.0.1.8.0.255"), "1.0.1.8.0.255");
  uint8_t storage[4];
  DlmsSerializer s(storage, 4);
  kEmptyPayloadWriter(s);
  EXPECT_EQ(s.position(), 0u);
}

// The transports' serial settings record serves as the stack's record.
TEST(SerialSettings, DefaultsModeEChainAndIndependentCopies) {
  sdk::phy::PhySerialConfig config;
  EXPECT_EQ(config.baudrate, 9600u);
  EXPECT_EQ(config.bytesize, 3);
  EXPECT_EQ(config.timeout.inter_byte_timeout, 4294967295u);
  EXPECT_EQ(config.second_timeout.read_timeout_constant, 1000u);
  sdk::phy::PhyTimeout mode_e{125, 2000, 0, 125, 0};
  config.set_baudrate(300).set_bytesize(2).set_parity(2).set_timeout(mode_e).set_second_timeout(mode_e);
  EXPECT_EQ(config.baudrate, 300u);
  EXPECT_EQ(config.stopbits, 0);
  sdk::phy::PhySerialConfig copy = config;
  copy.port_name = "/dev/ttyUSB0";
  copy.timeout.read_timeout_constant = 1;
  EXPECT_TRUE(config.port_name.empty());
  EXPECT_EQ(config.timeout, mode_e);
}

}  // namespace
