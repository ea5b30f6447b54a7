#include "services/monophase_recloser/monophase_recloser_replies.h"

#include <fmt/format.h>

#include "controller/monophase_recloser/monophase_recloser_exceptions.h"
#include "utils/number_text.h"

namespace tvx::monophase_recloser {

namespace {

constexpr std::uint16_t kFirstYear = 2000;
constexpr std::uint16_t kLastYear = 2099;

// A flag of the request: 0 for DISABLED_STATE, 1 for ENABLED_STATE.
std::uint32_t system_flag(EnabledDisabledStateProto state) {
  if (state == DISABLED_STATE) return 0;
  if (state == ENABLED_STATE) return 1;
  throw MonophaseRecloserErrorUnknownEnabledDisabledEnumException();
}

std::uint8_t byte_text(const std::string& text) { return sdk::utils::string_to_uint8(text, 255, 0); }

std::uint8_t year_of_century(std::uint16_t year) {
  // The device keeps two digits: a year it cannot hold is never cut to them.
  if (year < kFirstYear || year > kLastYear) throw MonophaseRecloserErrorDateIsInvalid();
  return static_cast<std::uint8_t>(year - kFirstYear);
}

}  // namespace

void fill_response_header(MonophaseRecloserResponseHeader& out, const MonophaseRecloserHeaderInfo& header) {
  out.set_date(header.date);
  out.set_time(header.time);
  out.set_firmware_version(header.firmware_version);
  out.set_hardware_version(header.hardware_version);
  out.set_address(header.address);
  switch (header.model) {
    case kModelMonophase:
      out.set_model(MONOPHASE_RECLOSER);
      break;
    case kModelThreephase:
      out.set_model(THREEPHASE_RECLOSER);
      break;
    default:
      out.set_model(UNKNOWN_DEVICE_TYPE_PARAMETERS);
  }
}

void fill_device_time(MprDateTimeProto& out, const MonophaseRecloserCp56Time2a& time) {
  MprDateProto& date = *out.mutable_date();
  date.set_day(fmt::format("{:02d}", time.day));
  date.set_month(fmt::format("{:02d}", time.month));
  date.set_year(fmt::format("20{:02d}", time.year));
  MprTimeProto& clock = *out.mutable_time();
  clock.set_hour(fmt::format("{:02d}", time.hours));
  clock.set_minute(fmt::format("{:02d}", time.minutes));
  clock.set_second(fmt::format("{:02d}", time.seconds));
  clock.set_milisecond(fmt::format("{:03d}", time.milliseconds));
}

MonophaseRecloserCp56Time2a to_cp56_time2a(const MprSetDeviceTimeParams& params, const sdk::utils::SdkDateTime& now) {
  MonophaseRecloserCp56Time2a record;
  record.system_date = system_flag(params.system_date());
  record.system_time = system_flag(params.system_time());
  // A given value together with the system's, then a value given by neither.
  if (params.has_date() && record.system_date == 1) throw MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser();
  if (params.has_time() && record.system_time == 1) throw MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser();
  if (!params.has_date() && record.system_date == 0)
    throw MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser();
  if (!params.has_time() && record.system_time == 0)
    throw MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser();
  if (params.has_time()) {
    record.seconds = byte_text(params.time().second());
    record.minutes = byte_text(params.time().minute());
    record.hours = byte_text(params.time().hour());
  } else {
    record.hours = now.time.hour;
    record.minutes = now.time.minute;
    record.seconds = now.time.second;
  }
  if (params.has_date()) {
    record.day = byte_text(params.date().day());
    record.month = byte_text(params.date().month());
    record.year = year_of_century(sdk::utils::string_to_uint16(params.date().year()));
  } else {
    record.day = now.date.day;
    record.month = now.date.month;
    record.year = year_of_century(now.date.year);
  }
  return record;
}

SynchronizeDateTimeStatusReplyProto to_synchronize_status(int result) {
  switch (result) {
    case kAlreadySynchronized:
      return ALREADY_SYNCHRONIZED;
    case kSynchronized:
      return SYNCHRONIZE_SUCCESSFUL;
    case kSynchronizeFailed:
      return SYNCHRONIZE_FAILED;
    default:
      return UNKNOWN_SYNCHRONIZE_DATE_TIMET_STATUS;
  }
}

}  // namespace tvx::monophase_recloser
