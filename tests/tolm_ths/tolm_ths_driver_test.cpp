// The pieces of the driver and the reply composition that need no meter:
// the firmware group of the version bytes, the reader text, and the
// parameter reply of a record that holds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/tolm_ths/tolm_ths_service.h"
#include "services/tolm_ths/tolm_ths_replies.h"

namespace {

using namespace tvx::tolm_ths;

TEST(TolmThsDriver, FirmwareGroupOfTheVersionBytes) {
  struct Row {
    const char* major;
    const char* minor;
    FirmwareGroup group;
  };
  const std::vector<Row> rows = {{"01", "06", kFirmwareV1_6},  {"01", "07", kFirmwareV1_7},
                                 {"01", "09", kFirmwareV1_X},  {"01", "0A", kFirmwareV1_X},
                                 {"02", "07", kFirmwareOther}, {"00", "06", kFirmwareOther}};
  for (const Row& r : rows) {
    EXPECT_EQ(firmware_group(r.major, r.minor), r.group) << r.major << r.minor;
  }
}

TEST(TolmThsDriver, ReaderTextDropsEachBytesLeadingZero) {
  EXPECT_EQ(reader_text({0x01, 0x2A, 0x03}), "12a3");
  EXPECT_EQ(reader_text({0x00, 0x00, 0x05}), "005");
  EXPECT_EQ(reader_text({0xFF, 0x10, 0x00}), "ff100");
}

// A record with empty texts and every code 0: the sub-messages are present
// though empty, and each code takes its table's value.
TEST(TolmThsReplies, EmptyRecordGivesPresentSubMessagesAndTableValues) {
  const HeaderRecord header;
  const sdk::abnt::Cmd21 block;
  const tvx::TolmCurrentParametersReply reply = make_current_parameters_reply(header, block);
  ASSERT_EQ(reply.resp_case(), tvx::TolmCurrentParametersReply::kData);
  const auto& d = reply.data();
  for (const char* name :
       {"header", "datetime_reading", "last_integrated_period", "last_invoice", "penultimate_invoice",
        "number_of_words", "demand_interval", "national_holidays", "available_channels"}) {
    const auto* f = d.GetDescriptor()->FindFieldByName(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(d.GetReflection()->HasField(d, f)) << name;
  }
  EXPECT_EQ(d.battery_state(), tvx::proto::abnt::GOOD_BATTERY);
  EXPECT_EQ(d.automatic_invoice(), tvx::proto::abnt::ENABLED);
  EXPECT_EQ(d.hours_segments_sunday_peak(), tvx::proto::abnt::YES);
  EXPECT_EQ(d.magnitudes_channel_1(), tvx::proto::abnt::ABNT_MAGNITUDE_UNDEFINED);
  EXPECT_EQ(d.composition_calc_pf_channel_1(), tvx::proto::abnt::ACTIVATED_COMPOSITION);
  EXPECT_EQ(d.synchronism_state(), tvx::proto::abnt::SYNCHRONISM_DISABLED);
  EXPECT_EQ(d.division_by_100_of_totalizers(), tvx::proto::abnt::UNDEFINED_DIVISION_BY_100);
  EXPECT_EQ(d.reading_condition_reserved_time(), 0);
  EXPECT_EQ(d.tariff_execution(), 0);
  EXPECT_EQ(d.rd_manufacter(), 0);
  EXPECT_EQ(d.datetime_reading().week_day(), 0);
  EXPECT_EQ(d.available_channels().number_of_groups(), tvx::proto::abnt::UNKNOWN_NUMBER_OF_GROUPS);
}

TEST(TolmThsReplies, CodesOutsideTheirTablesGiveZero) {
  sdk::abnt::Cmd21 block;
  block.division_by_100_of_totalizers = 1;
  block.magnitudes_channel_1 = 42;
  block.available_channel_groups = 0;
  const auto d = make_current_parameters_reply(HeaderRecord(), block).data();
  EXPECT_EQ(d.division_by_100_of_totalizers(), 0);
  EXPECT_EQ(d.magnitudes_channel_1(), tvx::proto::abnt::UNKNOWN_ABNT_MAGNITUDE_VALUE);
  EXPECT_EQ(d.available_channels().number_of_groups(), tvx::proto::abnt::UNKNOWN_NUMBER_OF_GROUPS);
}

// The mass-memory data takes the inductive power factor alone and names
// three fields otherwise; the previous parameters are the current ones'.
TEST(TolmThsReplies, MassMemoryAndPreviousForms) {
  HeaderRecord header;
  header.meter_number = "87654321";
  header.reader = "12a3";
  sdk::abnt::Cmd51 mass;
  mass.reference_power_factor_inductive = "0.92";
  mass.reference_power_factor_capacitive = "0.95";
  mass.last_integrated_period.date = "06/05/2024";
  mass.number_of_words_current.text = "001234";
  const auto m = make_parameters_with_mass_memory_reply(header, mass).data();
  EXPECT_EQ(m.reference_power_factor(), "0.92");
  EXPECT_EQ(m.last_mass_memory_interval().date(), "06/05/2024");
  EXPECT_EQ(m.number_of_words_mass_memory().current(), "001234");
  EXPECT_EQ(m.header().meter_number(), "87654321");
  EXPECT_EQ(m.header().reader(), "12a3");

  sdk::abnt::Cmd21 current;
  current.date = "06/05/2024";
  current.reference_power_factor_capacitive = "0.95";
  sdk::abnt::Cmd22 previous;
  static_cast<sdk::abnt::Cmd20&>(previous) = current;
  const std::string a = make_current_parameters_reply(header, current).data().SerializeAsString();
  const std::string b = make_previous_parameters_reply(header, previous).data().SerializeAsString();
  EXPECT_EQ(a, b);
}

}  // namespace
