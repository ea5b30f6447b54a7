// The coded values in their three forms.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "controller/tolm_ths/tolm_ths_code_tables.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "tolm_ths/set_reactive_taxes.pb.h"

namespace {

using namespace tvx::tolm_ths;

TEST(TolmThsCodeTables, DisplayCodes) {
  for (const int bad : {0, 145, -1}) {
    EXPECT_THROW(from_proto_display_code(bad), TolmThsErrorInvalidDisplayCodeException) << bad;
  }
  EXPECT_EQ(from_proto_display_code(77), 77);
  EXPECT_EQ(display_code_to_proto(144), 144);
  EXPECT_EQ(display_code_to_proto(145), 0);
  EXPECT_EQ(display_code_text(77), "888.888.888");
  EXPECT_EQ(display_code_text(10), "PU");
  EXPECT_EQ(display_code_text(88), "103");
  EXPECT_EQ(display_code_text(89), "99");
  EXPECT_EQ(display_code_text(1), "1");
  EXPECT_EQ(display_code_text(0), "-");
  EXPECT_EQ(display_code_name(1), "_1_DATE_DD_MM_YY");
  EXPECT_EQ(display_code_name(0), "UNKNOWN_DISPLAY_CODE");
  EXPECT_EQ(display_code_from_name("_1_DATE_DD_MM_YY"), 1);
  EXPECT_EQ(display_code_from_name("_1_date_dd_mm_yy"), 0);
  EXPECT_EQ(display_code_from_name("UNKNOWN_DISPLAY_CODE"), 0);
  // Every screen's name reads back, and its text is unique.
  std::set<std::string> texts;
  for (int value = 1; value <= 144; ++value) {
    EXPECT_EQ(display_code_from_name(display_code_name(value)), value);
    EXPECT_TRUE(texts.insert(display_code_text(value)).second) << value;
  }
}

TEST(TolmThsCodeTables, ChannelMagnitudes) {
  EXPECT_EQ(magnitude_from_code(0x99), 30);
  EXPECT_EQ(magnitude_from_code(0x00), 1);
  EXPECT_THROW(magnitude_from_code(0x03), TolmThsErrorInvalidMagnitudesEnumValueFieldException);
  EXPECT_EQ(from_proto_magnitude(8), 0x10);
  EXPECT_THROW(from_proto_magnitude(0), TolmThsErrorInvalidMagnitudesEnumValueFieldException);
  EXPECT_THROW(from_proto_magnitude(31), TolmThsErrorInvalidMagnitudesEnumValueFieldException);
  EXPECT_EQ(magnitude_name(1), "_00_UNDEFINED");
  EXPECT_EQ(magnitude_name(0), "UNKNOWN_ENUM_VALUE");
  EXPECT_EQ(magnitude_from_name("_00_UNDEFINED_MAGNITUDE"), 0);
  EXPECT_EQ(magnitude_from_name("_07_UNDEFINED"), 5);
  EXPECT_EQ(magnitude_name(std::numeric_limits<std::int32_t>::min()),
            "TolmMagnitudesOfChannelProto_INT_MIN_SENTINEL_DO_NOT_USE_");
  for (int value = 1; value <= 30; ++value) {
    EXPECT_EQ(magnitude_from_code(from_proto_magnitude(value)), value);
    EXPECT_EQ(magnitude_from_name(magnitude_name(value)), value);
  }
}

TEST(TolmThsCodeTables, IntervalsAndStates) {
  EXPECT_EQ(from_proto_mass_memory_interval(1), 0);
  EXPECT_EQ(from_proto_mass_memory_interval(7), 6);
  EXPECT_THROW(from_proto_mass_memory_interval(0), TolmThsErrorInvalidMassMemoryIntervalEnumException);
  EXPECT_THROW(from_proto_mass_memory_interval(8), TolmThsErrorInvalidMassMemoryIntervalEnumException);
  EXPECT_EQ(reactive_interval_to_proto(3), 3);
  EXPECT_THROW(reactive_interval_to_proto(4), TolmThsErrorInvalidEnumValueReactiveIntervalException);
  EXPECT_EQ(reactive_interval_name(3), "_120_MINUTES");
  EXPECT_EQ(reactive_interval_name(9), "UNKNOWN_REACTIVE_INTERNAL_VALUE");
  EXPECT_EQ(reactive_interval_from_name("_120_MINUTES"), 3);
  EXPECT_EQ(reactive_interval_from_name("UNKNOWN_REACTIVE_INTERNAL_VALUE"), 0);
  EXPECT_EQ(standardized_stage_to_proto(0), 1);
  EXPECT_EQ(standardized_stage_to_proto(13), 14);
  EXPECT_EQ(standardized_stage_to_proto(14), 0);
  EXPECT_EQ(firmware_update_state_to_proto(0), 10);
  EXPECT_EQ(firmware_update_state_to_proto(9), 9);
  EXPECT_EQ(firmware_failure_reason_to_proto(0), 0);
  EXPECT_EQ(firmware_failure_reason_to_proto(8), 8);
  tvx::ReactiveReferencePowerFactorOut out;
  set_reference_power_factor_out(out, "0.92", "0.95");
  EXPECT_EQ(out.inductive(), "0.92");
  EXPECT_EQ(out.capacitive(), "0.95");
}

}  // namespace
