// Request dates and times into device records with the family's failures,
// and device date-times back into texts.
#include <gtest/gtest.h>

#include <string>

#include "protocols/dlms_messages.pb.h"
#include "services/jvx_330/jvx_330_date_time.h"

namespace {

namespace jv = tvx::jvx_330;

jv::DateProto date(const std::string& day, const std::string& month, const std::string& year) {
  jv::DateProto d;
  d.set_day(day);
  d.set_month(month);
  d.set_year(year);
  return d;
}

jv::TimeProto time(const std::string& hour, const std::string& minute, const std::string& second) {
  jv::TimeProto t;
  t.set_hour(hour);
  t.set_minute(minute);
  t.set_second(second);
  return t;
}

jv::DateTimeProto date_time(jv::DateProto d, jv::TimeProto t) {
  jv::DateTimeProto value;
  *value.mutable_date() = d;
  *value.mutable_time() = t;
  return value;
}

TEST(Jvx330DateTime, RequestDatesBecomeRecordsOrTheirFailure) {
  const jv::SdkDate june = jv::date_from_proto(date("5", "6", "2024"));
  EXPECT_EQ(june.year, 2024);
  EXPECT_EQ(june.month, 6);
  EXPECT_EQ(june.day, 5);
  EXPECT_EQ(june.weekday, 4);  // a Wednesday, 1 = Sunday
  for (const char* bad_day : {"x", "256", ""}) {
    EXPECT_THROW(jv::date_from_proto(date(bad_day, "6", "2024")), jv::Jvx330ErrorInvalidDate) << bad_day;
  }
  EXPECT_THROW(jv::time_from_proto(time("7", "", "0")), jv::Jvx330ErrorInvalidTime);

  // The date is looked at first; an absent time does not parse.
  jv::DateTimeProto no_time;
  *no_time.mutable_date() = date("7", "3", "2024");
  EXPECT_THROW(jv::date_time_from_proto(no_time), jv::Jvx330ErrorInvalidTime);
  EXPECT_THROW(jv::date_time_from_proto(jv::DateTimeProto()), jv::Jvx330ErrorInvalidDate);
  const jv::SdkDateTime at = jv::date_time_from_proto(date_time(date("7", "3", "2024"), time("9", "5", "2")));
  EXPECT_EQ(at.time.hour, 9);
  EXPECT_EQ(at.time.second, 2);
  EXPECT_EQ(jv::date_time_from_proto_shifted(date_time(date("7", "3", "2024"), time("9", "5", "2"))).date.weekday,
            at.date.weekday - 1);

  EXPECT_THROW(jv::expiration_date_time_from_proto(date_time(date("7", "3", "2024"), time("9", "5", ""))),
               jv::Jvx330ErrorInvalidDateTime);
  EXPECT_EQ(jv::date_from_proto_any_weekday(date("1", "1", "2024")).weekday, 255);
}

TEST(Jvx330DateTime, PartialForms) {
  jv::DateMDProto christmas;
  christmas.set_day("25");
  christmas.set_month("12");
  const jv::SdkDate yearly = jv::yearly_date_from_proto(christmas);
  EXPECT_EQ(yearly.year, 65535);
  EXPECT_EQ(yearly.month, 12);
  EXPECT_EQ(yearly.day, 25);
  EXPECT_EQ(yearly.weekday, 255);
  const jv::SdkDayMonth pair = jv::month_day_from_proto(christmas);
  EXPECT_EQ(pair.month, 12);
  EXPECT_EQ(pair.day, 25);

  jv::TimeHMProto noon;
  noon.set_hour("12");
  noon.set_minute("30");
  EXPECT_EQ(jv::time_hm_from_proto(noon).hour, 12);
  EXPECT_EQ(jv::hour_minute_from_proto(noon).minute, 30);
  noon.set_minute("x");
  EXPECT_THROW(jv::time_hm_from_proto(noon), jv::Jvx330ErrorInvalidTimeHMField);
  EXPECT_THROW(jv::hour_minute_from_proto(noon), std::exception);  // the parser's own failure

  EXPECT_EQ(jv::time_from_proto_optional_seconds(time("7", "8", "xx"), true).second, 0);
  EXPECT_THROW(jv::time_from_proto_optional_seconds(time("7", "8", "xx"), false), std::exception);
}

TEST(Jvx330DateTime, RecordsBackToTexts) {
  jv::DateTimeProto valid;
  jv::date_time_to_proto(sdk::utils::make_date_time(2024, 3, 7, 9, 5, 2, 0), &valid);
  EXPECT_EQ(valid.date().day() + valid.date().month() + valid.date().year(), "07032024");
  EXPECT_EQ(valid.time().hour() + valid.time().minute() + valid.time().second(), "090502");

  jv::DateTimeProto bad_hour;
  jv::date_time_to_proto(sdk::utils::make_date_time(2024, 3, 7, 24, 0, 0, 0), &bad_hour);
  EXPECT_EQ(bad_hour.time().hour() + bad_hour.time().minute() + bad_hour.time().second(), "hhmmss");
  EXPECT_EQ(bad_hour.date().year(), "2024");  // the valid half is kept

  jv::DateTimeProto bad_date;
  jv::date_time_to_proto(sdk::utils::make_date_time(2100, 3, 7, 9, 5, 2, 0), &bad_date);
  EXPECT_EQ(bad_date.date().day() + bad_date.date().month() + bad_date.date().year(), "DDMMYYYY");
}

TEST(Jvx330DateTime, LimitsConvertTheHigherEndFirst) {
  tvx::dlms::DateTimeLimitsProto limits;
  EXPECT_THROW(jv::convert_date_time_limits(limits), jv::Jvx330ErrorInvalidDate);
  auto* higher = limits.mutable_higher_date_time();
  higher->mutable_date()->set_day("31");
  higher->mutable_date()->set_month("12");
  higher->mutable_date()->set_year("2024");
  higher->mutable_time()->set_hour("23");
  higher->mutable_time()->set_minute("59");
  higher->mutable_time()->set_second("59");
  limits.mutable_lower_date_time()->mutable_date()->set_day("1");
  limits.mutable_lower_date_time()->mutable_date()->set_month("1");
  limits.mutable_lower_date_time()->mutable_date()->set_year("2024");
  EXPECT_THROW(jv::convert_date_time_limits(limits), jv::Jvx330ErrorInvalidTime);  // the lower end lacks its time
  *limits.mutable_lower_date_time()->mutable_time() = limits.higher_date_time().time();
  const jv::Jvx330DateTimeLimits window = jv::convert_date_time_limits(limits);
  EXPECT_EQ(window.lower.date.month, 1);
  EXPECT_EQ(window.higher.date.day, 31);
}

}  // namespace
