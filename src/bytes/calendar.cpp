#include "bytes/calendar.h"

namespace sdk::bytes {
namespace {
constexpr uint8_t kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr uint8_t kSakamotoOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
}  // namespace

bool is_leap_year(uint16_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

uint8_t days_in_month(uint16_t year, uint8_t month) {
  if (month == 0) return 0;
  if (month > 12) return 255;
  if (month == 2 && is_leap_year(year)) return 29;
  return kDaysPerMonth[month - 1];
}

uint8_t weekday_from_ymd(uint16_t year, uint8_t month, uint8_t day) {
  if (month < 1 || month > 12) return 0;
  unsigned y = year;
  if (month < 3) y -= 1;
  unsigned w = (y + y / 4 - y / 100 + y / 400 + kSakamotoOffsets[month - 1] + day) % 7;
  return static_cast<uint8_t>(w + 1);
}

SdkDate make_date(uint16_t year, uint8_t month, uint8_t day) {
  SdkDate d;
  d.year = year;
  d.month = month;
  uint8_t last = days_in_month(year, month);
  d.day = (month >= 1 && month <= 12 && day > last) ? last : day;
  d.weekday = weekday_from_ymd(year, month, d.day);
  return d;
}

SdkDateTime make_date_time(uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                           uint8_t minute, uint8_t second, uint8_t hundredths) {
  SdkDateTime dt;
  dt.date = make_date(year, month, day);
  dt.time = SdkTime{hour, minute, second, hundredths};
  return dt;
}

bool date_is_valid(const SdkDate& d) {
  return d.year >= 2000 && d.year <= 2099 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= days_in_month(d.year, d.month) &&
         d.weekday == weekday_from_ymd(d.year, d.month, d.day);
}

bool time_is_valid(const SdkTime& t) {
  return t.hour <= 23 && t.minute <= 59 && t.second <= 59 && t.hundredths <= 99;
}

SdkDateTime epoch_seconds_to_date_time(uint32_t seconds) {
  SdkDateTime dt;
  if (seconds == 0xFFFFFFFFu) return dt;
  uint32_t days = seconds / 86400u;
  uint32_t rest = seconds % 86400u;
  dt.time.hour = static_cast<uint8_t>(rest / 3600u);
  dt.time.minute = static_cast<uint8_t>(rest % 3600u / 60u);
  dt.time.second = static_cast<uint8_t>(rest % 60u);
  uint16_t year = 1970;
  for (;;) {
    uint32_t year_days = is_leap_year(year) ? 366u : 365u;
    if (days < year_days) break;
    days -= year_days;
    ++year;
  }
  uint8_t month = 1;
  for (;;) {
    uint8_t len = days_in_month(year, month);
    if (days < len) break;
    days -= len;
    ++month;
  }
  dt.date = make_date(year, month, static_cast<uint8_t>(days + 1));
  return dt;
}

uint32_t bcd8_to_uint(uint8_t bcd) { return (bcd >> 4) * 10u + (bcd & 0x0Fu); }

uint32_t bcd16_to_uint(uint16_t bcd) {
  return bcd8_to_uint(static_cast<uint8_t>(bcd >> 8)) * 100u +
         bcd8_to_uint(static_cast<uint8_t>(bcd & 0xFF));
}

uint32_t bcd32_to_uint(uint32_t bcd) {
  return bcd16_to_uint(static_cast<uint16_t>(bcd >> 16)) * 10000u +
         bcd16_to_uint(static_cast<uint16_t>(bcd & 0xFFFF));
}

uint8_t uint8_to_bcd(uint8_t value) {
  return static_cast<uint8_t>(((value / 10) << 4) | (value % 10));
}

}  // namespace sdk::bytes
