#pragma once
// Date, time and packed-BCD helpers the byte readers and the A-XDR codec need.
// Plain records and pure functions; no allocation, no exceptions.
#include <cstdint>

namespace sdk::bytes {

struct SdkDate {
  uint16_t year = 0;
  uint8_t month = 0;
  uint8_t day = 0;
  uint8_t weekday = 0;  // 1 = Sunday ... 7 = Saturday
};

struct SdkTime {
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  uint8_t hundredths = 0;
};

struct SdkDateTime {
  SdkDate date;
  SdkTime time;
  int16_t deviation = 0;
  // Clock-status flags, first flag is bit 7 of the DLMS status byte.
  uint8_t status_flag1 = 0;
  uint8_t status_flag2 = 0;
  uint8_t status_flag3 = 0;
  uint8_t status_flag4 = 0;
  uint8_t status_low = 0;
};

struct SdkDayMonth {
  uint8_t month = 0;
  uint8_t day = 0;
};

struct SdkHourMinute {
  uint8_t hour = 0;
  uint8_t minute = 0;
};

bool is_leap_year(uint16_t year);
// 0 for month 0, 255 for a month above 12.
uint8_t days_in_month(uint16_t year, uint8_t month);
uint8_t weekday_from_ymd(uint16_t year, uint8_t month, uint8_t day);
// The day is lowered to the month's last day; the weekday is computed.
SdkDate make_date(uint16_t year, uint8_t month, uint8_t day);
SdkDateTime make_date_time(uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                           uint8_t minute, uint8_t second, uint8_t hundredths);
bool date_is_valid(const SdkDate& date);
bool time_is_valid(const SdkTime& time);
// 0xFFFFFFFF gives a record of zeros.
SdkDateTime epoch_seconds_to_date_time(uint32_t seconds);

uint32_t bcd8_to_uint(uint8_t bcd);
uint32_t bcd16_to_uint(uint16_t bcd);
uint32_t bcd32_to_uint(uint32_t bcd);
uint8_t uint8_to_bcd(uint8_t value);

}  // namespace sdk::bytes
