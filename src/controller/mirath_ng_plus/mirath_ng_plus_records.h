#pragma once
// What the device service's readings return.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "abnt/answers/programming_records.h"
#include "controller/abnt_kit/abnt_session.h"
#include "controller/mirath_ng_plus/parameter_answer.h"

namespace tvx::mirath_ng_plus {

// 0 the 7021 meter, 1 the 7023 meter, 2 not identified.
enum MirathNgPlusModel : std::int32_t { kModel7021 = 0, kModel7023 = 1, kModelUnknown = 2 };

// Which parameter block the service reads first: 0 current (0x21), 1
// previous (0x22), 2 with mass memory (0x51).
enum ParametersMirathNgPlus : std::int32_t { kCurrentParameters = 0, kPreviousParameters = 1, kMassMemory = 2 };

// The six texts of every reply's AbntResponseHeader: meter number, date,
// time, model, version, reader.
using MeterIdentificationStrings = abnt_kit::AbntHeaderTexts;

// The command-0x21 block with the fourth-post start times of command 0x80.
struct CurrentParameters : ParameterAnswer {
  std::array<std::string, 4> fourth_post_times;  // "hh:mm", empty when not read
  std::uint8_t channel_group = 0;
};

// Channel groups of the totalizer reading: 0 channels 1-3 (direct), 1
// channels 4-6 (reverse).
enum ChannelGroup : std::uint8_t { kDirectChannels = 0, kReverseChannels = 1 };

enum TotalizerKind : std::size_t { kGeneral, kPeak, kOffPeak, kReserved, kFourthPost, kTotalizerKinds };

struct DemandTotalizerEntry {
  std::string pulses;
  float kilowatts = 0;
  std::optional<std::string> date;
  std::optional<std::string> time;
};

// Last interval, maximum peak, off-peak, reserved, fourth post, accumulated
// peak, off-peak, reserved, fourth post.
using DemandTotalizerBlock = std::array<DemandTotalizerEntry, 9>;

struct DemandTotalizersInformations {
  DemandTotalizerBlock direct;
  DemandTotalizerBlock reverse;
};

struct TotalizerCtx {
  // [channel 0-2][kind][group 0 direct, 1 reverse]; only channel 1 has a
  // fourth-post text.
  std::array<std::array<std::array<std::string, 2>, kTotalizerKinds>, 3> totalizers;
  DemandTotalizersInformations demand;
};

// Two-digit texts as the meter sends them.
struct DateFields {
  std::string day, month, year;
};
struct TimeFields {
  std::string hour, minute, second;
};

struct ReservedTime {
  std::int32_t reserved_schedule_condition = 0;       // 1 inactive, 2 active reading condition
  std::int32_t schedule_d_fourth_post_condition = 0;  // 0 enabled, 1 disabled, 2 unknown
};

struct SummerTimeFields {
  std::int32_t summer_time_condition = 0;              // 0 enabled, 1 disabled, 2 unknown
  std::string end_of_winter_time, end_of_summer_time;  // "DD/MM"
};

struct SegmentsSchedulesSatSunHolidays {
  std::int32_t saturdays_operation_mode = 0, sundays_operation_mode = 0, holidays_operation_mode = 0;
};

// Plain numbers, not BCD.
struct SchedulesSegments {
  std::vector<SdkHourMinute> peak, offpeak, reserved, tariff_d;
};

struct DayMonthFields {
  std::string day, month;
};

struct GetExtendedHolidays {
  std::vector<DayMonthFields> fixed_holidays;
  std::vector<DateFields> mobile_holidays;  // two-digit year
};

// The holiday table as read, with the meter's three counts.
struct HolidaysReading {
  sdk::abnt::Cmd9832 record;
  std::uint8_t number_of_fixed_holidays = 0;
  std::uint8_t number_of_mobile_holidays = 0;
  std::uint8_t number_of_available_holidays = 0;
};

}  // namespace tvx::mirath_ng_plus
