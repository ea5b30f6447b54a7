// The permanent change-log decoder: keys to kinds, each kind's texts, the
// family texts, and records cut short.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controller/dlms_kit/change_log_records.h"
#include "dlms/dlms_exception.h"
#include "utils/utils_exceptions.h"

namespace {

using namespace tvx::dlms_kit;
using Items = std::vector<std::pair<std::int32_t, std::string>>;

constexpr const char* kUserNew = "0000002A01";  // user 0000002A, new value
constexpr const char* kUserOld = "0000002A00";

PermanentLogContext decode(const std::string& key, const std::string& payload,
                           ChangeLogVersion version = ChangeLogVersion::V1,
                           const ChangeLogTexts& texts = kJvx330ChangeLogTexts) {
  return *make_permanent_log_record(key, payload, version, texts);
}

Items items_of(const PermanentLogContext& record) {
  Items items;
  for (const auto& item : record.items) items.emplace_back(item.id, item.text);
  return items;
}

Items items_of(const std::string& key, const std::string& payload, ChangeLogVersion version = ChangeLogVersion::V1,
               const ChangeLogTexts& texts = kJvx330ChangeLogTexts) {
  return items_of(decode(key, payload, version, texts));
}

const std::string kResetQuality = "00010100908000FF02";
const std::string kDemandCycle = "00050100010400FF08";
const std::string kDateTime = "00080000010000FF02";
const std::string kActivateCalendar = "001400000D0000FF0A";
const std::string kDstEntry = "00080000010000FF05";
const std::string kDstExit = "00080000010000FF06";
const std::string kDrpDrc = "00010000603701FF02";
const std::string kEnergyMode = "000101001F805DFF02";
const std::string kFirmware = "001200002C0000FF02";
const std::string kPasswordExpiration = "000100006001B2FF02";
const std::string kVoltageInterruption = "000101000CC500FF02";
const std::string kHolidays = "000B00000B0001FF02";
const std::string kWeekly = "001400000D0000FF08";
const std::string kSeason = "001400000D0000FF07";
const std::string kDaily = "001400000D0000FF09";
const std::string kReactiveBilling = "000100006002B0FF02";
const std::string kUserOutput = "000100006001EBFF02";

TEST(ChangeLogKeys, EachKeyPicksItsKindInEachSet) {
  struct Case {
    std::string key;
    const char* v1;
    const char* v2;
  };
  const Case cases[] = {
      {kActivateCalendar, "ActivatePassiveCalendarTimeLog", "ActivatePassiveCalendarTimeLogV2"},
      {kDrpDrc, "DrpDrcConfigurationLog", "DrpDrcConfigurationLogV2"},
      {kHolidays, "HolidaysLog", "HolidaysLogV2"},
      {kDaily, "DailyTableLog", "DailyTableLogV2"},
      {kWeekly, "WeeklyTableLog", "WeeklyTableLog"},
      {"00010000CA0800FF02", "FactoryMode", "FactoryMode"},
      {"000100000FCC00FF02", "FactoryMode", "FactoryMode"},
      {"000101008B8000FF02", "ClearAll", "ClearAll"},
      {"000101000FEE00FF02", "ClearAll", "ClearAll"},
      {"00030100858200FF02", "BillingResetLockoutTimeLog", "BillingResetLockoutTimeLog"},
      {kUserOutput, "UnknownLog", "UserOutputTypeLog"},    // known to the second set only
      {"001400000d0000ff0a", "UnknownLog", "UnknownLog"},  // keys are compared as exact text
      {"", "UnknownLog", "UnknownLog"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(permanent_log_kind_name(c.key, ChangeLogVersion::V1), c.v1) << c.key;
    EXPECT_EQ(permanent_log_kind_name(c.key, ChangeLogVersion::V2), c.v2) << c.key;
  }

  // The unknown kind keeps nothing of its payload, whatever it holds.
  const auto unknown = decode(kUserOutput, "zz", ChangeLogVersion::V1);
  EXPECT_EQ(unknown.user, "");
  EXPECT_EQ(unknown.type, 0);
  EXPECT_EQ(unknown.command, 0);
  EXPECT_TRUE(unknown.items.empty());
}

TEST(ChangeLogRecords, CommonHeadAndRecordsCutShort) {
  const auto record = decode(kResetQuality, std::string(kUserNew) + "13");
  EXPECT_EQ(record.user, "0000002A");
  EXPECT_EQ(record.type, 2);
  EXPECT_EQ(record.command, 13);
  EXPECT_EQ(items_of(record), (Items{{103, "RESET_ALL"}}));
  EXPECT_EQ(decode(kResetQuality, std::string(kUserOld) + "04").type, 1);
  EXPECT_EQ(items_of(kResetQuality, std::string(kUserOld) + "04"),
            (Items{{103, "UNKNOWN_RESET_POWER_QUALITY_READINGS_OPTIONS"}}));
  for (const char* flag : {"02", "FF"}) EXPECT_EQ(decode(kResetQuality, "0000002A" + std::string(flag) + "01").type, 2);

  // Positions are checked before they are read: a start beyond the payload,
  // an empty field and a character that is no hex digit all refuse the record.
  EXPECT_THROW(decode(kResetQuality, ""), std::out_of_range);
  EXPECT_THROW(decode(kResetQuality, "0000002A1"), std::out_of_range);  // one-digit flag, value beyond
  EXPECT_THROW(decode(kResetQuality, "0000002A01"), std::exception);    // empty value
  EXPECT_THROW(decode(kResetQuality, "0000002A01G1"), sdk::utils::InvalidStringHexadecimalArgument);
  EXPECT_EQ(items_of("000101008B8000FF02", kUserNew), (Items{{67, "CLEAR ALL REGISTERS"}}));
  EXPECT_THROW(decode("000101008B8000FF02", "0000002A0"), std::out_of_range);
  EXPECT_EQ(items_of("004000002B0000FF02", "0000002A0"), (Items{{55, "AK/EK MODIFY"}}));  // reads nothing more
}

TEST(ChangeLogRecords, SingleValueKinds) {
  struct Case {
    std::string key;
    std::string value;
    Items want;
    ChangeLogVersion version = ChangeLogVersion::V1;
  };
  const Case cases[] = {
      {kDemandCycle, "00000384", {{52, "15"}}},
      {kDemandCycle, "0000012C", {{52, " 5"}}},
      {kDemandCycle, "00000384", {{52, "15"}, {53, "MINUTE"}}, ChangeLogVersion::V2},
      {"00030100858200FF02", "0E10", {{4, "60 SECOND"}}},
      {"00010100888011FF02", "01", {{5, "MWh"}}},
      {"00010100888011FF02", "02", {{5, "kWh"}}},
      {"00080000010000FF08", "01", {{6, "ENABLED"}}},
      {"00080000010000FF08", "07", {{6, "UNKNOWN_ENABLED_DISABLED"}}},
      {"0001010088800DFF02", "01", {{66, "MWh"}}},
      {"0001010088800DFF02", "1", {{66, "KWh"}}},
      {"000100006002EEFF02", "00", {{45, "SECUNDARY"}}},
      {"000100006002EEFF02", "02", {{45, "UNKNOWN"}}},
      {"00010000CA0800FF02", "F001", {{81, "ENABLED"}}},
      {"00010000CA0800FF02", "f001", {{81, "UNKNOWN_STATUS"}}},
      {"000F00002B0000FF07", "a1", {{68, "a1"}}},
      {"00050100010400FF09", "0012", {{54, "12"}}},  // decimal digits
      {"00010100000402FF02", "000003E8", {{41, "1000"}}},
      {"00010100000406FF02", "00000010", {{44, "16"}}},
      {kUserOutput, "05", {{121, "MAGNITUDES DELTA"}}, ChangeLogVersion::V2},
      {kUserOutput, "07", {{121, "UNKNOWN_USER_OUTPUT_TYPE"}}, ChangeLogVersion::V2},
      {kFirmware, "00000100", {{65, "256"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(items_of(c.key, kUserNew + c.value, c.version), c.want) << c.key << c.value;
  EXPECT_THROW(decode("00050100010400FF09", std::string(kUserNew) + "000A"), sdk::utils::InvalidStringDecimalArgument);

  // The other family's firmware record carries the version text.
  const auto version = [](const std::string& value) {
    return items_of(kFirmware, kUserNew + value, ChangeLogVersion::V2, kTolmNgChangeLogTexts);
  };
  EXPECT_EQ(version("312E30322E33"), (Items{{123, "1.02.3"}}));
  EXPECT_EQ(version("312E30322E3"), (Items{{123, ""}}));
  EXPECT_EQ(version("312E30322EZZ"), (Items{{123, ""}}));
}

TEST(ChangeLogRecords, DatesAndTimesOfBothSets) {
  const std::string clock = "3A3B171F0C17";  // 58 s, 59 min, 23 h, 31, 12, 2023
  EXPECT_EQ(items_of(kDateTime, kUserNew + clock), (Items{{2, "31/12/2023 23:59:58"}}));
  EXPECT_EQ(items_of(kDateTime, kUserNew + clock, ChangeLogVersion::V2), (Items{{3, "31/12/2023"}, {4, "23:59:58"}}));

  const auto calendar = [](const std::string& value, ChangeLogVersion version) {
    return items_of(kActivateCalendar, kUserNew + value, version);
  };
  EXPECT_EQ(calendar("07E8030502000000", ChangeLogVersion::V1), (Items{{64, "05/03/2024 00:00:00"}}));
  EXPECT_EQ(calendar("07E8030502000000", ChangeLogVersion::V2), (Items{{63, "05/03/2024"}, {64, "00:00:00"}}));
  EXPECT_EQ(calendar("07CF030502000000", ChangeLogVersion::V1), (Items{{64, "05/03/1999 00:00:00"}}));
  EXPECT_EQ(calendar("07CF030502000000", ChangeLogVersion::V2), (Items{{63, "DD/MM/YYYY"}, {64, "00:00:00"}}));
  EXPECT_EQ(calendar("07E8041F02000000", ChangeLogVersion::V2), (Items{{63, "30/04/2024"}, {64, "00:00:00"}}));
  EXPECT_EQ(calendar("07E8030502180000", ChangeLogVersion::V2), (Items{{63, "05/03/2024"}, {64, "hh:mm:ss"}}));

  EXPECT_EQ(items_of(kDstExit, std::string(kUserNew) + "0F0A03"), (Items{{10, "15/10 - 03"}}));
  EXPECT_EQ(items_of(kDstEntry, std::string(kUserNew) + "0000021D02", ChangeLogVersion::V2),
            (Items{{7, "29/02"}, {8, "02"}}));
  EXPECT_EQ(items_of(kDstExit, std::string(kUserNew) + "0000021E02", ChangeLogVersion::V2),
            (Items{{9, "DD/MM"}, {10, "hh"}}));

  const std::string expiry = "050709030D18";  // month 13
  EXPECT_EQ(items_of(kPasswordExpiration, std::string(kUserNew) + "050709030418"), (Items{{38, "3/4/2024 9:7:5"}}));
  EXPECT_EQ(items_of(kPasswordExpiration, std::string(kUserNew) + "050709030418", ChangeLogVersion::V2),
            (Items{{39, "03/04/2024"}, {40, "09:07:05"}}));
  EXPECT_EQ(items_of(kPasswordExpiration, kUserNew + expiry, ChangeLogVersion::V2),
            (Items{{39, "DD/MM/YYYY"}, {40, "09:07:05"}}));

  // Season: begin day and month at 28, 30, hour and minute at 46, 48.
  const auto season = [](const char* day, const char* month, const char* hour) {
    return items_of(kSeason, kUserNew + std::string(18, '0') + day + month + std::string(14, '0') + hour + "1E");
  };
  EXPECT_EQ(season("1D", "02", "06"), (Items{{78, "29/02"}, {79, "06:30"}}));
  EXPECT_EQ(season("1F", "04", "06"), (Items{{78, "DD/MM"}, {79, "06:30"}}));
  EXPECT_EQ(season("01", "01", "18"), (Items{{78, "01/01"}, {79, "hh:mm"}}));
}

std::string drp_drc_payload() {
  // Enabler, period, then thirteen words low byte first: intervals 10,
  // 60, 600, 180 s, then hysteresis 0.05 V, reference 219.80 V and seven more.
  std::string words =
      "0A00"
      "3C00"
      "5802"
      "B400"
      "0500"
      "DC55";
  for (int i = 0; i < 7; ++i) words += "5A59";
  return std::string(kUserNew) + "01" + "0F" + words;
}

TEST(ChangeLogRecords, ConfigurationRecordsReadLittleEndianWords) {
  const Items v1 = items_of(kDrpDrc, drp_drc_payload());
  ASSERT_EQ(v1.size(), 15u);
  EXPECT_EQ(v1[0], (std::pair<std::int32_t, std::string>{11, "ENABLED"}));
  EXPECT_EQ(v1[1], (std::pair<std::int32_t, std::string>{12, "15"}));
  EXPECT_EQ(v1[2], (std::pair<std::int32_t, std::string>{13, "10"}));  // 0A00 is 10, not 2560
  EXPECT_EQ(v1[5], (std::pair<std::int32_t, std::string>{16, "180"}));
  EXPECT_EQ(v1[6], (std::pair<std::int32_t, std::string>{17, "0.05"}));
  EXPECT_EQ(v1[7], (std::pair<std::int32_t, std::string>{18, "219.80"}));
  EXPECT_EQ(v1[14], (std::pair<std::int32_t, std::string>{25, "228.74"}));

  const Items v2 = items_of(kDrpDrc, drp_drc_payload(), ChangeLogVersion::V2);
  ASSERT_EQ(v2.size(), 27u);
  const std::int32_t order[] = {11, 12, 13, 14, 26, 15, 27, 16, 28, 17, 29, 18, 30, 19,
                                31, 20, 32, 21, 33, 22, 34, 23, 35, 24, 36, 25, 37};
  for (std::size_t i = 0; i < v2.size(); ++i) EXPECT_EQ(v2[i].first, order[i]) << i;
  EXPECT_EQ(v2[4].second, "SECOND");
  EXPECT_EQ(v2[10].second, "V");
  // The last word cut to three characters is no number.
  EXPECT_THROW(decode(kDrpDrc, drp_drc_payload().substr(0, drp_drc_payload().size() - 1)),
               sdk::utils::InvalidStringHexadecimalArgument);

  EXPECT_EQ(items_of(kVoltageInterruption, std::string(kUserNew) + "01" + "E803" + "1C07" + "2C01"),
            (Items{{56, "ENABLED"}, {57, "10.00"}, {58, "18.20"}, {59, "300"}}));
  EXPECT_EQ(
      items_of(kVoltageInterruption, std::string(kUserNew) + "02" + "0000" + "FFFF" + "2C01", ChangeLogVersion::V2),
      (Items{{56, "UNKNOWN"}, {57, "0.00"}, {60, "V"}, {58, "655.35"}, {61, "V"}, {59, "300"}, {62, "SECOND"}}));

  // Interval 0807 (1800 s), factors 0.92 and 1.00, conditions of working
  // days, holidays, Saturdays, Sundays, two set starts and eight hours.
  const std::string billing = std::string(kUserNew) + "0807" + "5C" + "64" + "01" + "02" + "03" + "07" + "00" + "1D02" +
                              "00" + "1F02" + "00" + "0600" + "00" + "1200" + "00" + "173B" + "00" + "1800" + "00" +
                              "0000" + "00" + "0000" + "00" + "0000" + "00" + "0000";
  const Items surplus = items_of(kReactiveBilling, billing);
  const Items want = {{104, "REACTIVE_INTERVAL_30_MINUTES"},
                      {105, "0.92"},
                      {106, "1.00"},
                      {107, "INDUCTIVE_AT_A_SET_TIME"},
                      {108, "CAPACITIVE_AND_INDUCTIVE_AT_A_SET_TIME"},
                      {109, "UNKNOWN_REACTIVE_CONDITION"},
                      {110, "CAPACITIVE_AT_A_SET_TIME"},
                      {111, "29/02"},
                      {116, "DD/MM"},
                      {112, "06:00"},
                      {113, "18:00"},
                      {114, "23:59"},
                      {115, "hh:mm"},
                      {117, "00:00"},
                      {118, "00:00"},
                      {119, "00:00"},
                      {120, "00:00"}};
  EXPECT_EQ(surplus, want);

  // The energy-register mode reads its flag the other way round.
  const std::string mode = "0201020000012080400000";
  const auto record = decode(kEnergyMode, "0000002A00" + mode);
  EXPECT_EQ(record.type, 2);
  EXPECT_EQ(decode(kEnergyMode, "0000002A01" + mode).type, 1);
  EXPECT_EQ(items_of(record), (Items{{46, "ADD_DIRECT"},
                                     {47, "SUBTRACT_DIRECT"},
                                     {49, "ADD_Q4"},
                                     {51, "SUBTRACT_Q3"},
                                     {48, "ADD_Q1"},
                                     {50, "SUBTRACT_Q4"}}));
  // Nine bytes are not the meter's eleven: refused, nothing read past them.
  EXPECT_THROW(decode(kEnergyMode, "0000002A00" + mode.substr(0, 18)), sdk::dlms::DlmsParserInternalError);
}

TEST(ChangeLogRecords, CalendarTablesAndFamilyTexts) {
  // Two holidays: every year on 25/12 (day table 1), and 12/25/2024 (5).
  const std::string holidays = std::string(kUserNew) + "02" + "00" + "01FF0C19000100" + "02180C19000500";
  EXPECT_EQ(items_of(kHolidays, holidays),
            (Items{{99, "25/12"}, {100, "DT1"}, {98, "12/25/2024"}, {100, "UNKNOWN_DAY_TABLE"}}));
  EXPECT_EQ(items_of(kHolidays, holidays, ChangeLogVersion::V2),
            (Items{{99, "25/12 - DT1"}, {98, "12/25/2024 - UNKNOWN_DAY_TABLE"}}));
  EXPECT_EQ(items_of(kHolidays, std::string(kUserNew) + "0000", ChangeLogVersion::V2), (Items{{99, ""}, {98, ""}}));
  EXPECT_TRUE(items_of(kHolidays, std::string(kUserNew) + "0000").empty());
  const std::string three_fixed =
      std::string(kUserNew) + "03" + "00" + "01FF0C19000100" + "02FF0101000200" + "03FF0509000100";
  EXPECT_EQ(items_of(kHolidays, three_fixed, ChangeLogVersion::V2),
            (Items{{99, "25/12 - DT1 * 01/01 - DT2 * 09/05 - DT1"}, {98, ""}}));
  // A count the payload does not hold is refused, not read past the end.
  EXPECT_THROW(decode(kHolidays, std::string(kUserNew) + "03" + "00" + "01FF0C19000100"), std::exception);

  const std::string week = std::string(kUserNew) + "0000" + "53454D414E41" + "01020304050908";
  EXPECT_EQ(items_of(kWeekly, week), (Items{{69, "SEMANA"},
                                            {70, "DT1"},
                                            {71, "DT2"},
                                            {72, "DT3"},
                                            {73, "DT4"},
                                            {74, "DT5"},
                                            {75, "UNKNOWN_JVX_330_DAY_TABLE"},
                                            {76, "DT8"}}));
  EXPECT_EQ(items_of(kWeekly, week, ChangeLogVersion::V1, kTolmNgChangeLogTexts)[6].second,
            "UNKNOWN_TOLM_NG_DAY_TABLE");

  // Day table 1 with two switching points, day 9 (skipped: its actions are
  // read as the next header), day 2 with a tariff 5, then the end.
  const std::string daily =
      std::string(kUserNew) + "02" + "0102" + "060001" + "120002" + "0901" + "0201" + "081E05" + "0000";
  EXPECT_EQ(items_of(kDaily, daily),
            (Items{{82, "06:00"}, {83, "T1"}, {82, "18:00"}, {83, "T2"}, {84, "08:30"}, {85, "UNKNOWN_JVX_330_TURN"}}));
  EXPECT_EQ(items_of(kDaily, daily, ChangeLogVersion::V2, kTolmNgChangeLogTexts),
            (Items{{82, "06:00 - T1 * 18:00 - T2"}, {84, "08:30 - UNKNOWN_TOLM_NG_TURN"}}));
  EXPECT_TRUE(items_of(kDaily, std::string(kUserNew) + "02" + "0000").empty());
  // The closing header needs its count byte.
  EXPECT_THROW(decode(kDaily, daily.substr(0, daily.size() - 2)), std::exception);
}

TEST(ChangeLogRows, DateTextsAndShortRowsBySet) {
  const std::string captured = "07E80C19030A1E00FF800000";  // 25/12/2024 10:30:00
  const std::vector<std::vector<std::string>> rows = {
      {captured, kResetQuality + kUserNew + "13", "ignored"},
      {captured},
      {captured, "0001"},  // a value shorter than a key: an unknown key
  };
  std::vector<PermanentChangeLogEntry> entries;
  append_permanent_change_log_records(rows, ChangeLogVersion::V1, kJvx330ChangeLogTexts, entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].date_time, "25/12/2024 10:30:00");
  EXPECT_EQ(entries[0].record->command, 13);
  EXPECT_EQ(entries[1].record->command, 0);

  std::vector<PermanentChangeLogEntry> v2;
  EXPECT_THROW(append_permanent_change_log_records(rows, ChangeLogVersion::V2, kJvx330ChangeLogTexts, v2),
               std::out_of_range);
  EXPECT_TRUE(v2.empty());  // nothing appended before the refusal
}

}  // namespace
